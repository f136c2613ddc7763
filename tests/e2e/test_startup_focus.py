#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Where the keyboard focus goes: at start, through Tab and Shift+Tab, and after a category
switch hides the focused control. Edit > Copy (chosen from the menu with the keyboard) tells
where the focus is: it copies the input from txt_In and list_In, the result from txt_Out and
list_Out, and nothing from anywhere else."""

from quantora_e2e import Scenario, main, settings_text

LENGTH_5_METER_TO_FOOT = {
    "Quantora": {"ActiveCategory": "Length"},
    "Length": {"Value": "5", "Left": "meter", "Right": "foot"},
}
# Fractions between Length and Pressure, so Ctrl+Page Down / Up reach it in one step.
TABS_LENGTH_FRACTIONS_PRESSURE = dict(
    LENGTH_5_METER_TO_FOOT,
    IndexTabs={"001": "Length", "002": "Fractions", "003": "Pressure"},
)


class StartupFocus(Scenario):
    def test_typing_right_after_start_goes_into_the_input(self):
        quantora = self.start()
        quantora.type("12")
        self.assertRegex(quantora.conversion(), r"^12 \S")

    def test_tab_and_shift_tab_visit_only_the_edits_and_lists(self):
        quantora = self.start(settings_text(LENGTH_5_METER_TO_FOOT))
        result = "16.40419948"
        # txt_In, list_In, txt_Out, list_Out, and round again.
        forward = ["5", "5", result, result, "5", "5", result]
        for step, expected in enumerate(forward):
            with self.subTest(tab_presses=step):
                self.assertEqual(quantora.edit_copy(), expected)
            quantora.key("Tab")
        quantora.key("ctrl+f")  # Clear Input Field puts the focus back into txt_In
        quantora.type("7")
        for step, expected in enumerate(["7", "22.96587927", "22.96587927", "7", "7"]):
            with self.subTest(shift_tab_presses=step):
                self.assertEqual(quantora.edit_copy(), expected)
            quantora.key("shift+Tab")

    def test_a_category_that_hides_the_focused_control_gives_the_focus_to_the_input(self):
        # (category shown, Tab presses from txt_In to the control Fractions hides, key)
        for first, tabs, key in [("Length", 1, "ctrl+Next"), ("Pressure", 4, "ctrl+Prior")]:
            with self.subTest(hidden_after_tabs=tabs, category=first):
                quantora = self.start(settings_text(dict(
                    TABS_LENGTH_FRACTIONS_PRESSURE, Quantora={"ActiveCategory": first})))
                quantora.key(*["Tab"] * tabs, key)
                quantora.type("3")
                self.assertEqual(quantora.conversion(), "3 = 3")

    def test_a_menu_opened_and_closed_leaves_the_focus_where_it_was(self):
        quantora = self.start(settings_text(LENGTH_5_METER_TO_FOOT))
        quantora.key("alt+a", "Escape", "Escape")
        self.assertEqual(quantora.edit_copy(), "5")

if __name__ == "__main__":
    main()
