#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Each dialog's main path, opened from the menu and worked with the keyboard."""

from quantora_e2e import Scenario, main, settings_text

LENGTH_2_METER_TO_INCH = settings_text({
    "Quantora": {"ActiveCategory": "Length"},
    "Length": {"Value": "2", "Left": "meter", "Right": "inch"},
})


class Dialogs(Scenario):
    def test_add_a_custom_unit(self):
        quantora = self.start(LENGTH_2_METER_TO_INCH)
        quantora.key("alt+c", "u")
        quantora.wait_for_active_title("Custom Units")
        quantora.key("alt+a")
        quantora.wait_for_active_title("Add Custom Unit")
        quantora.type("qspan")
        quantora.key("Tab")
        quantora.type("9")
        quantora.key("Tab")
        quantora.type("inch")  # chooses the unit in the box
        quantora.key("Return")
        quantora.wait_for_active_title("Custom Units")
        quantora.key("alt+l")
        quantora.wait_for_active_title("Quantora")
        quantora.key("ctrl+f")  # Clear Input Field: the focus goes to txt_In
        quantora.type("2")
        quantora.key("Tab")
        quantora.type("qspan")  # list_In finds the new unit by its name
        self.assertEqual(quantora.conversion(), "2 qspan = 18 inch")

    def test_add_a_custom_category(self):
        quantora = self.start(LENGTH_2_METER_TO_INCH)
        quantora.key("alt+c", "c")
        quantora.wait_for_active_title("Custom Categories")
        quantora.key("alt+a")
        quantora.wait_for_active_title("Add Custom Category")
        quantora.type("Beans")
        quantora.key("Return")
        quantora.wait_for_active_title("Custom Categories")
        quantora.key("alt+l")
        quantora.wait_for_active_title("Quantora")
        settings = quantora.close()
        self.assertEqual(settings["Quantora"]["activecategory"], "Beans")
        self.assertIn("Beans", settings["CustomCategories"].values())

    def test_preferences_change_the_result_format(self):
        quantora = self.start(LENGTH_2_METER_TO_INCH)
        self.assertEqual(quantora.conversion(), "2 meter = 78.74015748 inch")
        quantora.key("alt+a", "p")
        quantora.wait_for_active_title("Preferences")
        quantora.key("ctrl+Tab", "alt+s", "space", "Return")  # Result Format page: Scientific
        quantora.wait_for_active_title("Quantora")
        self.assertEqual(quantora.conversion(), "2 meter = 7.874E+001 inch")

    def test_locate_a_unit_and_go(self):
        quantora = self.start(settings_text({
            "Quantora": {"ActiveCategory": "Mass"},
            "Length": {"Value": "5", "Left": "meter", "Right": "foot"},
        }))
        quantora.key("ctrl+u")
        quantora.wait_for_active_title("Locate Unit")
        quantora.type_and_wait_for_list("furlong")
        quantora.key("alt+m", "Home", "space", "alt+g")
        quantora.wait_for_active_title("Quantora")
        self.assertEqual(quantora.conversion(), "5 furlong = 3300 foot")


if __name__ == "__main__":
    main()
