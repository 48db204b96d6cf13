#pragma once

// A window's client area, which may stand under a heading.
//
// Orca 48: a window's description is left out when the window takes the focus from nothing (the
// program's start, a closed window or message box), but each new panel is named on the way to
// the focused control.
// Mend: under a heading, the area is to a screen reader a panel named by its heading and
// labelled by it, so that Orca says the heading whenever the focus comes into the window.
// Without a heading the area is a plain client area, which a screen reader passes over.
// Qt 6.8 (Debian 13): the client area is still an unnamed filler; without the mend, the same
// tests fail there, orca_road never hearing the headings.
// Qt 6.11 (Debian unstable): still an unnamed filler; tst_windowpane, tst_accessibility fail.
// Without it: tst_windowpane (paneUnderHeading), tst_accessibility (headings) and orca_road
// fail.

#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

#include <utility>

class QLabel;

class WindowPane : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    void setHeading(QLabel *heading);
    QLabel *heading() const;

private:
    QPointer<QLabel> m_heading;
};

class WindowPaneAccessible : public QAccessibleWidget
{
public:
    explicit WindowPaneAccessible(WindowPane *pane);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>> relations(
        QAccessible::Relation match = QAccessible::AllRelations) const override;

private:
    QLabel *heading() const;
};
