#include "appidentity.h"
#include "frmmain.h"
#include "kestrineapplication.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// Where there is no display at all (a text console, ssh), Qt's platform plugin aborts with a core
// dump and advice to reinstall; tell the user what is missing instead. A platform or display that
// the user named to Qt is left to Qt, and so is a display that is set but cannot be reached: Qt's
// own message then names it.
bool displayNamed(int argc, char *argv[])
{
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (const char *value = std::getenv(variable); value && *value)
            return true;
    }
    for (int i = 1; i < argc; ++i) {
        std::string_view option = argv[i];
        if (option.starts_with("--"))
            option.remove_prefix(1);
        if (option == "-platform" || option == "-display")
            return true;
    }
    std::fputs("kestrine: needs a graphical desktop session, but neither DISPLAY nor "
               "WAYLAND_DISPLAY is set\n",
        stderr);
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    // Not a step of its own: without a display there is no application to create.
    if (!displayNamed(argc, argv))
        return 1;

    KestrineApplication app(argc, argv);
    // Task bars and Wayland compositors match the windows to the installed desktop entry by it.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(desktopFileName));

    FrmMain window;
    window.show();
    return app.exec();
}
