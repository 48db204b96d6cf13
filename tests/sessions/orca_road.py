#!/usr/bin/python3
"""What a blind user hears on the whole road, from start to Exit: the Orca screen reader, speaking
through speech-dispatcher into a log instead of a sound card, while real key presses go to the
program through the X server. Each step of ROAD presses its keys, waiting for silence before
each one as a listener does, and then checks that Orca has said the step's texts, in order.
A line for each step tells how soon Orca said them.

Usage: orca_road.py PROGRAM HOME [LANGUAGE TS_FILE]  (inside an X session and a D-Bus session
of its own, with XDG folders of its own, where Orca keeps its settings; HOME is an empty folder
for the speech server's settings, the log and the sockets). With LANGUAGE, the program runs in
that language, whose translation source TS_FILE gives the texts to expect, and Orca in English.
"""

import json
import os
import re
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib

import translationsource

# Silence, no new utterance for a while, tells that Orca has said all it will about a key. Its
# answers pause for up to a fifth of a second here, where a new window comes, and longer on a
# loaded machine or under a sanitizer; so between the keys of one step the silence waited for is
# twice the longest pause yet, and after a step's texts, which end where the focus went and are
# followed by little, once that pause. Capped, so that one stall does not slow every later step.
SILENCE_MIN = 0.3
SETTLE_MIN = 0.2
QUIET_MAX = 1.5
# How long a step may take to say what it should. Generous: the program may be a sanitizer build.
DEADLINE = 30
# A wait says that it goes on this often, so that a stuck step is never mistaken for a hung test.
PROGRESS = 5
# How often the log is read: each wait ends up to this much after what it waits for.
POLL = 0.02


class Behind(str):
    """The last of a step's texts: a text of the window left behind. Orca may say it on the way,
    but the step's other texts must all follow the last time it does: Orca must not leave the
    user there."""


class Slayers(str):
    """A text of the Slayer window's, where its words may be translated otherwise than the main
    window's ("Exit" closes the window there)."""


# The road: what the user does, the keys pressed (X keysyms, in order) and what Orca must say,
# each text a part of one utterance, in this order.
ROAD = [
    ("start", "", ["Kestrine frame", "Choose Game Type", "Slayer button"]),
    ("open Slayer", "space", ["Slayer frame", "Enter Information", "Player Score text"]),
    ("type the player score", "2 0 Tab", ["Max Score text"]),
    ("type the max score", "2 5 Tab", ["Kills text"]),
    ("type the kills", "2 2 Tab", ["Deaths text"]),
    ("type the deaths", "3 Tab", ["Rank Me button"]),
    ("Rank Me", "space", ["Your rank", "Your rank is: Level 6 Capt. Keys", "OK button"]),
    # Back from a message box Orca 48 names the window's title only now and then, as the window's
    # activation and the focus reach it in either order; the window's heading tells where it is.
    ("OK", "space", ["Enter Information", "Rank Me button"]),
    ("back to Deaths", "shift+Tab", ["Deaths text", "3 selected"]),
    ("back to Kills", "shift+Tab", ["Kills text", "22 selected"]),
    ("a bad Kills text", "a b c Tab Tab", ["Rank Me button"]),
    ("Rank Me", "space",
     ["Warning", "Kills must be a number from -32768 to 32767, such as 22 or 12.5.",
      "OK button"]),
    ("OK", "space", ["Enter Information", "Kills text", "abc selected"]),
    ("the menu bar", "alt", ["File"]),
    ("the Help menu", "Right", ["Help"]),
    ("its item", "Down", ["Running Slayer Rating"]),
    ("Running Slayer Rating", "Return",
     ["Information",
      "Type in the scores you get after a multiplayer game of Halo in the Post Game Carnage "
      "Report.",
      "OK button"]),
    ("OK", "space", ["Enter Information", "Kills text"]),
    ("to Exit", "Tab Tab Tab", [Slayers("Exit button")]),
    ("Exit", "space", ["Kestrine frame", "Choose Game Type", "Slayer button"]),
    ("the menu bar", "alt", ["File"]),
    ("the Game Types menu", "Right", ["Game Types"]),
    ("Slayer", "Down", ["Slayer"]),
    ("Capture The Flag", "Down", ["Capture The Flag", "grayed"]),
    ("Oddball", "Down", ["Oddball", "grayed"]),
    ("King of the Hill", "Down", ["King of the Hill", "grayed"]),
    ("Race", "Down", ["Race", "grayed"]),
    ("leave the menu", "Escape Escape", ["Slayer button"]),
    ("the Help menu", "alt Right Right", ["Help"]),
    ("About", "Down", ["About"]),
    # The menu, closing, hands the main window's button the focus just before About comes; Orca
    # may name the main window on the way, but must end in About.
    ("open About", "Return",
     ["About Kestrine",
      "This program is used to rate people in Halo, these ratings are not to be used in any "
      "official game. It is made for fun and is not connected with Bungie or any official "
      "ranking. It comes with no warranty of any kind.", "Created by: its authors",
      "Contact: not given", "Halo was made by Bungie; Microsoft owns it.",
      Behind("Choose Game Type")]),
    ("close About", "Escape", ["Kestrine frame", "Choose Game Type", "Slayer button"]),
    ("to Exit", "Tab", ["Exit button"]),
]
# The last key: Exit ends the program.
LAST_KEY = "space"

