#include "kestrineapplication.h"

#include "accessiblefactory.h"
#include "caretprimer.h"
#include "deferrediconstyle.h"
#include "titlebar.h"

#include <QAccessible>

KestrineApplication::KestrineApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    QAccessible::installFactory(screenReaderInterface);
    QAccessible::installFactory(TitleBar::accessibleInterface);
    installEventFilter(new CaretPrimer(this));
    setStyle(new DeferredIconStyle);
}
