#pragma once

// The main window: the program opens on it and ends with it. It offers the game types, of which
// only Slayer can be rated, opens the Slayer and About windows beside itself, and owns them: the
// About window as its dialog, the Slayer window as a window of its own that it deletes at the end.

#include <QMainWindow>
#include <QPointer>

class FrmSlayer;
class frmabout;
class QAction;
class QLabel;
class QMenu;
class QPushButton;

class FrmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit FrmMain(QWidget *parent = nullptr);
    ~FrmMain() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void CmdSlayer_Click();
    void mnuslayer_Click();
    void mnuabout_Click();
    void mnurun_Click();
    void cmdExit_Click();
    void mnuExit_Click();

    QLabel *Label1;
    QPushButton *CmdSlayer;
    QPushButton *CmdKotH;
    QPushButton *CmdCTF;
    QPushButton *CmdRace;
    QPushButton *CmdOddball;
    QPushButton *cmdExit;

    QMenu *mnufile;
    QAction *mnuExit;
    QMenu *mnugames;
    QAction *mnuslayer;
    QAction *mnuCTF;
    QAction *mnuodd;
    QAction *mnuKotH;
    QAction *mnuRace;
    QMenu *mnuHelp;
    QAction *mnuabout;
    QAction *mnusep;
    QAction *mnurun;

    QPointer<FrmSlayer> m_slayer;
    QPointer<frmabout> m_about;
};
