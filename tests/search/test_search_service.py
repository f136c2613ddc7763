# SPDX-License-Identifier: GPL-3.0-or-later
"""The search service as the desktops meet it: installed into a prefix, started by a private
session bus when first asked, called through gdbus on GNOME Shell's and KRunner's interfaces,
copying to the clipboard of a private X server and opening the real window.

  test_search_service.py InstallTest|BusTest
The environment names the build (QUANTORA_BUILD_DIR) and the window (QUANTORA_WINDOW_PROGRAM).
"""

import ast
import configparser
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from quantora_e2e import XServer, wait_until  # noqa: E402

BUILD = os.environ.get("QUANTORA_BUILD_DIR", "")
WINDOW = os.environ.get("QUANTORA_WINDOW_PROGRAM", "")
BUS_NAME = "org.quantora.Quantora.SearchProvider"
SHELL_PATH = "/org/quantora/Quantora/SearchProvider"
SHELL = "org.gnome.Shell.SearchProvider2"
RUNNER_PATH = "/org/quantora/Quantora/Runner"
RUNNER = "org.kde.krunner1"
TIMEOUT = 10


def install(prefix, destdir=None):
    env = dict(os.environ)
    if destdir:
        env["DESTDIR"] = destdir
    subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], env=env, check=True,
                   stdout=subprocess.DEVNULL, timeout=120)


def read_ini(path):
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    with open(path, encoding="utf-8") as file:
        parser.read_file(file)
    return parser


def gvariant(text):
    """The Python value of gdbus's text of a reply: type marks and variant brackets dropped."""
    text = re.sub(r"@[a-z{}()]+ ", "", text.strip())
    text = re.sub(r"<('(?:[^'\\]|\\.)*'|[0-9.]+|true|false)>", r"\1", text)
    return ast.literal_eval(text.replace("true", "True").replace("false", "False"))


class InstallTest(unittest.TestCase):
    """The files land where the session bus, GNOME Shell and KRunner look under each prefix
    (GNOME Shell under the system's prefixes only), and name each other rightly."""

    def test_each_prefix(self):
        home = os.path.expanduser("~")
        for prefix in ("/usr", "/usr/local", os.path.join(home, ".local")):
            with self.subTest(prefix=prefix), tempfile.TemporaryDirectory() as destdir:
                install(prefix, destdir)
                root = destdir + prefix
                service = read_ini(os.path.join(
                    root, "share/dbus-1/services", BUS_NAME + ".service"))["D-BUS Service"]
                self.assertEqual(service["Name"], BUS_NAME)
                self.assertEqual(service["Exec"], prefix + "/libexec/quantora/quantora-search-provider")
                self.assertTrue(os.access(destdir + service["Exec"], os.X_OK))
                self.assertTrue(os.access(
                    os.path.join(root, "libexec/quantora/quantora-clipboard"), os.X_OK))

                shell = read_ini(os.path.join(
                    root, "share/gnome-shell/search-providers",
                    "org.quantora.Quantora.search-provider.ini"))["Shell Search Provider"]
                self.assertEqual(shell["BusName"], BUS_NAME)
                self.assertEqual(shell["ObjectPath"], SHELL_PATH)
                self.assertEqual(shell["Version"], "2")
                # GNOME Shell shows a provider only for an installed application.
                self.assertTrue(os.path.isfile(os.path.join(
                    root, "share/applications", shell["DesktopId"])))

                runner = read_ini(os.path.join(
                    root, "share/krunner/dbusplugins",
                    BUS_NAME + ".desktop"))["Desktop Entry"]
                self.assertEqual(runner["X-Plasma-API"], "DBus")
                self.assertEqual(runner["X-Plasma-DBusRunner-Service"], BUS_NAME)
                self.assertEqual(runner["X-Plasma-DBusRunner-Path"], RUNNER_PATH)