SPEECHD_CONF = """\
LogLevel 3
LogDir "{home}/speech-logs"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "utterance-log" "sd_generic" "utterance-log.conf"
DefaultModule "utterance-log"
{languages}"""
SPEECHD_LANGUAGE = 'LanguageDefaultModule "{0}" "utterance-log"\n'

# One line of the log per utterance: the generic module runs the command once a chunk, and a
# chunk ends only at a delimiter followed by a space, so the one given never occurs in speech.
MODULE_CONF = """\
GenericExecuteSynth "{{ printf '%s' '$DATA' | tr '\\\\n' ' '; echo; }} >>{log}"
GenericMaxChunkLength 100000
GenericDelimiters "\x1f"
{languages}"""
# Each language Orca may speak in, in UTF-8: a language the module is not told of is passed to it
# in Latin-1, where Arabic and Hebrew letters are lost. Orca 48 under the C locale speaks in the
# locale's "c" (speech-dispatcher 0.12).
MODULE_LANGUAGE = 'GenericLanguage "{0}" "{0}" "utf-8"\nAddVoice "{0}" "MALE1" "log"\n'

# Orca's own defaults, but no sounds, where Orca's versions keep their settings: Orca 43 and 48
# in the user-settings.conf of its settings folder, the rest of which it writes on its first
# start; Orca 50 on in GSettings, at the path of its default profile.
ORCA_SETTINGS = {
    "general": {"enableSound": False},
    "profiles": {"default": {"profile": ["Default", "default"]}},
    "pronunciations": {},
    "keybindings": {},
}
ORCA_GSETTINGS = [
    ("org.gnome.Orca.Sound", "/org/gnome/orca/default/sound/", "enabled", GLib.Variant("b", False)),
]


