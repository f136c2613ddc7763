#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Ctrl+C and Ctrl+X do what Edit > Copy and Edit > Cut do: with nothing selected Copy takes
the whole input (txt_In, list_In) or the whole result (txt_Out, list_Out); Cut takes only a
selection, and only from the input."""

from quantora_e2e import (COPY_TIMEOUT, MARKER, NOTHING_COPIED_WAIT, Scenario, main,
                          settings_text)

START = settings_text({
    "Quantora": {"ActiveCategory": "Length"},
    "Length": {"Value": "125", "Left": "meter", "Right": "foot"},
})
RESULT = "410.1049869"

# (where, Tab presses from txt_In, keys before the shortcut, shortcut, clipboard, input after)
CASES = [
    ("txt_In", 0, [], "ctrl+c", "125", "125"),
    ("txt_In, part selected", 0, ["shift+Left", "shift+Left"], "ctrl+c", "25", "125"),
    ("list_In", 1, [], "ctrl+c", "125", "125"),
    ("txt_Out", 2, ["End"], "ctrl+c", RESULT, "125"),  # Tab selected it all; End does not
    ("list_Out", 3, [], "ctrl+c", RESULT, "125"),
    ("txt_In", 0, [], "ctrl+x", MARKER, "125"),
    ("txt_In, part selected", 0, ["shift+Left"], "ctrl+x", "5", "12"),
    ("txt_Out, all selected", 2, ["ctrl+a"], "ctrl+x", MARKER, "125"),
]


class CopyShortcuts(Scenario):
    def test_shortcuts_act_as_the_menu_commands(self):
        quantora = self.start(START)
        for where, tabs, before, shortcut, clipboard, input_after in CASES:
            with self.subTest(where=where, shortcut=shortcut):
                quantora.key("ctrl+f")  # Clear Input Field: empty input, focus on txt_In
                quantora.type("125")
                quantora.key(*["Tab"] * tabs, *before)
                wait = NOTHING_COPIED_WAIT if clipboard == MARKER else COPY_TIMEOUT
                self.assertEqual(quantora.copied(shortcut, timeout=wait), clipboard)
                self.assertRegex(quantora.conversion(), "^" + input_after + " meter = ")


if __name__ == "__main__":
    main()
