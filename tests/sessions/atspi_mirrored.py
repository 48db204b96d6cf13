#!/usr/bin/python3
"""The program in a right-to-left language as a screen reader sees it, over AT-SPI from another
process, on X11 or, where the session names Wayland as Qt's platform, on Wayland: every name in the language, each label standing to the right of the field it
names, the menu bar and each row of buttons running from the right, and the focus order the same
chain of controls, which runs from right to left across the window.

Usage: atspi_mirrored.py PROGRAM LANGUAGE TS_FILE  (inside an X session and a D-Bus session of
its own); TS_FILE is the language's translation source, which gives the names to expect.
"""

import os
import sys

import translationsource
from atspi_road import application, descendants, find, press, running, wait_for, window

import pyatspi


def translations(ts_file):
    """What each window's English text reads as in the language, by window and text."""
    return {(context, source): translation
            for context, source, translation in translationsource.messages(ts_file)}


def extents(node):
    # Within its window, which is all that Wayland tells a client.
    return node.queryComponent().getExtents(pyatspi.WINDOW_COORDS)


def placed(what, node):
    """On X11, waits until the window manager has placed the window and given it the keyboard: a
    control's place within its window is worked out from the window's place as the program last
    heard of it and the control's place as the X server has it, which differ while the window
    manager is still moving a new window. Wayland tells a client no place of its window."""
    if os.environ.get("QT_QPA_PLATFORM", "xcb") == "xcb":
        wait_for(f"{what} to be placed and active",
                 lambda: True if node.getState().contains(pyatspi.STATE_ACTIVE) else None)
    return node


def right_to_left(nodes, what):
    """The nodes stand in this order from the right, both edges of each left of the one before's
    (the tables let neighbouring buttons share a pixel)."""
    places = [extents(node) for node in nodes]
    for before, after, node in zip(places, places[1:], nodes[1:]):
        assert after.x < before.x and after.x + after.width < before.x + before.width, \
            f"{what}: {node.name!r} at x {after.x}..{after.x + after.width} is not left of " \
            f"the one before at x {before.x}..{before.x + before.width}"


def main():
    program, language, ts_file = sys.argv[1:]
    tr = translations(ts_file)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANGUAGE=language,
               QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "xcb"))
    with running(program, env) as process:
        app = wait_for("the program on the accessibility bus", application)
        title = tr[("FrmMain", "Kestrine")]
        main_window = placed("the main window", wait_for(
            "the main window", lambda: window(app, pyatspi.ROLE_FRAME, title)))

        heading = tr[("FrmMain", "Choose Game Type")]
        assert find(main_window, pyatspi.ROLE_PANEL, heading), f"no panel named {heading!r}"
        menus = [find(main_window, pyatspi.ROLE_MENU_ITEM, tr[("FrmMain", text)])
                 for text in ("File", "Game Types", "Help")]
        assert all(menus), f"the menu bar's menus: {[menu and menu.name for menu in menus]}"
        right_to_left(menus, "the main window's menu bar")
        buttons = {text: find(main_window, pyatspi.ROLE_PUSH_BUTTON, tr[("FrmMain", text)])
                   for text in ("Slayer", "King of the Hill", "Capture the Flag", "Race")}
        assert all(buttons.values()), f"the game types: {buttons}"
        right_to_left([buttons["Slayer"], buttons["King of the Hill"]], "the first row of games")
        right_to_left([buttons["Capture the Flag"], buttons["Race"]], "the second row of games")
        print(f"{language}: the main window's heading {heading!r}, menus and games from the right")

        press(buttons["Slayer"])
        title = tr[("FrmSlayer", "Slayer")]
        slayer = placed("the Slayer window", wait_for(
            "the Slayer window", lambda: window(app, pyatspi.ROLE_FRAME, title)))
        heading = tr[("FrmSlayer", "Enter Information")]
        assert find(slayer, pyatspi.ROLE_PANEL, heading), f"no panel named {heading!r}"
        for english, number in [("Player Score", "20"), ("Max Score", "25"), ("Kills", "22"),
                                ("Deaths", "3")]:
            name = tr[("FrmSlayer", english)]
            label = find(slayer, pyatspi.ROLE_LABEL, name)
            field = find(slayer, pyatspi.ROLE_TEXT, name)
            assert label and field, f"{english}: no label and field named {name!r}"
            right_to_left([label, field], f"{english} and its field")
            field.queryEditableText().setTextContents(number)
        rank, leave = (find(slayer, pyatspi.ROLE_PUSH_BUTTON, tr[("FrmSlayer", text)])
                       for text in ("Rank Me", "Exit"))
        # Rank Me, then Exit: the next two stops of the focus, from the right.
        right_to_left([rank, leave], "Rank Me and Exit")
        print(f"{language}: the Slayer window's labels stand right of their fields")

        press(rank)
        caption = tr[("FrmSlayer", "Your rank")]
        box = wait_for("the message box", lambda: window(app, pyatspi.ROLE_ALERT, caption))
        text = tr[("FrmSlayer", "Your rank is: ")] + tr[("FrmSlayer", "Level 6 Capt. Keys")]
        assert find(box, pyatspi.ROLE_LABEL, text), f"the box does not read {text!r}"
        print(f"{language}: the rank read as {text!r}")
        # Its one button, named by Qt's own translation.
        press(next(node for node in descendants(box) if node.getRole() == pyatspi.ROLE_PUSH_BUTTON))
        wait_for("the message box to close",
                 lambda: True if window(app, pyatspi.ROLE_ALERT, caption) is None else None)
        press(leave)
        wait_for("the Slayer window to hide",
                 lambda: True if window(app, pyatspi.ROLE_FRAME, title) is None else None)
        press(find(main_window, pyatspi.ROLE_PUSH_BUTTON, tr[("FrmMain", "Exit")]))
        code = process.wait(timeout=15)
        assert code == 0, f"the program ended with exit code {code}"


if __name__ == "__main__":
    main()
