#!/usr/bin/python3
"""The program's own frames as a screen reader sees them on a Wayland desktop that leaves the
frames to it, with Qt's GTK theme loaded as GNOME has Qt load it: the program stands once in
the list of applications, and each window's title bar is a panel named by the title, with its
close box inside, and never a text field: the only text fields are the Slayer window's four.

Usage: atspi_frames.py PROGRAM  (inside a Wayland session that leaves the frames to the program
and a D-Bus session of its own)
Exits 77, which CTest counts as skipped, where the AT-SPI client library or Qt's GTK theme is
not installed.
"""

import os
import subprocess
import sys
import time

from atspi_road import descendants, find, press, press_exit, running, wait_for, window

import pyatspi

FIELDS = ["Player Score", "Max Score", "Kills", "Deaths"]


def gtk_theme_installed():
    plugins = subprocess.run(["qtpaths6", "--query", "QT_INSTALL_PLUGINS"], capture_output=True,
                             text=True).stdout.strip() or "/usr/lib/x86_64-linux-gnu/qt6/plugins"
    return os.path.exists(os.path.join(plugins, "platformthemes", "libqgtk3.so"))


def applications(name):
    desktop = pyatspi.Registry.getDesktop(0)
    found = []
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == name:
            found.append(app)
    return found


def the_application():
    for app in applications("kestrine"):
        if app.childCount > 0:
            return app
    return None


def check_frame(frame, title, fields):
    """The window's title bar, and the text fields a client finds in the window."""
    bars = [node for node in descendants(frame)
            if node.getRole() == pyatspi.ROLE_PANEL and node.name == title]
    assert len(bars) == 1, f"{title}: {len(bars)} panels named by the title"
    bar = bars[0]
    # By role, not by its name, which AT-SPI's versions word differently ("push button", "button").
    children = [bar.getChildAtIndex(i) for i in range(bar.childCount)]
    held = [(child.getRoleName(), child.name) for child in children]
    assert [(child.getRole(), child.name) for child in children] == \
        [(pyatspi.ROLE_PUSH_BUTTON, "Close")], f"{title}: the bar holds {held}"
    texts = [node for node in descendants(frame) if node.getRole() == pyatspi.ROLE_TEXT]
    assert [node.name for node in texts] == fields, \
        f"{title}: the text fields are {[node.name for node in texts]}"
    for node in texts:
        node.queryText()
    print(f"{title}: a panel named {title!r} with its close box, and the text fields {fields}")


def main():
    if not gtk_theme_installed():
        print("SKIP: Qt's GTK theme is not installed (qt6-gtk-platformtheme; make test installs it)")
        sys.exit(77)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="wayland",
               QT_QPA_PLATFORMTHEME="gtk3")
    with running(sys.argv[1], env) as process:
        app = wait_for("the program on the accessibility bus", the_application)
        main_window = wait_for("the main window", lambda: window(app, pyatspi.ROLE_FRAME, "Kestrine"))

        # GTK has registered by now if it is going to: Qt loads the theme before any window.
        with open(f"/proc/{process.pid}/maps") as maps:
            assert "libgtk-3" in maps.read(), "Qt's GTK theme did not load GTK"
        # GTK's bridge registers over a bus connection of its own, after which nothing that this
        # client sees is bound to come: the registry is given half a second to show a second entry.
        time.sleep(0.5)
        found = [(other.name, other.childCount) for other in applications("kestrine")]
        assert len(found) == 1, f"the program stands {len(found)} times on the bus: {found}"
        print("the program stands once on the accessibility bus, with GTK loaded")

        check_frame(main_window, "Kestrine", [])
        press(find(main_window, pyatspi.ROLE_PUSH_BUTTON, "Slayer"))
        slayer = wait_for("the Slayer window", lambda: window(app, pyatspi.ROLE_FRAME, "Slayer"))
        check_frame(slayer, "Slayer", FIELDS)

        for label, number in zip(FIELDS, ["20", "25", "22", "3"]):
            find(slayer, pyatspi.ROLE_TEXT, label).queryEditableText().setTextContents(number)
        press(find(slayer, pyatspi.ROLE_PUSH_BUTTON, "Rank Me"))
        box = wait_for("the message box", lambda: window(app, pyatspi.ROLE_ALERT, "Your rank"))
        check_frame(box, "Your rank", [])
        press(find(box, pyatspi.ROLE_PUSH_BUTTON, "OK"))
        wait_for("the message box to close",
                 lambda: True if window(app, pyatspi.ROLE_ALERT, "Your rank") is None else None)

        press_exit(process, main_window)


if __name__ == "__main__":
    main()
