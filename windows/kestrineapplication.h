#pragma once

// The application that the windows run in: a QApplication with what the desktop mends change
// for the whole application rather than for one window, set up once as it is created. The
// windows' kit refuses to build a window in any other.

#include <QApplication>

class KestrineApplication : public QApplication
{
    Q_OBJECT

public:
    KestrineApplication(int &argc, char **argv);
};
