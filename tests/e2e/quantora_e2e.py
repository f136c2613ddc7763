# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the Quantora window as a user does, from outside, on a private X server.

Each test class gets its own Xvfb display (chosen by Xvfb through -displayfd) with openbox as its
window manager; each test starts the program with its own temporary HOME, XDG folders, settings
file and single-instance key. Input goes in only as real key and mouse events (xdotool); results
come back through the clipboard (xclip), screenshots (ImageMagick) and the settings file the
program writes when it ends. See README.md beside this file for how to add a scenario.
"""

import configparser
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import uuid

PROGRAM = os.environ.get("QUANTORA_E2E_PROGRAM", "")
ARTIFACTS = os.environ.get(
    "QUANTORA_E2E_ARTIFACTS", os.path.join(tempfile.gettempdir(), "quantora-e2e"))
TIMEOUT = 10.0  # seconds for anything the program should do at once
COPY_TIMEOUT = 5.0  # seconds a step has to put something on the clipboard
MARKER = "(clipboard before the step)"
# How long a step that must copy nothing is watched: the program copies while it handles the key,
# and the copies these scenarios wait for land within a few tens of milliseconds of it, so a copy
# that should not happen would show well inside a second.
NOTHING_COPIED_WAIT = 1.0


def settings_text(sections):
    """An INI text from {section: {key: value}}, for a settings file a scenario starts with.
    It carries the file version the program writes, without which the program reads no
    conversion memory and no custom units."""
    sections = dict(sections)
    sections["Quantora"] = {"IniVersion": 2, **sections.get("Quantora", {})}
    lines = []
    for section, keys in sections.items():
        lines.append(f"[{section}]")
        lines.extend(f"{key}={value}" for key, value in keys.items())
        lines.append("")
    return "\n".join(lines)


def wait_until(condition, timeout=TIMEOUT, interval=0.02):
    """Polls condition() until it returns something true; returns the last value."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value or time.monotonic() > deadline:
            return value
        time.sleep(interval)


class XServer:
    """A private Xvfb display with openbox running on it."""

    def __init__(self, width=1280, height=1024):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as display_number:
            number = display_number.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number
        self.env = dict(os.environ, DISPLAY=self.display)
        self.wm_home = tempfile.mkdtemp(prefix="quantora-e2e-wm-")
        wm_env = dict(self.env, HOME=self.wm_home, XDG_CONFIG_HOME=self.wm_home)
        self.openbox = subprocess.Popen(
            ["openbox", "--sm-disable"], env=wm_env,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not wait_until(self._wm_ready):
            raise RuntimeError("openbox did not start")

    def _wm_ready(self):
        result = self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False)
        return "window id" in result.stdout

    def run(self, command, check=True, input_text=None):
        return subprocess.run(command, env=self.env, capture_output=True, text=True,
                              input=input_text, check=check, timeout=TIMEOUT)

    def stop(self):
        for process in (self.openbox, self.xvfb):
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        shutil.rmtree(self.wm_home, ignore_errors=True)


def program_environment(server, folder, language=None):
    """The environment of a run in `folder`: a home, XDG folders and a single-instance key of its
    own, the settings file `folder`/quantora.ini, and the user's UI languages when given."""
    home = os.path.join(folder, "home")
    runtime = os.path.join(folder, "runtime")
    for path in (home, runtime):
        os.makedirs(path, mode=0o700, exist_ok=True)
    env = dict(server.env,
               HOME=home,
               XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local", "share"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"),
               XDG_RUNTIME_DIR=runtime,
               LC_ALL="C.UTF-8",
               QT_QPA_PLATFORM="xcb",
               QUANTORA_SETTINGS_FILE=os.path.join(folder, "quantora.ini"),
               QUANTORA_INSTANCE_KEY="quantora-e2e-" + uuid.uuid4().hex)
    for variable in ("QUANTORA_TESTING", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                     "LANGUAGE"):
        env.pop(variable, None)
    if language is not None:
        env["LANGUAGE"] = language
    return env


