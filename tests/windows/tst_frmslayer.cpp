#include "dialogwindow.h"
#include "frmslayer.h"
#include "windowtesting.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <optional>

class TestFrmSlayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowFrame();
    void controls_data();
    void controls();
    void noOtherControls();
    void tabOrder();
    void menus();
    void helpText();
    void rankMe_data();
    void rankMe();
    void rankMeTwice();
    void badField_data();
    void badField();
    void clear_data();
    void clear();
    void exitKeepsTexts_data();
    void exitKeepsTexts();
    void showWhileVisible();
    void closeBoxEmpties();
    void realMessageBox();
    void realMessageBoxForBadField();

private:
    // Finds a control of the current window by object name. The window may be replaced during a
    // test, so controls are looked up again at each use and not stored.
    template<typename T = QWidget>
    T *control(const char *name) const
    {
        return findControl<T>(m_slayer, name);
    }
    QLineEdit *field(const char *name) const { return control<QLineEdit>(name); }
    QStringList fieldTexts() const;
    void typeScores(
        const QString &player, const QString &max, const QString &kills, const QString &deaths);
    QString focusName() const;

    // While it exists, messages are recorded and no box is shown. A test that resets it gets the
    // real box, and cleanup() must allow for its absence.
    std::optional<MessageRecorder> m_messages;
    // Filled by showSingle() when null. It becomes null again when the window is destroyed, be it
    // by the close box or by cleanup(), so each test starts with a new window.
    QPointer<FrmSlayer> m_slayer;
};

// Each test starts as a user does: the Slayer window just opened, active, fields empty.
void TestFrmSlayer::initTestCase()
{
    quietOffscreenPlatform();
}

void TestFrmSlayer::init()
{
    m_messages.emplace();
    showSingle(m_slayer);
    QVERIFY(waitForActive(m_slayer));
}

void TestFrmSlayer::cleanup()
{
    // The tests with a real box have already dropped the recorder, and taking from an empty
    // optional would be undefined.
    if (m_messages) {
        const QList<ShownMessage> unexpected = m_messages->take();
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.value(0).text));
        m_messages.reset();
    }
    // Does nothing if the test closed the window and it is already gone.
    delete m_slayer;
    QCOMPARE(visibleTopLevelWindows(), QStringList());
}

// Gives the texts in the order typeScores() takes them: player score, max score, kills, deaths.
// Rank Me checks the fields in another order, so don't line this up with badField_data().
QStringList TestFrmSlayer::fieldTexts() const
{
    return {field("txtplscore")->text(), field("cbomax")->text(), field("txtkills")->text(),
        field("txtdeaths")->text()};
}

// Sends the keys straight to each field, whatever has the focus. Typing adds to the text already
// there, so a second call needs the fields cleared first: "20" typed twice gives "2020". An empty
// string leaves its field as it is.
void TestFrmSlayer::typeScores(
    const QString &player, const QString &max, const QString &kills, const QString &deaths)
{
    QTest::keyClicks(field("txtplscore"), player);
    QTest::keyClicks(field("cbomax"), max);
    QTest::keyClicks(field("txtkills"), kills);
    QTest::keyClicks(field("txtdeaths"), deaths);
}

// Gives an empty name when nothing has the focus, so a comparison fails with a readable message
// where a null pointer would crash the test.
QString TestFrmSlayer::focusName() const
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

void TestFrmSlayer::windowFrame()
{
    QCOMPARE(m_slayer->objectName(), QStringLiteral("FrmSlayer"));
    verifyDialogFrame(m_slayer, QStringLiteral("Slayer"), QSize(3960, 2790));
}

// One row for each control, in twips from the window's top left. The buttons at the bottom overlap
// by 15 twips: CmdRank ends at 120 + 1455 = 1575 and CmdExit starts at 1560.
void TestFrmSlayer::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("twipsGeometry");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<qreal>("pointSize");

    const int left = Qt::AlignLeft;
    // Stands for controls whose alignment is not checked; controls() compares that column for
    // labels alone.
    const int none = 0;
    auto row = [](const char *name, const char *kind, const char *text, QRect geometry,
                   int alignment, bool bold, qreal pointSize) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind)
                            << QString::fromLatin1(text) << geometry << alignment << bold
                            << pointSize;
    };
    row("Label5", "QLabel", "Enter Information", {120, 120, 3735, 255}, Qt::AlignHCenter, true,
        9.75);
    row("Label1", "QLabel", "Player Score", {120, 480, 1095, 255}, left, false, 8);
    row("txtplscore", "QLineEdit", "", {1320, 480, 1215, 285}, none, false, 8);
    row("CmdClear", "QPushButton", "Clear", {2760, 480, 975, 495}, none, false, 8);
    row("Label2", "QLabel", "Max Score", {120, 840, 1215, 255}, left, false, 8);
    row("cbomax", "QLineEdit", "", {1320, 840, 1215, 285}, none, false, 8);
    row("Label3", "QLabel", "Kills", {120, 1200, 1095, 255}, left, false, 8);
    row("txtkills", "QLineEdit", "", {1320, 1200, 1215, 285}, none, false, 8);
    row("Label4", "QLabel", "Deaths", {120, 1560, 1095, 255}, left, false, 8);
    row("txtdeaths", "QLineEdit", "", {1320, 1560, 1215, 285}, none, false, 8);
    row("CmdRank", "QPushButton", "Rank Me", {120, 2040, 1455, 495}, none, false, 8);
    row("CmdExit", "QPushButton", "Exit", {1560, 2040, 1455, 495}, none, false, 8);
}