def write_orca_settings(env):
    """Gives Orca its settings in the session's own folders; returns the environment that has
    Orca find them. The GSettings go into GLib's keyfile backend, which keeps them in
    XDG_CONFIG_HOME: the session's memory backend would give Orca only their defaults."""
    prefs = os.path.join(env["XDG_DATA_HOME"], "orca")
    os.makedirs(prefs, exist_ok=True)
    with open(os.path.join(prefs, "user-settings.conf"), "w") as settings:
        json.dump(ORCA_SETTINGS, settings)

    keyfile = os.path.join(env["XDG_CONFIG_HOME"], "glib-2.0", "settings", "keyfile")
    backend = Gio.keyfile_settings_backend_new(keyfile, "/", None)
    schemas = Gio.SettingsSchemaSource.get_default()
    for schema_id, path, key, value in ORCA_GSETTINGS:
        schema = schemas.lookup(schema_id, True) if schemas else None
        if schema is None:
            continue
        # A key that Orca renamed or retyped would leave Orca at its default unnoticed.
        if not schema.has_key(key) or not value.is_of_type(schema.get_key(key).get_value_type()):
            raise AssertionError(f"Orca's {schema_id} has no key {key!r} of type "
                                 f"{value.get_type_string()} any more")
        Gio.Settings.new_full(schema, backend, path).set_value(key, value)
    Gio.Settings.sync()
    return dict(env, GSETTINGS_BACKEND="keyfile")


def orca_version():
    """The major version that `orca --version` gives."""
    said = subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout
    number = re.search(r"\b(\d+)\.\d+", said)
    if not number:
        raise AssertionError(f"orca --version gave no version: {said!r}")
    return int(number.group(1))


class Listener:
    """The utterances in the speech log, as they come."""

    def __init__(self, log):
        self.log = log
        # Orca's process, once started: where it has ended, a wait for its words ends too.
        self.speaker = None
        self.heard = []
        self.longest_pause = 0.0
        self._offset = 0
        self._last = time.monotonic()

    def silence(self):
        return min(QUIET_MAX, max(SILENCE_MIN, 2 * self.longest_pause))

    def settle(self):
        return min(QUIET_MAX, max(SETTLE_MIN, self.longest_pause))

    def poll(self):
        try:
            with open(self.log, "rb") as stream:
                stream.seek(self._offset)
                data = stream.read()
        except FileNotFoundError:
            return
        complete = data[: data.rfind(b"\n") + 1]
        self._offset += len(complete)
        lines = complete.decode("utf-8", "replace").splitlines()
        if lines:
            self.heard.extend(line.strip() for line in lines)
            self._last = time.monotonic()

    def listen(self, since, expected, quiet, pressed=0.0, what=""):
        """Waits until the utterances from index `since` on hold `expected` in order and then
        `quiet()` seconds pass with none, counted from the last utterance or from the key
        `pressed` then, whichever is later; or until the deadline. Returns those utterances, when
        the last expected one came (None if it did not) and the longest pause before it since
        the key (which also lengthens the silences from then on). Ends early, without them,
        where Orca has ended and has fallen silent."""
        start = time.monotonic()
        end = start + DEADLINE
        progress = start + PROGRESS
        heard_at = None
        previous = pressed or None
        pause = 0.0
        while True:
            count = len(self.heard)
            self.poll()
            now = time.monotonic()
            if heard_at is None and len(self.heard) > count:
                if previous is not None:
                    pause = max(pause, self._last - previous)
                previous = self._last
            if heard_at is None:
                # Where Orca went back to the window left behind, it has said the rest all the same.
                lost = missing(self.heard[since:], expected)
                if lost is None or isinstance(lost, Behind):
                    heard_at = self._last if expected else now
                    if expected and pressed:
                        self.longest_pause = max(self.longest_pause, pause)
            if heard_at is not None and now - max(self._last, pressed) >= quiet():
                break
            if now >= end:
                break
            if (heard_at is None and self.speaker is not None and self.speaker.poll() is not None
                    and now - self._last >= quiet()):
                break
            if now >= progress:
                waiting = "for silence" if heard_at is not None else f"for {lost!r}"
                print(f"orca_road: {what}: still waiting {waiting} after {now - start:.0f} s")
                progress += PROGRESS
            time.sleep(POLL)
        return self.heard[since:], heard_at, pause


# Role names that Orca's versions word differently, in the words of the newest: Orca 43 says
# "push button", Orca 48 "button". The user hears the same role either way.
ROLE_WORDING = [("push button", "button")]

