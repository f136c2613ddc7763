#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader meets, read through AT-SPI as it reads it, for the window and every
dialog: each window is a frame or a dialog; every control has a name, and controls of one kind
in one window are told apart by what they are named or labelled by; no name carries blanks at
its ends; texts hold none of the marks a text layout keeps for itself, and the help reads powers
of ten as they are written.

The program runs with its own session bus, on which the accessibility bus is started as a
desktop session starts it."""

import importlib.util
import os
import shutil
import subprocess
import sys
import tempfile

# The AT-SPI bindings come with the system's Python.
SYSTEM_PYTHON = "/usr/bin/python3"
if (importlib.util.find_spec("pyatspi") is None and os.path.exists(SYSTEM_PYTHON)
        and os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON)):
    os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON, *sys.argv])

from quantora_e2e import TIMEOUT, Scenario, main, settings_text, wait_until  # noqa: E402

START = settings_text({
    "Quantora": {"ActiveCategory": "Pressure"},
    "Pressure": {"Value": "1", "Left": "bar", "Right": "pascal"},
})

# Marks a text layout keeps for itself (frames, objects), never meant to be read.
LAYOUT_MARKS = ("\ufdd0", "\ufdd1", "\ufffc")

# (window title, keys that open it from the window before, pages it shows with ctrl+Tab)
DIALOGS = [
    ("Preferences", ["alt+a", "p"], 4),
    ("Locate Unit", ["ctrl+u"], 1),
    ("Locate Category", ["alt+a", "c"], 1),
    ("Custom Units", ["alt+c", "u"], 1),
    ("Custom Categories", ["alt+c", "c"], 1),
    ("About", ["alt+h", "a"], 1),
]
# (window title, keys that open it from the dialog before it, which stays open below)
INNER_DIALOGS = [
    ("Custom Units", ("Add Custom Unit", ["alt+a"])),
    ("Custom Categories", ("Add Custom Category", ["alt+a"])),
]


class AccessibilityTree(Scenario):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.bus_home = tempfile.mkdtemp(prefix="quantora-e2e-bus-")
        env = dict(cls.server.env, HOME=cls.bus_home, XDG_RUNTIME_DIR=cls.bus_home)
        cls.bus = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1"], env=env,
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        address = cls.bus.stdout.readline().strip()
        if not address:
            raise RuntimeError("dbus-daemon did not start")
        env["DBUS_SESSION_BUS_ADDRESS"] = address
        # A desktop session starts the accessibility bus at login; programs then find it.
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                        "/org/a11y/bus", "org.a11y.Bus.GetAddress"], env=env, check=True,
                       capture_output=True, timeout=TIMEOUT)
        os.environ.update(DBUS_SESSION_BUS_ADDRESS=address, DISPLAY=cls.server.display)
        import pyatspi
        cls.atspi = pyatspi
        cls.environment = {"DBUS_SESSION_BUS_ADDRESS": address,
                           "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}

    @classmethod
    def tearDownClass(cls):
        cls.bus.terminate()
        cls.bus.wait(timeout=TIMEOUT)
        cls.bus.stdout.close()
        shutil.rmtree(cls.bus_home, ignore_errors=True)
        super().tearDownClass()

    # --- reading the tree ----------------------------------------------------------------------
    def application(self, quantora):
        def found():
            for app in self.atspi.Registry.getDesktop(0):
                if app is not None and app.get_process_id() == quantora.process.pid:
                    return app
            return None
        app = wait_until(found)
        self.assertIsNotNone(app, "the program never reached the accessibility bus")
        return app

    def window(self, app, title):
        def found():
            for window in app:
                if (window is not None and window.name == title
                        and window.getState().contains(self.atspi.STATE_SHOWING)):
                    return window
            return None
        window = wait_until(found)
        self.assertIsNotNone(window, f"no window {title!r} in the accessibility tree")
        return window

    def shown(self, node):
        """The node and its shown descendants; the items of lists and boxes are left out."""
        atspi = self.atspi
        if node is None or not node.getState().contains(atspi.STATE_SHOWING):
            return
        yield node
        if node.getRole() in (atspi.ROLE_LIST, atspi.ROLE_TREE, atspi.ROLE_TREE_TABLE,
                              atspi.ROLE_TABLE, atspi.ROLE_COMBO_BOX, atspi.ROLE_MENU_BAR):
            return
        for child in node:
            yield from self.shown(child)

    def told_as(self, node):
        """What a screen reader says a control is: the labels it is labelled by, and its name."""
        labels = [relation.getTarget(k).name for relation in node.getRelationSet()
                  if relation.getRelationType() == self.atspi.RELATION_LABELLED_BY
                  for k in range(relation.getNTargets())]
        return " ".join(text for text in [*labels, node.name] if text.strip())

    def problems(self, window):
        atspi = self.atspi
        controls = {atspi.ROLE_PUSH_BUTTON, atspi.ROLE_CHECK_BOX, atspi.ROLE_RADIO_BUTTON,
                    atspi.ROLE_COMBO_BOX, atspi.ROLE_TEXT, atspi.ROLE_ENTRY,
                    atspi.ROLE_SPIN_BUTTON, atspi.ROLE_TREE, atspi.ROLE_TREE_TABLE,
                    atspi.ROLE_LIST, atspi.ROLE_TABLE, atspi.ROLE_PAGE_TAB,
                    atspi.ROLE_TOGGLE_BUTTON, atspi.ROLE_SLIDER}
        found = []
        if window.getRole() not in (atspi.ROLE_FRAME, atspi.ROLE_DIALOG):
            found.append(f"the window is a {window.getRoleName()}")
        seen = {}
        for node in self.shown(window):
            role = node.getRoleName()
            if node.name != node.name.strip():
                found.append(f"{role} {node.name!r} has blanks at its ends")
            try:
                text = node.queryText().getText(0, -1)
            except NotImplementedError:
                text = ""
            if any(mark in text for mark in LAYOUT_MARKS):
                found.append(f"{role} {node.name!r} reads layout marks")
            if node.getRole() not in controls:
                continue
            told = self.told_as(node)
            if not told:
                found.append(f"a {role} has no name")
            elif (role, told) in seen:
                found.append(f"two of {role} are both told as {told!r}")
            seen[(role, told)] = node
        return found

    def assert_readable(self, app, title):
        window = self.window(app, title)
        self.assertEqual(self.problems(window), [], title)
        return window

    # --- the scenarios -------------------------------------------------------------------------
    def test_the_window_and_every_dialog(self):
        quantora = self.start(START, environment=self.environment)
        app = self.application(quantora)
        with self.subTest("Quantora"):
            self.assert_readable(app, "Quantora")
        inner = dict(INNER_DIALOGS)
        for title, keys, pages in DIALOGS:
            with self.subTest(title):
                quantora.key(*keys)
                quantora.wait_for_active_title(title)
                for page in range(pages):
                    with self.subTest(title, page=page):
                        self.assert_readable(app, title)
                    quantora.key("ctrl+Tab")
                if title in inner:
                    inner_title, inner_keys = inner[title]
                    quantora.key(*inner_keys)
                    quantora.wait_for_active_title(inner_title)
                    with self.subTest(inner_title):
                        self.assert_readable(app, inner_title)
                    quantora.key("Escape")
                    quantora.wait_for_active_title(title)
                quantora.key("Escape")
                quantora.wait_for_active_title("Quantora")

    def test_the_help_pages(self):
        quantora = self.start(START, environment=self.environment)
        app = self.application(quantora)
        quantora.key("alt+r", "m")  # Reference > Metric Prefixes
        quantora.wait_for_active_title("Quantora Help")
        window = self.assert_readable(app, "Quantora Help")
        pages = [node for node in self.shown(window) if node.name == "Help page"]
        self.assertEqual(len(pages), 1)
        text = pages[0].queryText().getText(0, -1)
        self.assertIn("10³", text)


if __name__ == "__main__":
    main()