void TestFrmSlayer::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QRect, twipsGeometry);
    QFETCH(int, alignment);
    QFETCH(bool, bold);
    QFETCH(qreal, pointSize);

    verifyControl(m_slayer, name, kind, text, twipsGeometry);
    // The helper's failed check does not end this function, and the lines below use the widget
    // without testing for null.
    if (QTest::currentTestFailed())
        return;
    const QWidget *widget = control(name.toLatin1());
    QCOMPARE(widget->font().bold(), bold);
    QCOMPARE(widget->font().pointSizeF(), pointSize);

    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        // The mask drops the vertical part of the alignment, which the table does not state.
        QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    } else if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    }
}

// The table's controls are all there is.
void TestFrmSlayer::noOtherControls()
{
    QCOMPARE(m_slayer->findChildren<QLabel *>().size(), 5);
    QCOMPARE(m_slayer->findChildren<QLineEdit *>().size(), 4);
    QCOMPARE(m_slayer->findChildren<QPushButton *>().size(), 3);
}

// Seven controls take the focus, so seven steps from the first field end there again. CmdClear
// comes last although it sits beside the first field, and one step back from that field must wrap
// to it.
void TestFrmSlayer::tabOrder()
{
    QCOMPARE(focusName(), QStringLiteral("txtplscore"));
    QStringList visited;
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << focusName();
    }
    QCOMPARE(visited,
        QStringList(
            {"cbomax", "txtkills", "txtdeaths", "CmdRank", "CmdExit", "CmdClear", "txtplscore"}));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusName(), QStringLiteral("CmdClear"));
}

void TestFrmSlayer::menus()
{
    const QList<QAction *> bar = m_slayer->menuBar()->actions();
    // Checked first because the loop below indexes the bar up to this number.
    QCOMPARE(bar.size(), 2);

    const struct
    {
        const char *menuName;
        const char *menuText;
        const char *itemName;
        const char *itemText;
    } expected[] = {
        {"mnufile", "File", "mnuexit", "Exit"},
        {"mnuHelp", "Help", "mnuslayerrate", "Running Slayer Rating"},
    };
    for (int i = 0; i < 2; ++i) {
        const QMenu *menu = bar[i]->menu();
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QString::fromLatin1(expected[i].menuName));
        QCOMPARE(menu->title(), QString::fromLatin1(expected[i].menuText));
        // Ensures the index 0 used next exists, and that no item was added beside the expected
        // one.
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions()[0]->objectName(), QString::fromLatin1(expected[i].itemName));
        QCOMPARE(menu->actions()[0]->text(), QString::fromLatin1(expected[i].itemText));
    }
}

void TestFrmSlayer::helpText()
{
    // Looks for the action among the menu's own children, so the item must be owned by its menu
    // and not by the window.
    control<QMenu>("mnuHelp")->findChild<QAction *>("mnuslayerrate")->trigger();
    const QList<ShownMessage> shown = m_messages->take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text,
        QStringLiteral("Type in the scores you get after a multiplayer game of "
                       "Halo in the Post Game Carnage Report."));
    QCOMPARE(shown[0].caption, QStringLiteral("Information"));
    // Asking for help must leave the window open.
    QVERIFY(m_slayer->isVisible());
}

