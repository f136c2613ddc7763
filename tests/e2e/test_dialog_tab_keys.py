#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The dialogs worked with Tab, Space and Enter alone: Tab walks each dialog in the order of its
layout and reaches the buttons that act on the chosen row."""

from quantora_e2e import Scenario, main, settings_text

LENGTH_WITH_BEANS = settings_text({
    "Quantora": {"ActiveCategory": "Length", "SortUnits": "1"},
    "CustomCategories": {"Count": "1", "Custom001": "Beans"},
})


class DialogTabKeys(Scenario):
    def test_preferences_checks_reached_by_tab(self):
        quantora = self.start(LENGTH_WITH_BEANS)
        quantora.key("alt+a", "p")
        quantora.wait_for_active_title("Preferences")
        # Page tabs, then Show Toolbar, Show Index Tabs, Show All Results, Sort Units.
        quantora.key("Tab", "Tab", "Tab", "Tab", "space", "Return")
        quantora.wait_for_active_title("Quantora")
        settings = quantora.close()
        self.assertEqual(settings["Quantora"]["sortunits"], "0")

    def test_custom_category_renamed_through_tab(self):
        quantora = self.start(LENGTH_WITH_BEANS)
        quantora.key("alt+c", "c")
        quantora.wait_for_active_title("Custom Categories")
        # The list has the focus: Space chooses Beans; Tab passes Add to reach Rename.
        quantora.key("space", "Tab", "Tab", "Return")
        quantora.wait_for_active_title("Rename Custom Category")
        quantora.key("ctrl+a")
        quantora.type("Lentils")
        quantora.key("Return")
        quantora.wait_for_active_title("Custom Categories")
        # Remove, Units, Help, then Close.
        quantora.key("Tab", "Tab", "Tab", "Tab", "Return")
        quantora.wait_for_active_title("Quantora")
        settings = quantora.close()
        self.assertIn("Lentils", settings["CustomCategories"].values())
        self.assertNotIn("Beans", settings["CustomCategories"].values())


if __name__ == "__main__":
    main()
