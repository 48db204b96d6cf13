"""The messages of a Qt translation source (.ts), for the session tests that expect the program's
texts in another language."""

import xml.etree.ElementTree as ElementTree


def messages(ts_file):
    """Each translated message of the file: its context (the window), its English source and its
    translation."""
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is not None and translation.text:
                yield name, message.findtext("source"), translation.text
