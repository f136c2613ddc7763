#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A command chosen from the Edit menu by the keyboard, or by its shortcut from a unit list, acts
on the part of the input the user selected, as it does when the menu is opened with the mouse:
the menu bar taking the keys for a moment, or a Tab to a list, drops no selection."""

from quantora_e2e import Scenario, main, settings_text

START = settings_text({
    "Quantora": {"ActiveCategory": "Length"},
    "Length": {"Value": "345", "Left": "meter", "Right": "foot"},
})
SELECT_4 = ["End", "Left", "shift+Left"]  # "4" of "345"

# (what, keys after the selection, clipboard afterwards, input afterwards)
CASES = [
    ("Edit > Copy", ["alt+e", "c"], "4", "345"),
    ("Edit > Cut", ["alt+e", "t"], "4", "35"),
    ("Edit > Paste replaces the selection", ["alt+e", "p"], "7", "375"),
    ("Ctrl+X from list_In", ["Tab", "ctrl+x"], "4", "35"),
    ("Ctrl+C from list_In", ["Tab", "ctrl+c"], "4", "345"),
]


class MenuKeepsSelection(Scenario):
    def test_commands_act_on_the_selection(self):
        quantora = self.start(START)
        for what, keys, clipboard, input_after in CASES:
            with self.subTest(what):
                quantora.key("ctrl+f")  # Clear Input Field: the focus is in txt_In
                quantora.type("345")
                quantora.set_clipboard("7")
                quantora.key(*SELECT_4, *keys)
                self.assertEqual(quantora.clipboard(), clipboard)
                self.assertRegex(quantora.conversion(), "^" + input_after + " meter = ")


if __name__ == "__main__":
    main()
