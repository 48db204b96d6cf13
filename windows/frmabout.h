#pragma once

// The About window: fixed texts on what the program is for, who made it and how to reach them,
// and who owns the game. It belongs to the main window and stays out of the task bar. Escape
// closes it, as it closes a dialog.

#include <QMainWindow>

class QLabel;

class frmabout : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmabout(QWidget *parent = nullptr);

protected:
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    QLabel *Label2;
    QLabel *Label1;
    QLabel *Label3;
    QLabel *Label4;
};
