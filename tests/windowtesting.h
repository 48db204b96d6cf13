#pragma once

// What the window tests share: the program's own application for the test's main, a recorder
// that takes the place of the message box, a way to answer a real message box, waiting until a
// window has the keyboard, the check that a test left no window open, the checks of a window's
// controls against its twips table, and the numbers that bring up each of the Slayer window's
// messages.

#include "fieldconversion.h"
#include "kestrineapplication.h"
#include "showmessage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

// QTEST_MAIN, with the application the program runs in, so that a test meets the windows with
// every mend that the program gives them.
#define KESTRINE_TEST_MAIN(TestObject)                                                             \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        KestrineApplication app(argc, argv);                                                       \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

// Qt's offscreen platform warns each time a window asks it for what it has no screen for (raise,
// size hints); those warnings say nothing of the program and would bury the ones that do. Call
// from initTestCase, after Qt Test has put its own message handler in place.
inline void quietOffscreenPlatform()
{
    if (QGuiApplication::platformName() != u"offscreen")
        return;
    static QtMessageHandler testLog = nullptr;
    testLog = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (!message.startsWith(u"This plugin does not support"))
                testLog(type, context, message);
        });
}

struct ShownMessage
{
    QString text;
    QString caption;
};

class MessageRecorder
{
public:
    MessageRecorder()
    {
        setMessageHandler([this](const QString &text, const QString &caption) {
            m_messages.append({text, caption});
        });
    }
    ~MessageRecorder() { setMessageHandler({}); }
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    QList<ShownMessage> take() { return std::exchange(m_messages, {}); }

private:
    QList<ShownMessage> m_messages;
};

// Whether the window has the keyboard, as a user's key needs it. On X11 that is the window
// manager's word, not Qt's: Qt counts a modal box as active as soon as it is mapped, before the
// window manager has focused it, and a box answered in that moment goes without the focus ever
// moving, so that Qt never learns which window kept it.
inline bool hasKeyboard(QWidget *window)
{
    if (QApplication::activeWindow() != window)
        return false;
    if (QGuiApplication::platformName() != u"xcb")
        return true;
    xcb_connection_t *connection
        = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> reply(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr),
        &std::free);
    return reply && reply->focus == window->winId();
}

// Waits, inside the modal loop that is about to start, until the message box has the keyboard,
// hands it to `inspect` and then answers it as a user would: a click on OK, or the given key.
inline void answerNextMessageBox(
    std::function<void(QMessageBox *)> inspect, Qt::Key key = Qt::Key_unknown)
{
    auto *timer = new QTimer;
    timer->setInterval(1);
    QObject::connect(timer, &QTimer::timeout, [timer, key, inspect = std::move(inspect)] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !hasKeyboard(box))
            return;
        timer->stop();
        timer->deleteLater();
        inspect(box);
        if (key != Qt::Key_unknown)
            QTest::keyClick(QApplication::focusWidget(), key);
        else if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            QTest::mouseClick(ok, Qt::LeftButton);
    });
    timer->start();
}

// A control by its objectName, as a tester finds it; a missing one ends the test run.
template<typename T = QWidget>
T *findControl(const QObject *window, const char *name)
{
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control named %s", name);
    return found;
}

// The program's top-level windows of one kind, shown or not, as the application knows them: the
// Slayer window has no parent to look it up under.
template<typename Window>
QList<Window *> topLevelWindows()
{
    QList<Window *> found;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Window *>(widget))
            found << window;
    }
    return found;
}

// The one window of that kind, or null when there is none or more than one.
template<typename Window>
Window *topLevelWindow()
{
    const QList<Window *> found = topLevelWindows<Window>();
    return found.size() == 1 ? found.first() : nullptr;
}

// A window of the program by its objectName, whichever window owns it.
inline QWidget *topLevelWindowNamed(const QString &name)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name)
            return widget;
    }
    return nullptr;
}

inline QStringList visibleTopLevelWindows()
{
    QStringList names;
    for (const QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            names << (widget->objectName().isEmpty() ? widget->metaObject()->className()
                                                     : widget->objectName());
    }
    names.sort();
    return names;
}

// The texts of the window's labels and buttons that do not fit inside their controls, measured
// with the fonts the controls really got, whatever stood in for the face they ask for.
inline QStringList clippedTexts(const QWidget *window)
{
    QStringList clipped;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        const QRect room = label->contentsRect();
        const int flags = label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
        const QRect needed = label->fontMetrics().boundingRect(room, flags, label->text());
        if (needed.width() > room.width() || needed.height() > room.height())
            clipped << label->text();
    }
    for (const QPushButton *button : window->findChildren<QPushButton *>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room
            = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QSize needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        if (needed.width() > room.width() || needed.height() > room.height())
            clipped << button->text();
    }
    return clipped;
}