void TestFrmSlayer::rankMe_data()
{
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("kills");
    QTest::addColumn<QString>("deaths");
    QTest::addColumn<QString>("text"); // empty: no message
    QTest::addColumn<QString>("caption");

    QTest::newRow("the usual match") << "20"
                                     << "25"
                                     << "22"
                                     << "3"
                                     << "Your rank is: Level 6 Capt. Keys"
                                     << "Your rank";
    // Both halves are exact, so the rule shows: half to even takes 12.5 to 12 and 13.5 to 14,
    // while rounding half up would take the first to 13.
    QTest::newRow("fractions round half to even") << "12.5"
                                                  << "25"
                                                  << "13.5"
                                                  << "0"
                                                  << "Your rank is: Level 4 Sarge"
                                                  << "Your rank";
    // The spaces must not affect the rating, which equals that of the usual match, and rankMe()
    // also checks that they remain in the fields.
    QTest::newRow("spaces around the numbers") << " 20"
                                               << "25 "
                                               << " 22 "
                                               << "  3"
                                               << "Your rank is: Level 6 Capt. Keys"
                                               << "Your rank";
    // Pressing the button shows nothing at all here, neither rank nor warning. It also shows that
    // a player score equal to the max score is accepted.
    QTest::newRow("level above 10") << "10"
                                    << "10"
                                    << "5"
                                    << "0"
                                    << ""
                                    << "";
    // Each number is valid alone; it is the pair that is refused, as 26 is more than 25.
    QTest::newRow("player above max") << "26"
                                      << "25"
                                      << "26"
                                      << "0"
                                      << "Player score cannot exceed max score."
                                      << "Warning";
    // The player score equals the max score, so the rule that it may not exceed it is kept and the
    // zero itself has to be caught.
    QTest::newRow("max score 0") << "0"
                                 << "0"
                                 << "0"
                                 << "0"
                                 << "Max score cannot be 0."
                                 << "Warning";
    // Each field is at or inside its limits of -32768 and 32767, so the field checks let them
    // through and the refusal comes from the rating itself.
    QTest::newRow("too large to rate") << "32767"
                                       << "32767"
                                       << "-32768"
                                       << "0"
                                       << "The numbers are too large to rate."
                                       << "Warning";
}

// Types one row, presses the button and compares the messages. An empty text column means that no
// message may appear, and then the caption is not looked at. In every case the fields must keep
// exactly what was typed and the window must stay open.
void TestFrmSlayer::rankMe()
{
    QFETCH(QString, player);
    QFETCH(QString, max);
    QFETCH(QString, kills);
    QFETCH(QString, deaths);
    QFETCH(QString, text);
    QFETCH(QString, caption);

    typeScores(player, max, kills, deaths);
    QTest::mouseClick(control("CmdRank"), Qt::LeftButton);

    const QList<ShownMessage> shown = m_messages->take();
    if (text.isEmpty()) {
        QCOMPARE(shown.size(), 0);
    } else {
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, text);
        QCOMPARE(shown[0].caption, caption);
    }
    QCOMPARE(fieldTexts(), QStringList({player, max, kills, deaths}));
    QVERIFY(m_slayer->isVisible());
}

// Rating must not use up or change the input: two presses in a row give two equal messages.
void TestFrmSlayer::rankMeTwice()
{
    typeScores("18", "25", "20", "4");
    QTest::mouseClick(control("CmdRank"), Qt::LeftButton);
    QTest::mouseClick(control("CmdRank"), Qt::LeftButton);

    const QList<ShownMessage> shown = m_messages->take();
    QCOMPARE(shown.size(), 2);
    for (const ShownMessage &message : shown) {
        QCOMPARE(message.text, QStringLiteral("Your rank is: Level 5 Elite"));
        QCOMPARE(message.caption, QStringLiteral("Your rank"));
    }
}

