#include "focusedclientarea.h"
#include "windowtesting.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

// Where the focus is in a window whose controls cannot take it (FocusedClientArea).
class TestFocusedClientArea : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void focusInWindowWithoutControls_data();
    void focusInWindowWithoutControls();
    void controlsKeepTheirFocus();
};

namespace {

// A window with a client area of the given controls, as the kit builds one.
struct Window
{
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QWidget *client = new QWidget(window.get());

    explicit Window(bool mended)
    {
        client->setObjectName(QStringLiteral("client"));
        new QVBoxLayout(window.get());
        window->layout()->addWidget(client);
        new QVBoxLayout(client);
        if (mended)
            FocusedClientArea::install(client);
    }

    template<typename Control>
    Control *add(const QString &text)
    {
        auto *control = new Control(text, client);
        client->layout()->addWidget(control);
        return control;
    }

    bool showActive()
    {
        window->show();
        return QTest::qWaitForWindowActive(window.get());
    }
};

} // namespace

void TestFocusedClientArea::initTestCase()
{
    quietOffscreenPlatform();
}

void TestFocusedClientArea::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Qt leaves a window of texts with no focus, of which a screen reader hears nothing; the mend
// gives the client area the focus, and a screen reader is told it is there.
void TestFocusedClientArea::focusInWindowWithoutControls_data()
{
    QTest::addColumn<bool>("mended");
    QTest::addColumn<bool>("disabledButton");
    QTest::newRow("Qt, texts alone") << false << false;
    QTest::newRow("mended, texts alone") << true << false;
    QTest::newRow("mended, texts and a disabled button") << true << true;
}

void TestFocusedClientArea::focusInWindowWithoutControls()
{
    QFETCH(bool, mended);
    QFETCH(bool, disabledButton);
    Window window(mended);
    window.add<QLabel>(QStringLiteral("This program is used to rate people in Halo"));
    window.add<QLabel>(QStringLiteral("Created by: its authors"));
    if (disabledButton)
        window.add<QPushButton>(QStringLiteral("Slayer"))->setEnabled(false);
    QVERIFY(window.showActive());

    QWidget *expected = mended ? window.client : nullptr;
    QTRY_COMPARE(QApplication::focusWidget(), expected);
    QAccessibleInterface *client = QAccessible::queryAccessibleInterface(window.client);
    QCOMPARE(bool(client->state().focused), mended);
    // Tab has nowhere else to go.
    QTest::keyClick(window.window.get(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), expected);
}

// A window with a control that takes the focus keeps Qt's focus and chain: the client area is
// never a stop on it.
void TestFocusedClientArea::controlsKeepTheirFocus()
{
    Window window(true);
    window.add<QLabel>(QStringLiteral("Player Score"));
    auto *field = window.add<QLineEdit>(QString());
    auto *button = window.add<QPushButton>(QStringLiteral("Rank Me"));
    QVERIFY(window.showActive());

    QTRY_COMPARE(QApplication::focusWidget(), field);
    QCOMPARE(window.client->focusPolicy(), Qt::NoFocus);
    QTest::keyClick(field, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button);
    QTest::keyClick(button, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), field);
}

KESTRINE_TEST_MAIN(TestFocusedClientArea)
#include "tst_focusedclientarea.moc"
