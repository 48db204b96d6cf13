#pragma once

// Where each control of the three windows stands: its window, the width of the window's client
// area and its own place, all in twips as the window tables give them; and the same place in
// pixels in a window laid out right to left, seen from the right: x becomes W - x - w.

#include <QList>
#include <QRect>

struct ControlPlace
{
    const char *window;
    int clientWidth;
    const char *name;
    QRect twips;
};

inline const QList<ControlPlace> &controlPlaces()
{
    static const QList<ControlPlace> places = {
        {"FrmMain", 4395, "Label1", {240, 360, 3615, 375}},
        {"FrmMain", 4395, "CmdSlayer", {480, 720, 1575, 615}},
        {"FrmMain", 4395, "CmdKotH", {2040, 720, 1575, 615}},
        {"FrmMain", 4395, "CmdCTF", {480, 1440, 1575, 615}},
        {"FrmMain", 4395, "CmdRace", {2040, 1440, 1575, 615}},
        {"FrmMain", 4395, "CmdOddball", {1320, 2160, 1575, 615}},
        {"FrmMain", 4395, "cmdExit", {3120, 3120, 1215, 495}},
        {"FrmSlayer", 3960, "Label5", {120, 120, 3735, 255}},
        {"FrmSlayer", 3960, "Label1", {120, 480, 1095, 255}},
        {"FrmSlayer", 3960, "txtplscore", {1320, 480, 1215, 285}},
        {"FrmSlayer", 3960, "CmdClear", {2760, 480, 975, 495}},
        {"FrmSlayer", 3960, "Label2", {120, 840, 1215, 255}},
        {"FrmSlayer", 3960, "cbomax", {1320, 840, 1215, 285}},
        {"FrmSlayer", 3960, "Label3", {120, 1200, 1095, 255}},
        {"FrmSlayer", 3960, "txtkills", {1320, 1200, 1215, 285}},
        {"FrmSlayer", 3960, "Label4", {120, 1560, 1095, 255}},
        {"FrmSlayer", 3960, "txtdeaths", {1320, 1560, 1215, 285}},
        {"FrmSlayer", 3960, "CmdRank", {120, 2040, 1455, 495}},
        {"FrmSlayer", 3960, "CmdExit", {1560, 2040, 1455, 495}},
        {"frmabout", 4680, "Label2", {240, 120, 4215, 1095}},
        {"frmabout", 4680, "Label1", {120, 1320, 1935, 375}},
        {"frmabout", 4680, "Label3", {120, 1800, 2055, 375}},
        {"frmabout", 4680, "Label4", {240, 2640, 3855, 375}},
    };
    return places;
}

inline QRect tablePixels(const ControlPlace &place)
{
    const QRect &t = place.twips;
    return QRect(t.x() / 15, t.y() / 15, t.width() / 15, t.height() / 15);
}

inline QRect mirroredPixels(const ControlPlace &place)
{
    const QRect &t = place.twips;
    return QRect(
        (place.clientWidth - t.x() - t.width()) / 15, t.y() / 15, t.width() / 15, t.height() / 15);
}
