#pragma once

// The Slayer window: the user types the four numbers of one match and asks for the rank. Its
// only state is the text of its fields. Exit hides it and keeps them; the close box destroys it.

#include <QMainWindow>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

class FrmSlayer : public QMainWindow
{
    Q_OBJECT

public:
    explicit FrmSlayer(QWidget *parent = nullptr);

private:
    void CmdRank_Click();
    void CmdClear_Click();
    void CmdExit_Click();
    void mnuexit_Click();
    void mnuslayerrate_Click();

    QLabel *Label5;
    QLabel *Label1;
    QLineEdit *txtplscore;
    QPushButton *CmdClear;
    QLabel *Label2;
    QLineEdit *cbomax;
    QLabel *Label3;
    QLineEdit *txtkills;
    QLabel *Label4;
    QLineEdit *txtdeaths;
    QPushButton *CmdRank;
    QPushButton *CmdExit;

    QMenu *mnufile;
    QAction *mnuexit;
    QMenu *mnuHelp;
    QAction *mnuslayerrate;
};
