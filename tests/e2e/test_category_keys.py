#!/usr/bin/env python3
"""Ctrl+Home, Ctrl+End, Ctrl+Page Up and Ctrl+Page Down only switch categories: whatever has
the focus (a unit list, a pressure box) keeps its choice, and so does the category's memory."""

from quantora_e2e import Scenario, main, settings_text

LENGTH = {"Value": "5", "Left": "meter", "Right": "foot"}
PRESSURE = {"Value": "1", "Left": "atmosphere", "Right": "atmosphere"}
LENGTH_RESULT = "5 meter = 16.40419948 foot"
PRESSURE_RESULT = "1 atmosphere = 1 atmosphere"

# (what has the focus, Tab presses from txt_In to reach it, first category tab, keys, result)
CASES = [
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
