#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Digits and operators typed while a unit list has the focus go to the input (a new user
clicks a unit and types the number); letters keep the list's type-ahead."""

from quantora_e2e import Scenario, main, settings_text

START = settings_text({
    "Quantora": {"ActiveCategory": "Length"},
    "Length": {"Value": "5", "Left": "meter", "Right": "foot"},
})


class DigitsIntoInput(Scenario):
    def test_digits_typed_in_a_list_reach_the_input(self):
        quantora = self.start(START)
        quantora.key("ctrl+f")
        quantora.type("5")
        quantora.key("Tab")  # list_In
        quantora.type("0*2")
        self.assertEqual(quantora.conversion(), "50*2 meter = 328.0839895 foot")
        quantora.key("Tab", "Tab", "Tab")  # list_Out
        quantora.type("+1")
        self.assertEqual(quantora.conversion(), "50*2+1 meter = 331.3648294 foot")

    def test_letters_keep_the_type_ahead(self):
        quantora = self.start(START)
        quantora.key("Tab")  # list_In
        quantora.type("yar")
        self.assertEqual(quantora.conversion(), "5 yard = 15 foot")


if __name__ == "__main__":
    main()
