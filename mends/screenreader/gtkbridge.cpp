#include "gtkbridge.h"

#include <QByteArray>
#include <QtGlobal>

void GtkBridge::leaveToQt()
{
    // GTK reads it once, as Qt's theme calls gtk_init; nothing else in the process looks at it.
    qputenv("NO_AT_BRIDGE", QByteArrayLiteral("1"));
}
