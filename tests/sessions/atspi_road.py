#!/usr/bin/python3
"""The whole road of one request, the way a screen reader sees the program: over AT-SPI, from
another process. It starts the program, opens the Slayer window with its button, fills in the
four fields found by their names, presses Rank Me, reads the message, and leaves by Exit.

Usage: atspi_road.py PROGRAM  (inside an X session and a D-Bus session of its own)
Exits 77, which CTest counts as skipped, where the AT-SPI client library is not installed.
"""

import contextlib
import os
import subprocess
import sys
import time

try:
    import pyatspi
    from gi.repository import GLib
except ImportError:
    print("SKIP: pyatspi is not installed (Debian's python3-pyatspi; make test installs it)")
    sys.exit(77)

TIMEOUT = 15


def wait_for(what, find):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    raise AssertionError(f"not found within {TIMEOUT} s: {what}")


def descendants(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == "kestrine":
            return app
    return None


def find(root, role, name):
    for node in descendants(root):
        if node.getRole() == role and node.name == name:
            return node
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def vanished(error):
    """Whether the program answered that the object asked about no longer exists."""
    return error.domain == "atspi_error" and "No such object path" in error.message


def window(app, role, name):
    """A window of the program that is on the screen. Windows come and go while they are looked
    at: one destroyed after it was listed is not on the screen, and the next look lists it no more.
    Any other error is a failure."""
    for index in range(app.childCount):
        node = app.getChildAtIndex(index)
        if node is None:
            continue
        try:
            if node.getRole() == role and node.name == name and showing(node):
                return node
        except GLib.Error as error:
            if not vanished(error):
                raise
    return None


def press(button):
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    assert "Press" in names, f"{button.name} offers no Press action, only {names}"
    action.doAction(names.index("Press"))


def text_of(field):
    text = field.queryText()
    return text.getText(0, text.characterCount)


@contextlib.contextmanager
def running(program, env):
    """The program, started with env, and killed on the way out where it has not ended."""
    process = subprocess.Popen([program], env=env)
    try:
        yield process
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()


def open_slayer(app):
    """The main window on the screen, and the Slayer window that its Slayer button opens."""
    main_window = wait_for("the main window", lambda: window(app, pyatspi.ROLE_FRAME, "Kestrine"))
    press(wait_for("the Slayer button", lambda: find(main_window, pyatspi.ROLE_PUSH_BUTTON, "Slayer")))
    slayer = wait_for("the Slayer window", lambda: window(app, pyatspi.ROLE_FRAME, "Slayer"))
    return main_window, slayer


def press_ok(app, box):
    """Presses the message box's OK and waits until the box has closed."""
    title = box.name
    press(find(box, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    wait_for("the message box to close",
             lambda: True if window(app, pyatspi.ROLE_ALERT, title) is None else None)


def press_exit(process, main_window):
    """Presses the main window's Exit; the program must end with exit code 0."""
    press(find(main_window, pyatspi.ROLE_PUSH_BUTTON, "Exit"))
    code = process.wait(timeout=TIMEOUT)
    assert code == 0, f"the program ended with exit code {code}"


def main():
    program = sys.argv[1]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    with running(program, env) as process:
        app = wait_for("the program on the accessibility bus", application)
        main_window, slayer = open_slayer(app)
        print("what a screen reader reads in the Slayer window:")
        for node in descendants(slayer):
            states = node.getState()
            usable = "" if states.contains(pyatspi.STATE_ENABLED) else ", unavailable"
            print(f"  {node.getRoleName()}: {node.name!r}{usable}")
        typed = {"Player Score": "20", "Max Score": "25", "Kills": "22", "Deaths": "3"}
        for label, number in typed.items():
            field = wait_for(f"the field named {label}", lambda: find(slayer, pyatspi.ROLE_TEXT, label))
            field.queryEditableText().setTextContents(number)
            assert text_of(field) == number, f"{label} holds {text_of(field)!r}"

        press(find(slayer, pyatspi.ROLE_PUSH_BUTTON, "Rank Me"))
        box = wait_for("the message box", lambda: window(app, pyatspi.ROLE_ALERT, "Your rank"))
        message = wait_for("the message text", lambda: next(
            (node for node in descendants(box)
             if node.getRole() == pyatspi.ROLE_LABEL and node.name.startswith("Your rank is")), None))
        print(f"the screen reader reads: {box.name}: {message.name}")
        assert message.name == "Your rank is: Level 6 Capt. Keys", message.name
        press_ok(app, box)

        for label, number in typed.items():
            field = find(slayer, pyatspi.ROLE_TEXT, label)
            assert text_of(field) == number, f"after OK, {label} holds {text_of(field)!r}"

        press(find(slayer, pyatspi.ROLE_PUSH_BUTTON, "Exit"))
        wait_for("the Slayer window to hide",
                 lambda: True if window(app, pyatspi.ROLE_FRAME, "Slayer") is None else None)
        press_exit(process, main_window)
        print("the whole road worked over AT-SPI")


if __name__ == "__main__":
    main()