class BusTest(unittest.TestCase):
    """Both interfaces on a private session bus that starts the installed service itself."""

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="quantora-search-")
        cls.prefix = os.path.join(cls.folder, "prefix")
        install(cls.prefix)
        cls.server = XServer()
        home = os.path.join(cls.folder, "home")
        runtime = os.path.join(cls.folder, "runtime")
        for path in (home, runtime):
            os.makedirs(path, mode=0o700)
        cls.settings = os.path.join(cls.folder, "quantora.ini")
        # The window's settings: fixed with thousands separators, two decimals.
        cls.settings_text = "[Quantora]\nIniVersion=2\nViewType=4\nPrecision=2\n"
        with open(cls.settings, "w", encoding="utf-8") as file:
            file.write(cls.settings_text)
        cls.env = dict(cls.server.env, HOME=home, XDG_RUNTIME_DIR=runtime,
                       XDG_CONFIG_HOME=os.path.join(home, ".config"),
                       XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                       XDG_DATA_DIRS=os.path.join(cls.prefix, "share"),
                       LC_ALL="C.UTF-8", QT_QPA_PLATFORM="xcb",
                       QUANTORA_SETTINGS_FILE=cls.settings,
                       QUANTORA_WINDOW_PROGRAM=WINDOW,
                       QUANTORA_INSTANCE_KEY="quantora-search-" + os.path.basename(cls.folder))
        cls.env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        # The bus passes its environment on to the services it starts.
        cls.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"],
                                   env=cls.env, stdout=subprocess.PIPE, text=True)
        cls.env["DBUS_SESSION_BUS_ADDRESS"] = cls.bus.stdout.readline().strip()

    @classmethod
    def tearDownClass(cls):
        cls.bus.terminate()
        cls.bus.wait(timeout=TIMEOUT)
        cls.server.stop()
        shutil.rmtree(cls.folder, ignore_errors=True)

    def call(self, path, method, *arguments, check=True):
        result = subprocess.run(
            ["gdbus", "call", "--session", "--dest", BUS_NAME, "--object-path", path,
             "--method", method, *arguments],
            env=self.env, capture_output=True, text=True, timeout=TIMEOUT)
        if check:
            self.assertEqual(result.returncode, 0, result.stderr)
            return gvariant(result.stdout)
        return result

    def shell(self, method, *arguments):
        return self.call(SHELL_PATH, SHELL + "." + method, *arguments)

    def runner(self, method, *arguments):
        return self.call(RUNNER_PATH, RUNNER + "." + method, *arguments)

    def cli(self, *arguments):
        return subprocess.run(
            [os.path.join(self.prefix, "bin", "quantora-cli"), "--settings", self.settings,
             *arguments], env=self.env, capture_output=True, text=True, check=True,
            timeout=TIMEOUT).stdout.strip()

    def clipboard(self):
        result = self.server.run(["xclip", "-selection", "clipboard", "-o"], check=False)
        return result.stdout if result.returncode == 0 else ""

    def test_shell_results_and_metas(self):
        (ids,) = self.shell("GetInitialResultSet", "['6000', 'mph', 'in', 'km/h']")
        self.assertEqual(ids, ["Speed\tmile/hour\tkilometer/hour\t6000"])
        (metas,) = self.shell("GetResultMetas", str(ids + ["not ours"]))
        # The text the window shows in the settings file's format, which the command line
        # prints too.
        text = self.cli("6000", "mph", "km/h")
        self.assertEqual(text, "9,656.06")
        self.assertEqual(metas, [{"id": ids[0], "name": f"6000 mile/hour = {text} kilometer/hour",
                                  "description": "Speed", "gicon": "org.quantora.Quantora",
                                  "clipboardText": text}])
        (narrowed,) = self.shell("GetSubsearchResultSet", str(ids), "['100', '°F']")
        self.assertEqual(narrowed, ["Temperature\tFahrenheit\tCelsius\t100",
                                    "Temperature\tFahrenheit\tKelvin\t100"])
        with open(self.settings, encoding="utf-8") as file:
            self.assertEqual(file.read(), self.settings_text)

    def test_runner_matches_and_actions(self):
        (matches,) = self.runner("Match", "5 ft")
        self.assertEqual(len(matches), 5)
        self.assertEqual(matches[0], ("Length\tfoot\tmeter\t5", "5 foot = 1.52 meter",
                                      "org.quantora.Quantora", 100, 1.0, {"subtext": "Length"}))
        self.assertEqual(self.runner("Actions"),
                         ([("open", "Open in Quantora", "org.quantora.Quantora")],))

    def test_noise_finds_nothing(self):
        for terms in ("[]", "['60']", "['hello']", "['17', 'Dec']", "['2026-12-17']",
                      "['mph', 'km/h']"):
            self.assertEqual(self.shell("GetInitialResultSet", terms), ([],), terms)
        for query in ("", "hello world", "60", "12:30 pm"):
            self.assertEqual(self.runner("Match", query), ([],), query)

    def test_malformed_and_huge_questions_are_answered_safely(self):
        wrong = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=" + BUS_NAME, SHELL_PATH,
             SHELL + ".GetInitialResultSet", "string:60 mph km/h"],
            env=self.env, capture_output=True, text=True, timeout=TIMEOUT)
        self.assertNotEqual(wrong.returncode, 0)
        self.assertIn("org.freedesktop.DBus.Error.InvalidArgs", wrong.stderr)
        unknown = self.call(SHELL_PATH, SHELL + ".NoSuchMethod", check=False)
        self.assertNotEqual(unknown.returncode, 0)
        started = time.monotonic()
        self.assertEqual(self.runner("Match", "5 ft " + "x" * 100000), ([],))
        many = "[" + ", ".join(["'5'"] * 5000) + "]"
        self.assertEqual(self.shell("GetInitialResultSet", many), ([],))
        (metas,) = self.shell("GetResultMetas", "['" + "\\t" * 5000 + "', 'a\\tb\\tc\\td']")
        self.assertEqual(metas, [])
        self.assertLess(time.monotonic() - started, TIMEOUT)
        # Still there, and still right.
        self.assertEqual(len(self.runner("Match", "60 mph km/h")[0]), 1)

    def test_activation_copies_the_result(self):
        (ids,) = self.shell("GetInitialResultSet", "['100', '°F', 'C']")
        self.shell("ActivateResult", ids[0], "['100', '°F', 'C']", "0")
        self.assertEqual(wait_until(lambda: self.clipboard() == "37.78", TIMEOUT), True)
        (matches,) = self.runner("Match", "5 in in cm")
        self.runner("Run", matches[0][0], "")
        self.assertEqual(wait_until(lambda: self.clipboard() == "12.70", TIMEOUT), True)

    def test_launch_search_opens_the_window_on_the_conversion(self):
        self.shell("LaunchSearch", "['6000', 'mph', 'km/h']", "0")
        window = self.window()
        # A second conversion goes to the running window through its wake.
        (matches,) = self.runner("Match", "5 ft to in")
        self.runner("Run", matches[0][0], "open")
        time.sleep(1)
        self.assertEqual(self.window(), window)
        pid = int(self.server.run(["xdotool", "getwindowpid", window]).stdout)
        # The service ignores SIGCHLD for itself; the window must not inherit that.
        with open(f"/proc/{pid}/status", encoding="ascii") as status:
            ignored = next(int(line.split()[1], 16) for line in status
                           if line.startswith("SigIgn:"))
        self.assertFalse(ignored & (1 << (signal.SIGCHLD - 1)))
        os.kill(pid, signal.SIGTERM)
        self.assertTrue(wait_until(lambda: not os.path.exists(f"/proc/{pid}"), TIMEOUT))
        saved = read_ini(self.settings)
        self.assertEqual(dict(saved["Speed"]).get("Value"), "6000")
        self.assertEqual(saved["Length"]["Value"], "5")
        self.assertEqual(saved["Length"]["Left"], "foot")
        self.assertEqual(saved["Length"]["Right"], "inch")
        with open(self.settings, "w", encoding="utf-8") as file:
            file.write(self.settings_text)

    def window(self):
        found = wait_until(lambda: self.server.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^Quantora$"],
            check=False).stdout.split(), TIMEOUT)
        self.assertEqual(len(found), 1, "one Quantora window")
        return found[0]


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[1:], verbosity=2)
