#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Delete key deletes the character after the caret in the input field of every kind of
category and in the value field of Add Custom Unit (on X11 the key carries the text U+007F)."""

import re

from quantora_e2e import Scenario, main, settings_text

# (category, units, typed, keys, the conversion starts with)
CASES = [
    ("Length", ("meter", "foot"), "123", ["Home", "Delete"], "23 meter = "),
    ("Length", ("meter", "foot"), "123", ["Left", "Left", "Delete"], "13 meter = "),
    ("Numbers", ("", ""), "1af", ["Home", "Delete"], "af "),
    ("Fractions", ("", ""), "0.75", ["Home", "Delete"], ".75 = "),
]


class DeleteKey(Scenario):
    def test_delete_in_the_input_field(self):
        for category, (left, right), typed, keys, expected in CASES:
            with self.subTest(category=category, keys=keys):
                quantora = self.start(settings_text({
                    "Quantora": {"ActiveCategory": category},
                    category: {"Value": "", "Left": left, "Right": right},
                }))
                quantora.key("ctrl+f")  # Clear Input Field: the focus is in txt_In
                quantora.type(typed)
                quantora.key(*keys)
                self.assertRegex(quantora.conversion(), "^" + re.escape(expected))
                quantora.close()

    def test_delete_in_the_value_of_a_new_custom_unit(self):
        quantora = self.start(settings_text({"Quantora": {"ActiveCategory": "Length"}}))
        quantora.key("alt+c", "u")
        quantora.wait_for_active_title("Custom Units")
        quantora.key("alt+a")
        quantora.wait_for_active_title("Add Custom Unit")
        quantora.type("fathom9")
        quantora.key("Tab")
        quantora.type("29")
        quantora.key("Home", "Delete", "Tab")
        quantora.type("meter")
        quantora.key("Return")
        quantora.wait_for_active_title("Custom Units")
        quantora.key("alt+l")
        quantora.wait_for_active_title("Quantora")
        length = quantora.close()["Length"]
        self.assertEqual(length["custom001name"], "fathom9")
        self.assertEqual(length["custom001based"], "meter")
        self.assertAlmostEqual(float(length["custom001data"]), 1 / 9)


if __name__ == "__main__":
    main()
