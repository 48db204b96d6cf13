#include "kestrineapplication.h"

#include "accessiblefactory.h"
#include "caretprimer.h"
#include "deferrediconstyle.h"
#include "gtkbridge.h"
#include "titlebar.h"

#include <QAccessible>

namespace {

// What the mends must change before Qt loads its platform and theme plugins.
int &beforeQt(int &argc)
{
    GtkBridge::leaveToQt();
    return argc;
}

} // namespace

KestrineApplication::KestrineApplication(int &argc, char **argv)
    : QApplication(beforeQt(argc), argv)
{
    QAccessible::installFactory(screenReaderInterface);
    QAccessible::installFactory(TitleBar::accessibleInterface);
    installEventFilter(new CaretPrimer(this));
    setStyle(new DeferredIconStyle);
}
