#include "frmabout.h"

#include "aboutconfig.h"
#include "dialogwindow.h"
#include "twips.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>

namespace {

// The defaults of KESTRINE_AUTHOR and KESTRINE_CONTACT read as words and are translated; any
// other configured text finds no translation and shows as it stands.
[[maybe_unused]] constexpr const char *configuredDefaults[] = {
    QT_TRANSLATE_NOOP("frmabout", "its authors"),
    QT_TRANSLATE_NOOP("frmabout", "not given"),
};

QString configured(const char *text)
{
    return QCoreApplication::translate("frmabout", text);
}

} // namespace

frmabout::frmabout(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmabout"));
    setAttribute(Qt::WA_DeleteOnClose);
    // A dialog of its parent: window managers keep it with the main window and task bars leave
    // it out.
    QWidget *client
        = setUpDialogWindow(this, tr("About Kestrine"), twipsSize(4680, 3195), Qt::Dialog);

    Label2 = addControl<QLabel>(client, "Label2", twipsRect(240, 120, 4215, 1095),
        tr("This program is used to rate people in Halo, these ratings "
           "are not to be used in any official game. It is made for fun "
           "and is not connected with Bungie or any official ranking. It "
           "comes with no warranty of any kind."));
    Label2->setWordWrap(true);
    // Wrapped lines stop short of the box's right edge instead of running onto it.
    Label2->setContentsMargins(0, 0, 2, 0);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1 = addControl<QLabel>(client, "Label1", twipsRect(120, 1320, 1935, 375),
        tr("Created by: %1").arg(configured(aboutAuthor)));
    Label3 = addControl<QLabel>(client, "Label3", twipsRect(120, 1800, 2055, 375),
        tr("Contact: %1").arg(configured(aboutContact)));
    // Configured texts are shown as they stand, never read as markup.
    Label1->setTextFormat(Qt::PlainText);
    Label3->setTextFormat(Qt::PlainText);
    Label4 = addControl<QLabel>(client, "Label4", twipsRect(240, 2640, 3855, 375),
        tr("Halo was made by Bungie; Microsoft owns it."));
}

// Escape closes it as it closes a dialog, the same as the close box: on its release, so that no
// part of the key is left for a window that is gone. A screen reader's accessibility bridge
// holds each key event back and delivers a copy later, and Qt drops, and leaks, a copy whose
// window no longer exists.
void frmabout::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier
        && !event->isAutoRepeat()) {
        close();
        return;
    }
    QMainWindow::keyReleaseEvent(event);
}
