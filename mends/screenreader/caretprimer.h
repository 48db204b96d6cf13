#pragma once

// Keeps a text field's first focus from being heard as nothing. A new QLineEdit has not yet
// reported any caret position, so Qt 6.4 reports the caret's move to 0 when the field first takes
// the focus, before the focus itself; Orca then takes the field as focused already and drops the
// focus announcement, and a user tabbing into an empty field hears only "tab". Installed on the
// application, this has each field report its caret once while it is being set up, unheard, so
// that its first focus brings the focus event alone.

#include <QObject>

class CaretPrimer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
