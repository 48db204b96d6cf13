#!/usr/bin/python3
"""Prints the text of the message box titled ARGV[1] that the running kestrine shows, as the
accessibility bus gives it to a screen reader: the one thing of a message box that no X tool
reads off the screen.
Usage: message-text.py CAPTION"""
import sys
import time

import pyatspi


def descendants(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield child
            yield from descendants(child)


def message(caption):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in (desktop.getChildAtIndex(i) for i in range(desktop.childCount)):
        if app is None or app.name != "kestrine":
            continue
        for window in (app.getChildAtIndex(i) for i in range(app.childCount)):
            if window is not None and window.name == caption:
                texts = [node.name for node in descendants(window)
                         if node.getRole() == pyatspi.ROLE_LABEL and node.name]
                if texts:
                    return texts
    return None


deadline = time.monotonic() + 20
while (texts := message(sys.argv[1])) is None:
    if time.monotonic() > deadline:
        sys.exit(f"no message box titled {sys.argv[1]!r} on the accessibility bus")
    time.sleep(0.2)
print("\n".join(texts))
