#pragma once

// Keeps a text field's first focus from being heard as nothing.
//
// Qt 6.4: a new QLineEdit has not yet reported any caret position, so Qt reports the caret's move
// to 0 when the field first takes the focus, before the focus itself.
// Orca 43: a field whose caret move comes first is taken as focused already, and its focus
// announcement is dropped; a user tabbing into an empty field hears only "tab".
// Mend: installed on the application, it has each field report its caret once while it is being
// set up, unheard, so that its first focus brings the focus event alone.
// Qt 6.8, Orca 48 (Debian 13): Qt reports the caret first as before, and without the mend
// tst_caretprimer fails there, but Orca 48 says the focus all the same: orca_road passes with
// the same speech. Only Orca 43 needs it; when Debian 12 is no longer supported, delete it.
// Qt 6.11 (Debian unstable): Qt still reports the caret first; tst_caretprimer fails.
// Without it: tst_caretprimer (firstFocusBeforeCaret) and orca_road fail.

#include <QObject>

class CaretPrimer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
