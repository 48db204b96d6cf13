#include "appidentity.h"
#include "frmmain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Task bars and Wayland compositors match the windows to the installed desktop entry by it.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(desktopFileName));

    FrmMain window;
    window.show();
    return app.exec();
}