# Orca 51 names the main window, and a window that it comes back to, by the title alone, where
# Orca 43 and 48 add "frame"; a newly opened one it still names with its role. The user hears the
# title either way. Orca's own change: Orca 48 says "frame" for the program built with Qt 6.11,
# and Orca 51 leaves it out for the one built with Qt 6.8.
TITLE_ALONE_SINCE = 51
WINDOW_ROLE = " frame"
WINDOW_TITLES = {text[: -len(WINDOW_ROLE)] for _, _, texts in ROAD for text in texts
                 if text.endswith(WINDOW_ROLE)}

# Set from `orca --version` at the start.
orca_major = 0


# Marks of text direction, which Orca may pass on or leave out, and the no-break spaces that hold
# a number to its word, which it may pass on as spaces: neither is heard.
UNHEARD = {0x2066: None, 0x2067: None, 0x2068: None, 0x2069: None, 0x200E: None, 0x200F: None,
           0x00A0: " "}


def in_common_words(utterance):
    utterance = utterance.translate(UNHEARD)
    for older, newer in ROLE_WORDING:
        utterance = utterance.replace(older, newer)
    if orca_major >= TITLE_ALONE_SINCE and utterance in WINDOW_TITLES:
        utterance += WINDOW_ROLE
    return utterance


def missing(utterances, expected):
    """The first expected text not said, in order, each within one utterance, or the Behind one
    where the others do not all follow its last utterance; None if all was as expected."""
    utterances = [in_common_words(utterance) for utterance in utterances]
    position = 0
    for index, text in enumerate(expected):
        if isinstance(text, Behind):
            said = [at for at, utterance in enumerate(utterances) if text in utterance]
            if said and missing(utterances[said[-1] + 1:], expected[:index]):
                return text
            continue
        while position < len(utterances) and text not in utterances[position]:
            position += 1
        if position == len(utterances):
            return text
    return None


class Translation:
    """The program's texts in another language: its own translation source, and Qt's for the
    texts that Qt gives (the message box's OK)."""

    def __init__(self, ts_file, language):
        self.texts = {}
        for context, source, translation in self.messages(ts_file):
            self.texts.setdefault(context, {})[source] = translation
        qt_texts = os.path.join(subprocess.run(
            ["qtpaths6", "--query", "QT_INSTALL_TRANSLATIONS"], capture_output=True,
            text=True).stdout.strip() or "/usr/share/qt6/translations", f"qtbase_{language}.qm")
        if os.path.exists(qt_texts):
            with tempfile.TemporaryDirectory() as folder:
                converted = os.path.join(folder, "qtbase.ts")
                subprocess.run([self.lconvert(), "-i", qt_texts, "-o", converted], check=True)
                for context, source, translation in self.messages(converted):
                    if context == "QPlatformTheme" and source == "OK":
                        self.texts.setdefault("", {})[source] = translation
        self.right_to_left = language.split("_")[0] in ("ar", "he", "fa", "ur")

    @staticmethod
    def lconvert():
        tools = subprocess.run(["qtpaths6", "--query", "QT_HOST_LIBEXECS"], capture_output=True,
                               text=True).stdout.strip() or "/usr/lib/qt6/libexec"
        for candidate in (os.path.join(tools, "lconvert"), "/usr/lib/qt6/bin/lconvert"):
            if os.path.exists(candidate):
                return candidate
        return "lconvert"

    @staticmethod
    def messages(ts_file):
        for context, source, translation in translationsource.messages(ts_file):
            yield context, source.translate(UNHEARD), translation.translate(UNHEARD)

    def of(self, text):
        """The text with each of the program's phrases in it translated, the longest first and
        each once; Orca's own words stay."""
        windows = ["FrmSlayer"] if isinstance(text, Slayers) else []
        phrases = {}
        # The main window's words where the windows word a text differently, unless the text is
        # the Slayer window's.
        for context in ["", "frmabout", "TitleBar", "FrmSlayer", "FrmMain"] + windows:
            phrases.update(self.texts.get(context, {}))
        # A phrase with an argument ("%1 must be a number ...", "Created by: %1") takes any text
        # there, to the end of the text where the argument ends the phrase.
        patterns = sorted(phrases, key=len, reverse=True)
        alternatives = "|".join(
            "(" + "(?:.+?)".join(re.escape(part) for part in phrase.split("%1"))
            + ("(?:.+)" if phrase.endswith("%1") else "") + ")"
            for phrase in patterns)

        def translate(match):
            phrase = patterns[match.lastindex - 1]
            if "%1" not in phrase:
                return phrases[phrase]
            before, after = phrase.split("%1")
            argument = match.group(0)[len(before):len(match.group(0)) - len(after)]
            return phrases[phrase].replace("%1", self.of(argument))

        translated = re.sub(alternatives, translate, text)
        return type(text)(translated) if isinstance(text, (Behind, Slayers)) else translated

    def keys(self, keys):
        """Left and Right go the other way along a menu bar read from the right."""
        if not self.right_to_left:
            return keys
        swapped = {"Left": "Right", "Right": "Left"}
        return " ".join(swapped.get(key, key) for key in keys.split())

    def road(self, road):
        return [(step, self.keys(keys), [self.of(text) for text in texts])
                for step, keys, texts in road]


