#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Locate Unit finds a unit by its symbol, and tells apart a name found in two categories."""

from quantora_e2e import Scenario, main, settings_text


class LocateSymbols(Scenario):
    def locate(self, quantora, text, entry_start):
        """Searches for `text`, picks the entry that starts with `entry_start` and presses Go."""
        quantora.key("ctrl+u")
        quantora.wait_for_active_title("Locate Unit")
        quantora.type_and_wait_for_list(text)
        quantora.key("alt+m")
        quantora.type(entry_start)  # the list jumps to the entry that starts so
        quantora.key("alt+g")
        quantora.wait_for_active_title("Quantora")

    def test_a_symbol_chooses_its_unit(self):
        quantora = self.start(settings_text({
            "Quantora": {"ActiveCategory": "Mass"},
            "Speed": {"Value": "100", "Left": "mile/hour", "Right": "meter/second"},
        }))
        self.locate(quantora, "km/h", "kilometer/hour")
        self.assertEqual(quantora.conversion(), "100 kilometer/hour = 27.77777778 meter/second")

    def test_the_entry_of_the_second_category_opens_that_category(self):
        quantora = self.start(settings_text({
            "Quantora": {"ActiveCategory": "Length"},
            "Mass": {"Value": "1", "Left": "gram", "Right": "gram"},
            "Volume": {"Value": "1", "Left": "liter", "Right": "milliliter"},
        }))
        self.locate(quantora, "ounce", "ounce (V")
        self.assertEqual(quantora.conversion(), "1 ounce = 29.57352956 milliliter")


if __name__ == "__main__":
    main()
