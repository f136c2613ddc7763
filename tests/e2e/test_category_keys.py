#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Ctrl+Page Down / Up, Ctrl+Tab / Ctrl+Shift+Tab, Ctrl+Home and Ctrl+End switch categories and
do nothing else: whatever has the focus (a unit list, a pressure box) keeps its choice, and so
does the category's memory."""

from quantora_e2e import Scenario, main, settings_text

LENGTH = {"Value": "5", "Left": "meter", "Right": "foot"}
AREA = {"Value": "2", "Left": "meter²", "Right": "meter²"}
PRESSURE = {"Value": "1", "Left": "atmosphere", "Right": "atmosphere"}
LENGTH_RESULT = "5 meter = 16.40419948 foot"
AREA_RESULT = "2 meter² = 2 meter²"
PRESSURE_RESULT = "1 atmosphere = 1 atmosphere"

# (what has the focus, Tab presses from txt_In to reach it, first category tab, keys, result);
# the first tabs are the first category, then the other two of Length, Area and Pressure.
CASES = [
    ("txt_In", 0, "Length", ["ctrl+Next"], AREA_RESULT),
    ("txt_In", 0, "Length", ["ctrl+Tab"], AREA_RESULT),
    ("list_In", 1, "Length", ["ctrl+Next", "ctrl+Next", "ctrl+shift+Tab"], AREA_RESULT),
    ("list_Out", 3, "Length", ["ctrl+Tab", "ctrl+Tab", "ctrl+Prior"], AREA_RESULT),
    ("list_In", 1, "Length", ["ctrl+Next", "ctrl+Prior"], LENGTH_RESULT),
    ("list_Out", 3, "Length", ["ctrl+Prior", "ctrl+Next"], LENGTH_RESULT),
    ("list_In", 1, "Length", ["ctrl+Home"], LENGTH_RESULT),
    ("list_Out", 3, "Length", ["ctrl+End", "ctrl+Home"], LENGTH_RESULT),
    ("cmb_PressureIn", 4, "Pressure", ["ctrl+End", "ctrl+Home"], PRESSURE_RESULT),
    ("cmb_PressureOut", 5, "Pressure", ["ctrl+Next", "ctrl+Prior"], PRESSURE_RESULT),
]


class CategoryKeys(Scenario):
    def test_navigation_keys_change_nothing_but_the_category(self):
        for focus, tabs, first, keys, expected in CASES:
            with self.subTest(focus=focus, keys=keys):
                others = [name for name in ("Length", "Area", "Pressure") if name != first]
                quantora = self.start(settings_text({
                    "Quantora": {"ActiveCategory": first},
                    "IndexTabs": {f"{k + 1:03}": name for k, name in enumerate([first] + others)},
                    "Length": LENGTH,
                    "Area": AREA,
                    "Pressure": PRESSURE,
                }))
                # Clear Input Field puts the focus into txt_In; the value is typed again.
                quantora.key("ctrl+f")
                quantora.type((LENGTH if first == "Length" else PRESSURE)["Value"])
                quantora.key(*["Tab"] * tabs)
                quantora.key(*keys)
                self.assertEqual(quantora.conversion(), expected)
                settings = quantora.close()
                self.assertEqual(settings["Length"]["left"], "meter")
                self.assertEqual(settings["Length"]["right"], "foot")
                self.assertEqual(settings["Pressure"]["left"], "atmosphere")
                self.assertEqual(settings["Quantora"]["pressureintype"], "0")
                self.assertEqual(settings["Quantora"]["pressureouttype"], "0")


if __name__ == "__main__":
    main()