inline QString controlText(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *field = qobject_cast<const QLineEdit *>(control))
        return field->text();
    return {};
}

// Checks one row of a window's control table: kind, text, and place in pixels, which are the
// table's twips divided by 15.
inline void verifyControl(const QMainWindow *window, const QString &name, const QString &kind,
    const QString &text, const QRect &twips)
{
    const QWidget *control = window->findChild<QWidget *>(name);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
    QCOMPARE(control->parentWidget(), window->centralWidget());
    QCOMPARE(controlText(control), text);
    QCOMPARE(control->geometry(),
        QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
}

// Checks the window's frame: caption, the icon (which comes once the window is first drawn), a
// close box alone, a client area of the given twips below any menu bar, and a size the user
// cannot change.
inline void verifyDialogFrame(
    const QMainWindow *window, const QString &caption, const QSize &clientTwips)
{
    QCOMPARE(window->windowTitle(), caption);
    QTRY_COMPARE(window->windowIcon().availableSizes(),
        QList<QSize>({{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

    const QWidget *client = window->centralWidget();
    QCOMPARE(client->size(), QSize(clientTwips.width() / 15, clientTwips.height() / 15));
    const QWidget *bar = window->menuWidget();
    const int barHeight = bar ? bar->height() : 0;
    QCOMPARE(client->y(), barHeight);
    QCOMPARE(window->height(), barHeight + client->height());
    QCOMPARE(window->minimumSize(), window->size());
    QCOMPARE(window->maximumSize(), window->size());
}

// Runs the program's event loop, as main() does, with `userAction` as the first thing in it, and
// returns the loop's exit code once something ends the program; 1 if nothing has within five
// seconds.
[[nodiscard]] inline int runUntilProgramEnds(QObject *context, std::function<void()> userAction)
{
    QTimer::singleShot(0, context, std::move(userAction));
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(5000);
    return QApplication::exec();
}

// Waits until the window is the one taking the keyboard. QTest::qWaitForWindowActive is not
// enough for a window owned by another: it counts as active while its owner is.
[[nodiscard]] inline bool waitForActive(QWidget *window)
{
    // The window manager activates it; on a loaded machine, or under the sanitizers, that can
    // take longer than Qt's default of five seconds.
    return QTest::qWaitFor([window] { return hasKeyboard(window); }, 20000);
}

// The numbers that bring up each message the Slayer window can show, by name: every rank, every
// failure of the rule, and each field's warning; as typed into the Slayer window's four fields,
// in the rule's own type for those texts.
struct SlayerOutcome
{
    const char *name;
    SlayerFieldTexts scores;
};

inline constexpr SlayerOutcome everySlayerOutcome[] = {
    {"level 1", {"10", "10", "19", "0"}},
    {"level 2", {"10", "10", "18", "0"}},
    {"level 3", {"10", "10", "17", "0"}},
    {"level 4", {"10", "10", "16", "0"}},
    {"level 5", {"10", "10", "15", "0"}},
    {"level 6", {"10", "10", "14", "0"}},
    {"level 7", {"10", "10", "13", "0"}},
    {"level 8", {"10", "10", "12", "0"}},
    {"level 9", {"10", "10", "11", "0"}},
    {"level 10", {"10", "10", "10", "0"}},
    {"level 0", {"10", "10", "20", "0"}},
    {"level -1", {"10", "10", "21", "0"}},
    {"level -2", {"10", "10", "22", "0"}},
    {"level -3", {"10", "10", "23", "0"}},
    {"too bad", {"10", "10", "24", "0"}},
    {"max score 0", {"0", "0", "0", "0"}},
    {"too large", {"10", "10", "-32768", "0"}},
    {"above max", {"11", "10", "0", "0"}},
    {"kills not a number", {"10", "10", "abc", "0"}},
    {"max not a number", {"10", "abc", "0", "0"}},
    {"deaths not a number", {"10", "10", "0", "abc"}},
    {"player not a number", {"abc", "10", "0", "0"}},
};

// Types the numbers into the Slayer window's fields and presses Rank Me.
inline void rankScores(QWidget *slayer, const SlayerFieldTexts &scores)
{
    const char *fields[] = {"txtplscore", "cbomax", "txtkills", "txtdeaths"};
    const std::string_view numbers[]
        = {scores.playerScore, scores.maxScore, scores.kills, scores.deaths};
    for (int i = 0; i < 4; ++i)
        findControl<QLineEdit>(slayer, fields[i])->setText(QString::fromLatin1(numbers[i]));
    findControl<QPushButton>(slayer, "CmdRank")->click();
}