// Each row lists the four texts, the field that must be reported and the label that opens the
// message. Rows with more than one bad field fix the order of the checks.
void TestFrmSlayer::badField_data()
{
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("kills");
    QTest::addColumn<QString>("deaths");
    QTest::addColumn<QString>("badField");
    QTest::addColumn<QString>("label");

    // Fields are read kills, max score, deaths, player score: the first bad one is reported.
    QTest::newRow("all empty") << ""
                               << ""
                               << ""
                               << ""
                               << "txtkills"
                               << "Kills";
    QTest::newRow("kills not a number") << "20"
                                        << "25"
                                        << "abc"
                                        << "3"
                                        << "txtkills"
                                        << "Kills";
    // A comma is refused even as a thousands separator. The value 1000 would be in range, so it is
    // the form that fails.
    QTest::newRow("max score grouped") << "20"
                                       << "1,000"
                                       << "22"
                                       << "3"
                                       << "cbomax"
                                       << "Max Score";
    QTest::newRow("deaths exponent") << "20"
                                     << "25"
                                     << "22"
                                     << "1e3"
                                     << "txtdeaths"
                                     << "Deaths";
    QTest::newRow("player decimal comma") << "12,5"
                                          << "25"
                                          << "22"
                                          << "3"
                                          << "txtplscore"
                                          << "Player Score";
    // Kills are good here, so the max score is the next one read, ahead of the player score,
    // although the player's field comes first on screen.
    QTest::newRow("max before player") << "x"
                                       << "y"
                                       << "22"
                                       << "3"
                                       << "cbomax"
                                       << "Max Score";
    QTest::newRow("max before deaths") << "20"
                                       << "y"
                                       << "22"
                                       << "x"
                                       << "cbomax"
                                       << "Max Score";
    // With this row and the one before, the order after kills is settled: max score, deaths,
    // player score.
    QTest::newRow("deaths before player") << "x"
                                          << "25"
                                          << "22"
                                          << "y"
                                          << "txtdeaths"
                                          << "Deaths";
    // One above the upper limit. The number is well formed, so only the range check can refuse it.
    QTest::newRow("kills out of range") << "20"
                                        << "25"
                                        << "32768"
                                        << "3"
                                        << "txtkills"
                                        << "Kills";
    // The player score is read last, so the other three must pass before this empty field is
    // reported. An empty field is refused, not taken as 0.
    QTest::newRow("player empty") << ""
                                  << "25"
                                  << "22"
                                  << "3"
                                  << "txtplscore"
                                  << "Player Score";
}

void TestFrmSlayer::badField()
{
    QFETCH(QString, player);
    QFETCH(QString, max);
    QFETCH(QString, kills);
    QFETCH(QString, deaths);
    QFETCH(QString, badField);
    QFETCH(QString, label);

    typeScores(player, max, kills, deaths);
    QTest::mouseClick(control("CmdRank"), Qt::LeftButton);

    const QList<ShownMessage> shown = m_messages->take();
    QCOMPARE(shown.size(), 1);
    // The spaces around "to" are no-break spaces, which keep the range on one line. Ordinary
    // spaces in the message would look the same but fail this comparison.
    QCOMPARE(shown[0].text,
        label
            + QStringLiteral(
                " must be a number from -32768\u00A0to\u00A032767, such as 22 or 12.5."));
    QCOMPARE(shown[0].caption, QStringLiteral("Warning"));
    QCOMPARE(fieldTexts(), QStringList({player, max, kills, deaths}));
    // The click has put the focus on CmdRank, so the window must move it to the field that was
    // refused.
    QCOMPARE(focusName(), badField);
    const QLineEdit *bad = field(badField.toLatin1());
    // With the whole text selected, the next key typed replaces it. For an empty field both sides
    // are empty.
    QCOMPARE(bad->selectedText(), bad->text());

    // The user corrects the numbers and the window rates them.
    QTest::mouseClick(control("CmdClear"), Qt::LeftButton);
    // Clear had to come first, since typing into the fields that were good would add to their
    // numbers.
    typeScores("20", "25", "22", "3");
    QTest::mouseClick(control("CmdRank"), Qt::LeftButton);
    const QList<ShownMessage> rated = m_messages->take();
    QCOMPARE(rated.size(), 1);
    QCOMPARE(rated[0].text, QStringLiteral("Your rank is: Level 6 Capt. Keys"));
}

// Clear has to give the same result wherever the focus was, including in the first field, where it
// should end up anyway.
void TestFrmSlayer::clear_data()
{
    QTest::addColumn<QString>("focusBefore");
    QTest::newRow("from player score") << "txtplscore";
    QTest::newRow("from max score") << "cbomax";
    QTest::newRow("from kills") << "txtkills";
    QTest::newRow("from deaths") << "txtdeaths";
    QTest::newRow("from the Clear button") << "CmdClear";
}

void TestFrmSlayer::clear()
{
    QFETCH(QString, focusBefore);

    typeScores("20", "25", "22", "3");
    control(focusBefore.toLatin1())->setFocus();
    // Makes sure the row's starting point was reached; otherwise the focus check at the end could
    // pass without testing a move.
    QCOMPARE(focusName(), focusBefore);
    // click() leaves the focus where it is, as a mouse click on the button would not.
    control<QPushButton>("CmdClear")->click();

    QCOMPARE(fieldTexts(), QStringList({"", "", "", ""}));
    QCOMPARE(focusName(), QStringLiteral("txtplscore"));
}

void TestFrmSlayer::exitKeepsTexts_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("Exit button") << false;
    QTest::newRow("File, Exit") << true;
}