def press(key):
    """Presses and releases the key; returns the time by which the X server had it."""
    subprocess.run(["xdotool", "key", key], check=True)
    return time.monotonic()


def wait_for_socket(path, process):
    start = time.monotonic()
    progress = start + PROGRESS
    while time.monotonic() < start + DEADLINE and process.poll() is None:
        if os.path.exists(path):
            return
        if time.monotonic() >= progress:
            print(f"orca_road: still waiting for speech-dispatcher's socket after "
                  f"{time.monotonic() - start:.0f} s")
            progress += PROGRESS
        time.sleep(POLL)
    raise AssertionError(f"speech-dispatcher did not open {path}")


def wait_for_exit(program):
    """The program's exit code, or None if it has not ended by the deadline."""
    start = time.monotonic()
    while time.monotonic() < start + DEADLINE:
        try:
            return program.wait(timeout=PROGRESS)
        except subprocess.TimeoutExpired:
            print(f"orca_road: Exit: still waiting for the program to end after "
                  f"{time.monotonic() - start:.0f} s")
    return None


def main():
    # Each step shows up in CTest's output as it ends, even when CTest ends the run.
    sys.stdout.reconfigure(line_buffering=True)
    program, home = sys.argv[1], sys.argv[2]
    global orca_major, WINDOW_TITLES
    orca_major = orca_version()
    road = ROAD
    program_env = {}
    languages = ["en", "c"]
    if len(sys.argv) > 3:
        language, ts_file = sys.argv[3], sys.argv[4]
        languages.append(language.split("_")[0])
        road = Translation(ts_file, language).road(ROAD)
        WINDOW_TITLES = {text[: -len(WINDOW_ROLE)] for _, _, texts in road for text in texts
                         if text.endswith(WINDOW_ROLE)}
        program_env = {"LANGUAGE": language}
    log = os.path.join(home, "spoken.log")
    speech = os.path.join(home, "speech")
    os.makedirs(os.path.join(speech, "modules"))
    os.makedirs(os.path.join(home, "speech-logs"))
    with open(os.path.join(speech, "speechd.conf"), "w") as conf:
        conf.write(SPEECHD_CONF.format(
            home=home, languages="".join(SPEECHD_LANGUAGE.format(code) for code in languages)))
    with open(os.path.join(speech, "modules", "utterance-log.conf"), "w") as conf:
        conf.write(MODULE_CONF.format(
            log=log, languages="".join(MODULE_LANGUAGE.format(code) for code in languages)))

    socket = os.path.join(home, "speechd.sock")
    env = dict(os.environ, SPEECHD_ADDRESS=f"unix_socket:{socket}")
    started = []
    failures = []
    began = time.monotonic()
    try:
        server = subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", speech,
             "--module-dir", "/usr/lib/speech-dispatcher-modules",
             "--communication-method", "unix_socket", "--socket-path", socket,
             "--pid-file", os.path.join(home, "speechd.pid")],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        started.append(("speech-dispatcher", server))
        wait_for_socket(socket, server)

        listener = Listener(log)
        orca_log = open(os.path.join(home, "orca.log"), "w")
        orca = subprocess.Popen(["orca"], env=write_orca_settings(env), stdout=orca_log,
                                stderr=subprocess.STDOUT)
        started.append(("Orca", orca))
        listener.speaker = orca
        print(f"orca_road: speech-dispatcher listening after {time.monotonic() - began:.1f} s")
        # Orca says it before it looks for an active window and starts taking events; the
        # silence after it lets Orca get there before the program's window comes.
        said, _, _ = listener.listen(0, ["Screen reader on"], listener.settle, what="Orca's start")
        if missing(said, ["Screen reader on"]):
            orca_log.flush()
            with open(os.path.join(home, "orca.log")) as output:
                raise AssertionError(f"Orca did not start; it said {said}:\n{output.read()}")
        print(f"orca_road: Orca {orca_major} speaking after {time.monotonic() - began:.1f} s")

        app = subprocess.Popen([program], env=dict(env, **program_env))
        started.append(("the program", app))
        # The program's start is no key press: Orca's pauses count from its first words.
        pressed = 0.0
        launched = time.monotonic()
        for number, (step, keys, expected) in enumerate(road, 1):
            name = f"step {number}/{len(road)} {step!r}"
            since = len(listener.heard)
            step_began = time.monotonic()
            for index, key in enumerate(keys.split()):
                if index:
                    listener.listen(len(listener.heard), (), listener.silence, pressed, name)
                pressed = press(key)
            said, heard_at, pause = listener.listen(since, expected, listener.settle, pressed, name)
            lost = missing(said, expected)
            fault = "went back to" if isinstance(lost, Behind) else "never heard"
            if lost:
                print(f"orca_road: {name} [{keys}] {fault.upper()}: {lost!r}")
            else:
                answer = heard_at - (pressed or launched)
                print(f"orca_road: {name} [{keys}] heard in {answer:.2f} s, pausing up to "
                      f"{pause:.2f} s (step {time.monotonic() - step_began:.2f} s)")
            for utterance in said:
                print(f"    {utterance}")
            if lost:
                failures.append(f"{step} [{keys}]: {fault} {lost!r}")
            if lost and not said:
                # Orca has gone silent; the steps after this one would only wait out their
                # deadlines. What Orca itself printed tells why.
                orca_log.flush()
                with open(os.path.join(home, "orca.log")) as output:
                    failures.append("Orca fell silent; the road stops here. Orca printed:\n"
                                    + "".join(output.readlines()[-40:]))
                break
        else:
            press(LAST_KEY)
            code = wait_for_exit(app)
            if code is None:
                failures.append("Exit: the program did not end")
            else:
                print(f"orca_road: the program ended after {time.monotonic() - began:.1f} s; "
                      f"Orca paused up to {listener.longest_pause:.2f} s in an answer")
                if code != 0:
                    failures.append(f"Exit: the program ended with exit code {code}")
    finally:
        for who, process in reversed(started):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=PROGRESS)
                except subprocess.TimeoutExpired:
                    print(f"orca_road: {who} did not end in {PROGRESS} s; killing it")
                    process.kill()
                    process.wait()

    if failures:
        print("\n".join(["where Orca did not say what it should:"] + failures))
        sys.exit(1)
    print("Orca said every step of the road")


if __name__ == "__main__":
    main()