class Quantora:
    """One run of the program on an XServer, in its own folder."""

    def __init__(self, server, folder, settings_text=None, language=None, environment=None):
        self.server = server
        self.folder = folder
        self.settings_file = os.path.join(folder, "quantora.ini")
        if settings_text is not None:
            with open(self.settings_file, "w", encoding="utf-8") as settings:
                settings.write(settings_text)
        self.env = program_environment(server, folder, language)
        self.env.update(environment or {})
        self.log_path = os.path.join(folder, "quantora.log")
        self.log = open(self.log_path, "w", encoding="utf-8")
        self.process = subprocess.Popen([PROGRAM], env=self.env, cwd=folder,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        self.window = self._wait_for_window("^Quantora$")
        # The window manager gives a new window the focus, as on a desktop; nothing else does.
        if not wait_until(lambda: self.active_window() == self.window):
            raise AssertionError("the Quantora window never became active")

    def start_again(self):
        """Starts the program once more as this run was started, as a user who forgot that it
        runs; waits for that start to end and returns it (returncode, stdout, stderr)."""
        return subprocess.run([PROGRAM], env=self.env, cwd=self.folder, capture_output=True,
                              text=True, timeout=TIMEOUT)

    # --- windows -------------------------------------------------------------------------------
    def _wait_for_window(self, title):
        found = wait_until(lambda: self.server.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid),
             "--name", title], check=False).stdout.split())
        if not found:
            raise AssertionError(f"no window titled {title!r} appeared")
        return found[0]

    def active_window(self):
        return self.server.run(["xdotool", "getactivewindow"], check=False).stdout.strip()

    def active_title(self):
        return self.server.run(["xdotool", "getactivewindow", "getwindowname"],
                               check=False).stdout.strip()

    def wait_for_active_title(self, title):
        """Waits until a window (a dialog, say) with exactly this title is the active one."""
        if not wait_until(lambda: self.active_title() == title):
            raise AssertionError(
                f"window {title!r} did not become active; active is {self.active_title()!r}")

    def geometry(self, window=None):
        """(x, y, width, height) of a window's inside, in screen pixels."""
        output = self.server.run(["xwininfo", "-id", window or self.window]).stdout
        values = {}
        for line in output.splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                int(values["Width"]), int(values["Height"]))

    def resize(self, width, height):
        """Resizes the window through the window manager, as dragging its border does."""
        self.server.run(["xdotool", "windowsize", "--sync", self.window, str(width),
                         str(height)], check=False)
        time.sleep(0.3)

    # --- input ---------------------------------------------------------------------------------
    def type(self, text):
        """Types text as key strokes into whatever has the focus."""
        self.server.run(["xdotool", "type", "--delay", "15", "--", text])

    def key(self, *keys):
        """Presses and releases each key combination in turn (xdotool names: ctrl+Home, Tab)."""
        if keys:
            self.server.run(["xdotool", "key", "--delay", "30", *keys])

    def click(self, x, y, button=1, repeat=1):
        """Clicks at a point given relative to the window's inside (a negative y is on its
        caption); repeat=2 double-clicks."""
        left, top, _, _ = self.geometry()
        self.server.run(["xdotool", "mousemove", "--sync", str(left + x), str(top + y),
                         "click", "--repeat", str(repeat), str(button)])

    # --- output --------------------------------------------------------------------------------
    def set_clipboard(self, text):
        """Puts text on the clipboard, as another program copying it does."""
        subprocess.run(["xclip", "-selection", "clipboard", "-i"], env=self.server.env,
                       input=text, text=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=True, timeout=TIMEOUT)

    def clear_clipboard(self):
        """Puts a marker on the clipboard, so a step that copies nothing is seen."""
        self.set_clipboard(MARKER)

    def clipboard(self):
        result = self.server.run(["xclip", "-selection", "clipboard", "-o"], check=False)
        return result.stdout if result.returncode == 0 else ""

    def copied(self, *keys, timeout=COPY_TIMEOUT):
        """Presses the keys after clearing the clipboard; returns what they put on it
        (the marker text when they copied nothing within `timeout`)."""
        self.clear_clipboard()
        self.key(*keys)
        text = wait_until(lambda: (lambda c: c if c != MARKER else "")(self.clipboard()),
                          timeout=timeout)
        return text or MARKER

    def menu_copied(self, *keys):
        """Like copied, for a command chosen from a menu: when it copied nothing (a disabled
        command leaves the menu open), Escape closes the menu."""
        text = self.copied(*keys)
        if text == MARKER:
            self.key("Escape")
        return text

    def edit_copy(self):
        """What Edit > Copy, chosen from the menu with the keyboard, puts on the clipboard."""
        return self.menu_copied("alt+e", "c")

    def conversion(self):
        """The line Edit > Copy Conversion puts on the clipboard, chosen from the menu with
        the keyboard: "5 meter = 16.40419948 foot"."""
        return self.menu_copied("alt+e", "o")

    def screenshot(self, name, window=None):
        """Saves a PNG of a window (the main window unless told) and returns its path."""
        os.makedirs(ARTIFACTS, exist_ok=True)
        path = os.path.join(ARTIFACTS, name + ".png")
        self.server.run(["import", "-window", window or self.window, path])
        return path

    def region_pixels(self, x, y, width, height):
        """Raw RGB bytes of a region of the window, to compare what is on the screen."""
        result = subprocess.run(
            ["import", "-window", self.window, "-crop", f"{width}x{height}+{x}+{y}",
             "-depth", "8", "rgb:-"], env=self.server.env, capture_output=True,
            check=True, timeout=TIMEOUT)
        return result.stdout

    def settled_pixels(self, x, y, width, height):
        """The pixels of a region once two looks in a row see the same (a repaint is done)."""
        previous = [self.region_pixels(x, y, width, height)]

        def settled():
            current = self.region_pixels(x, y, width, height)
            same = current == previous[0]
            previous[0] = current
            return same

        wait_until(settled, timeout=3.0, interval=0.2)
        return previous[0]

    def lower_half_pixels(self):
        """Raw RGB bytes of the lower half of the active window: in a dialog such as Locate, its
        list and status line, away from the field being typed into and its blinking cursor."""
        window = self.active_window()
        _, _, width, height = self.geometry(window)
        half = height // 2
        result = subprocess.run(
            ["import", "-window", window, "-crop", f"{width}x{half}+0+{height - half}",
             "-depth", "8", "rgb:-"], env=self.server.env, capture_output=True,
            check=True, timeout=TIMEOUT)
        return result.stdout

    def type_and_wait_for_list(self, text):
        """Types text into a dialog that fills its list on a timer after the last key (Locate
        searches half a second later) and waits until the list has changed."""
        shown = []
        wait_until(lambda: shown.append(self.lower_half_pixels()) or shown[-1:] == shown[-2:-1])
        self.type(text)
        if not wait_until(lambda: self.lower_half_pixels() != shown[-1]):
            raise AssertionError(f"the list did not change after typing {text!r}")

    # --- ending --------------------------------------------------------------------------------
    def close(self):
        """Closes the window through the window manager (Alt+F4) and returns the settings the
        program wrote at exit."""
        self.key("alt+F4")
        try:
            self.process.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            # On a busy machine openbox sometimes takes the key while it still handles the click
            # before it (a double click on the caption, a close button); the window is still
            # there and a second Alt+F4 ends it, as a user would press it again. Said on
            # standard error, so that it is not lost.
            print("Alt+F4 did not reach the window; pressed again", file=sys.stderr)
            self.key("alt+F4")
            try:
                self.process.wait(timeout=2 * TIMEOUT)
            except subprocess.TimeoutExpired:
                raise AssertionError("the program did not end after Alt+F4, twice") from None
        return self.settings()

    def settings(self):
        """The settings file as an INI object (section names as written, keys lower case)."""
        ini = configparser.ConfigParser(interpolation=None, strict=False)
        with open(self.settings_file, encoding="utf-8-sig") as settings:
            ini.read_file(settings)
        return ini

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.log.close()