void TestFrmSlayer::exitKeepsTexts()
{
    QFETCH(bool, fromMenu);

    typeScores("20", "25", "22", "3");
    // Kept to compare with the window shown later. The address is never used to reach the window,
    // so it does no harm if the window has gone.
    const FrmSlayer *before = m_slayer;
    if (fromMenu)
        control<QMenu>("mnufile")->findChild<QAction *>("mnuexit")->trigger();
    else
        QTest::mouseClick(control("CmdExit"), Qt::LeftButton);
    QVERIFY(!m_slayer->isVisible());
    // Without a main window in these tests, hiding Slayer leaves nothing visible.
    QCOMPARE(visibleTopLevelWindows(), QStringList());

    // m_slayer is not null because the window was only hidden, so the same one must be shown again
    // with its texts.
    showSingle(m_slayer);
    QVERIFY(QTest::qWaitForWindowExposed(m_slayer));
    QCOMPARE(m_slayer.data(), before);
    QCOMPARE(fieldTexts(), QStringList({"20", "25", "22", "3"}));
}

// Showing a window that is already open must leave it alone. The half-filled fields and the focus
// in the third one would reveal a reset or a jump back to the first.
void TestFrmSlayer::showWhileVisible()
{
    typeScores("20", "25", "", "");
    field("txtkills")->setFocus();
    const FrmSlayer *before = m_slayer;

    showSingle(m_slayer);
    QCOMPARE(m_slayer.data(), before);
    QCOMPARE(visibleTopLevelWindows(), QStringList({"FrmSlayer"}));
    QCOMPARE(fieldTexts(), QStringList({"20", "25", "", ""}));
    QCOMPARE(focusName(), QStringLiteral("txtkills"));
}

// The counterpart of exitKeepsTexts(): the close box destroys the window, so the next one starts
// empty with the focus in its first field.
void TestFrmSlayer::closeBoxEmpties()
{
    typeScores("20", "25", "22", "3");
    QVERIFY(m_slayer->close());
    // Must be waited for: if showSingle() ran while the old window still existed, the pointer
    // would not be null yet and a new window would not be certain.
    QTRY_VERIFY(m_slayer.isNull());

    showSingle(m_slayer);
    QVERIFY(waitForActive(m_slayer));
    QCOMPARE(fieldTexts(), QStringList({"", "", "", ""}));
    QCOMPARE(focusName(), QStringLiteral("txtplscore"));
}

void TestFrmSlayer::realMessageBox()
{
    // From here on messages open real boxes, so each click that causes one needs an answer
    // prepared.
    m_messages.reset();
    typeScores("20", "25", "22", "3");

    QString title;
    QString text;
    // The starting values differ from the expected ones here and for the modality. If the box
    // never appeared, the comparisons would fail instead of passing on defaults.
    QMessageBox::Icon icon = QMessageBox::Warning;
    QMessageBox::StandardButtons buttons;
    Qt::WindowModality modality = Qt::NonModal;
    // Has to come before the click, which does not return until the box is closed. The box's
    // properties are copied while it is open because it may not outlive the click.
    answerNextMessageBox([&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        modality = box->windowModality();
    });
    QTest::mouseClick(control("CmdRank"), Qt::LeftButton);

    QCOMPARE(title, QStringLiteral("Your rank"));
    QCOMPARE(text, QStringLiteral("Your rank is: Level 6 Capt. Keys"));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(modality, Qt::ApplicationModal);
    // No modal box may be left over, as it would block input to the window.
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(fieldTexts(), QStringList({"20", "25", "22", "3"}));
}

// The window's focus must be in the bad field once the real box has closed, so that it is there
// when the window system gives the window back its activation.
void TestFrmSlayer::realMessageBoxForBadField()
{
    m_messages.reset();
    typeScores("20", "25", "22", "three");

    QString text;
    answerNextMessageBox([&](QMessageBox *box) { text = box->text(); });
    QTest::mouseClick(control("CmdRank"), Qt::LeftButton);

    QCOMPARE(text,
        QStringLiteral(
            "Deaths must be a number from -32768\u00A0to\u00A032767, such as 22 or 12.5."));
    // Asks the window for its own focus widget, which it remembers while inactive.
    // QApplication::focusWidget() would be null until the window is active again.
    QVERIFY(m_slayer->focusWidget());
    QCOMPARE(m_slayer->focusWidget()->objectName(), QStringLiteral("txtdeaths"));
    QCOMPARE(field("txtdeaths")->selectedText(), QStringLiteral("three"));
}

// The class has Q_OBJECT but is defined in a source file, so the moc output is included by hand
// below; without it the program would not link.
KESTRINE_TEST_MAIN(TestFrmSlayer)
#include "tst_frmslayer.moc"
