// The floor that Kestrine's start is judged against: its main window as plain Qt draws it, with
// the same menu bar, heading, six buttons, font and fixed size, and nothing of Kestrine's (no
// mends, title bar, accessible interfaces, icon or style). What Kestrine pays above this is its
// own. The positions are the main window's twips divided by 15; the title tells it apart.

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowFlags(
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window.setWindowTitle(QStringLiteral("Plain Qt"));
    // The face Kestrine names where MS Sans Serif is missing, as on every test machine.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8);
    window.setFont(font);

    auto *client = new QWidget;
    client->setFixedSize(293, 244);
    window.setCentralWidget(client);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);

    auto *heading = new QLabel(QStringLiteral("Choose Game Type"), client);
    heading->setGeometry(16, 24, 241, 25);
    heading->setAlignment(Qt::AlignCenter);
    QFont headingFont = font;
    headingFont.setPointSizeF(12);
    headingFont.setBold(true);
    heading->setFont(headingFont);

    const auto button = [client](const char *text, int x, int y, int width, int height) {
        auto *control = new QPushButton(QString::fromLatin1(text), client);
        control->setGeometry(x, y, width, height);
        return control;
    };
    QPushButton *slayer = button("Slayer", 32, 48, 105, 41);
    QPushButton *kingOfTheHill = button("King of the Hill", 136, 48, 105, 41);
    QPushButton *captureTheFlag = button("Capture the Flag", 32, 96, 105, 41);
    QPushButton *race = button("Race", 136, 96, 105, 41);
    QPushButton *oddball = button("Oddball", 88, 144, 105, 41);
    QPushButton *exit = button("Exit", 208, 208, 81, 33);
    for (QPushButton *unrated : {kingOfTheHill, captureTheFlag, race, oddball})
        unrated->setEnabled(false);
    QWidget::setTabOrder(slayer, captureTheFlag);
    QWidget::setTabOrder(captureTheFlag, oddball);
    QWidget::setTabOrder(oddball, kingOfTheHill);
    QWidget::setTabOrder(kingOfTheHill, race);
    QWidget::setTabOrder(race, exit);
    slayer->setFocus();

    QMenuBar *bar = window.menuBar();
    QMenu *file = bar->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Exit"));
    QMenu *games = bar->addMenu(QStringLiteral("Game Types"));
    games->addAction(QStringLiteral("Slayer"));
    for (const char *unrated : {"Capture The Flag", "Oddball", "King of the Hill", "Race"})
        games->addAction(QString::fromLatin1(unrated))->setEnabled(false);
    QMenu *help = bar->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("About"));
    help->addSeparator();
    help->addAction(QStringLiteral("Running Program"));

    window.show();
    return app.exec();
}
