#pragma once

// Keeps a message box's text among what a screen reader says as the box opens.
//
// Orca 51 (Debian unstable): a dialog that opens is presented by its title, its focused control
// and those of its labels that cannot take the focus; a label that can is left to be read when
// it gets it. Orca 43 and 48 read every label of the box.
// Qt 6.4, 6.8, 6.11: a message box's text can be selected with the mouse (the style's
// SH_MessageBox_TextInteractionFlags), and a label that can takes the focus on a click, which
// AT-SPI reports as focusable. Under Orca 51 a user heard "Your rank", "OK button" and never the
// rank itself.
// Mend: the box's texts keep their mouse selection and their context menu's Copy, but take no
// focus; the box takes the copy key (Ctrl+C) that a focused text would have taken, and copies
// what the mouse selected. Not fixed in Orca 51.
// Without it: tst_spokenmessagetext (textsNotFocusable) and, under Orca 51, orca_road fail.

class QMessageBox;

class SpokenMessageText
{
public:
    // Call once the box's texts are set.
    static void install(QMessageBox *box);
};
