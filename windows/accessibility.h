#pragma once

// What the program adds to Qt's accessibility so that a screen reader such as Orca tells a blind
// user all that a sighted one sees: interfaces of its own for text fields, for windows that stand
// as dialogs and for client areas under a heading, and a text field's first focus kept clear of
// its caret. Safe to call more than once; each window calls it before it builds its controls.

class QMenu;

void setUpAccessibility();

// Lets the keyboard, and so the screen reader, reach the menu's disabled items.
void reachDisabledItems(QMenu *menu);
