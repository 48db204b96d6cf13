#!/usr/bin/python3
"""Requests of a screen reader that once kept the program busy, each answered within a second,
over AT-SPI from another process: where every character of a full field stands, an insertion
that Qt's bridge pads out to 2^31 - 1 characters, and the press of a menu item that opens a
message, which answers while the message is still open.

Usage: atspi_answers.py PROGRAM  (inside an X session and a D-Bus session of its own)
Exits 77, which CTest counts as skipped, where the AT-SPI client library is not installed.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
# Exits 77 there where pyatspi is missing.
from atspi_road import (application, find, open_slayer, press, press_exit, press_ok, running,
                        text_of, wait_for, window)

import pyatspi

# What a screen reader waits for at most before it takes the program for hung is longer; a user
# who waits this long already feels the windows stick. The sanitizers' build is given more
# (tests/sessions/CMakeLists.txt).
BOUND = float(os.environ.get("KESTRINE_ANSWER_SECONDS", "1"))
FULL = 32767


def timed(what, request):
    start = time.monotonic()
    answer = request()
    taken = time.monotonic() - start
    print(f"{what}: answered in {taken * 1000:.0f} ms")
    assert taken < BOUND, f"{what} took {taken:.2f} s"
    return answer


def main():
    program = sys.argv[1]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    with running(program, env) as process:
        app = wait_for("the program on the accessibility bus", application)
        main_window, slayer = open_slayer(app)
        field = wait_for("the Player Score field", lambda: find(slayer, pyatspi.ROLE_TEXT, "Player Score"))

        field.queryEditableText().setTextContents("7" * FULL)
        assert text_of(field) == "7" * FULL, "the field does not hold the full text"
        text = field.queryText()
        x, y, width, height = timed("the extents of a full field",
                                    lambda: text.getRangeExtents(0, -1, pyatspi.DESKTOP_COORDS))
        assert width > 0 and height > 0, f"the extents are {width}x{height}"

        field.queryEditableText().setTextContents("")
        timed("an insertion padded to 2^31 - 1 characters",
              lambda: field.queryEditableText().insertText(0, "1", 2**31 - 1))
        # Qt's bridge pads the text with characters the client never sent; the field keeps
        # what it takes, from the "1" on.
        count = field.queryText().characterCount
        assert field.queryText().getText(0, 1) == "1" and count <= FULL, f"{count} characters"
        field.queryEditableText().setTextContents("")

        item = wait_for("Help > Running Program",
                        lambda: find(main_window, pyatspi.ROLE_MENU_ITEM, "Running Program"))
        timed("the press of Help > Running Program", lambda: press(item))
        box = wait_for("the message box", lambda: window(app, pyatspi.ROLE_ALERT, "Information"))
        press_ok(app, box)

        press_exit(process, main_window)
        print("every request was answered within a second")


if __name__ == "__main__":
    main()
