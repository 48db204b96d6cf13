#include "frmmain.h"

#include "dialogwindow.h"
#include "frmabout.h"
#include "frmslayer.h"
#include "showmessage.h"
#include "twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

// At once and with exit code 0: exit() rather than quit(), which would ask every window first.
void endProgram()
{
    QCoreApplication::exit(0);
}

} // namespace

FrmMain::FrmMain(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FrmMain"));
    QWidget *client = setUpDialogWindow(this, tr("Kestrine"), twipsSize(4395, 3660));

    Label1
        = addHeading(client, "Label1", twipsRect(240, 360, 3615, 375), tr("Choose Game Type"), 12);
    CmdSlayer = addControl<QPushButton>(
        client, "CmdSlayer", twipsRect(480, 720, 1575, 615), tr("Slayer"));
    CmdKotH = addControl<QPushButton>(
        client, "CmdKotH", twipsRect(2040, 720, 1575, 615), tr("King of the Hill"));
    CmdCTF = addControl<QPushButton>(
        client, "CmdCTF", twipsRect(480, 1440, 1575, 615), tr("Capture the Flag"));
    CmdRace
        = addControl<QPushButton>(client, "CmdRace", twipsRect(2040, 1440, 1575, 615), tr("Race"));
    CmdOddball = addControl<QPushButton>(
        client, "CmdOddball", twipsRect(1320, 2160, 1575, 615), tr("Oddball"));
    cmdExit
        = addControl<QPushButton>(client, "cmdExit", twipsRect(3120, 3120, 1215, 495), tr("Exit"));

    // The other game types are offered but cannot be rated yet.
    for (QPushButton *unrated : {CmdKotH, CmdCTF, CmdRace, CmdOddball})
        unrated->setEnabled(false);

    setFocusOrder({CmdSlayer, CmdCTF, CmdOddball, CmdKotH, CmdRace, cmdExit});
    CmdSlayer->setFocus();

    QMenuBar *bar = addMenuBar(this);
    mnufile = addMenu(bar, "mnufile", tr("File"));
    mnuExit = addMenuItem(mnufile, "mnuExit", tr("Exit"));
    mnugames = addMenu(bar, "mnugames", tr("Game Types"));
    mnuslayer = addMenuItem(mnugames, "mnuslayer", tr("Slayer"));
    mnuCTF = addMenuItem(mnugames, "mnuCTF", tr("Capture The Flag"), false);
    mnuodd = addMenuItem(mnugames, "mnuodd", tr("Oddball"), false);
    mnuKotH = addMenuItem(mnugames, "mnuKotH", tr("King of the Hill"), false);
    mnuRace = addMenuItem(mnugames, "mnuRace", tr("Race"), false);
    mnuHelp = addMenu(bar, "mnuHelp", tr("Help"));
    mnuabout = addMenuItem(mnuHelp, "mnuabout", tr("About"));
    mnusep = mnuHelp->addSeparator();
    mnusep->setObjectName(QStringLiteral("mnusep"));
    mnurun = addMenuItem(mnuHelp, "mnurun", tr("Running Program"));

    connect(CmdSlayer, &QPushButton::clicked, this, &FrmMain::CmdSlayer_Click);
    connect(cmdExit, &QPushButton::clicked, this, &FrmMain::cmdExit_Click);
    connect(mnuExit, &QAction::triggered, this, &FrmMain::mnuExit_Click);
    connect(mnuslayer, &QAction::triggered, this, &FrmMain::mnuslayer_Click);
    connect(mnuabout, &QAction::triggered, this, &FrmMain::mnuabout_Click);
    connect(mnurun, &QAction::triggered, this, &FrmMain::mnurun_Click);
}

// Deleted here rather than as a child: a child would be a transient window of this one, which
// window systems keep above it and Wayland compositors tie to it.
FrmMain::~FrmMain()
{
    delete m_slayer;
}

// The close box ends the program as Exit does, so that it never runs on with only a hidden
// Slayer window left.
void FrmMain::closeEvent(QCloseEvent *event)
{
    event->accept();
    endProgram();
}

void FrmMain::CmdSlayer_Click()
{
    showSingle(m_slayer);
}

void FrmMain::mnuslayer_Click()
{
    showSingle(m_slayer);
}

void FrmMain::mnuabout_Click()
{
    showSingle(m_about, this);
}

void FrmMain::mnurun_Click()
{
    showMessage(tr("Click on the game type you would like to rate your skills on."),
        tr("Information"), this);
}

void FrmMain::cmdExit_Click()
{
    endProgram();
}

void FrmMain::mnuExit_Click()
{
    endProgram();
}