class Scenario(unittest.TestCase):
    """Base of every scenario: a display per class, a folder and a program run per test."""

    server = None

    @classmethod
    def setUpClass(cls):
        if not PROGRAM or not os.access(PROGRAM, os.X_OK):
            raise RuntimeError(f"QUANTORA_E2E_PROGRAM={PROGRAM!r} names no program to run")
        cls.server = XServer()

    @classmethod
    def tearDownClass(cls):
        if cls.server is not None:
            cls.server.stop()

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="quantora-e2e-")
        self.runs = []

    def start(self, settings_text=None, language=None, environment=None):
        """Starts the program (again) in this test's folder; settings_text, when given, is the
        settings file it finds, as if a user had written it, language the user's UI languages
        (LANGUAGE, "de:en") and environment more variables of the desktop session. A run still
        open from a failed step is ended first, so the new window is the one that gets the
        focus."""
        for earlier in self.runs:
            earlier.kill()
        program = Quantora(self.server, self.folder, settings_text, language, environment)
        self.runs.append(program)
        return program

    def tearDown(self):
        result = self._outcome.result if self._outcome is not None else None
        failed = result is not None and any(
            test is self for test, _ in result.errors + result.failures)
        for program in self.runs:
            if failed and program.process.poll() is None:
                name = self.id().rsplit(".", 2)[-2] + "." + self._testMethodName
                try:
                    print("screenshot:", program.screenshot(name))
                except (subprocess.SubprocessError, OSError):
                    pass
            program.kill()
        if failed:
            for program in self.runs:
                with open(program.log_path, encoding="utf-8", errors="replace") as log:
                    output = log.read().strip()
                if output:
                    print("program output:\n" + output)
        shutil.rmtree(self.folder, ignore_errors=True)


def main():
    unittest.main(verbosity=2)
