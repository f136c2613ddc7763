#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The main path: type a number or an expression, edit it with the usual keys, read the
conversion (Edit > Copy Conversion) and invert it."""

from quantora_e2e import Scenario, main, settings_text

LENGTH_METER_TO_FOOT = settings_text({
    "Quantora": {"ActiveCategory": "Length"},
    "Length": {"Value": "", "Left": "meter", "Right": "foot"},
})

# After typing "12345": (steps, where a step is key names or ("type", text), the input after)
EDITING = [
    ([], "12345"),
    (["BackSpace"], "1234"),
    (["Home", "Delete"], "2345"),
    (["Home", "Right", "BackSpace"], "2345"),
    (["Left", "Left", "Delete", "BackSpace"], "125"),
    (["Home", ("type", "9"), "End", ("type", "0")], "9123450"),
    (["ctrl+a", ("type", "7")], "7"),
    (["shift+Home", ("type", "8")], "8"),
]


class Conversion(Scenario):
    def test_typing_an_expression_converts_it(self):
        quantora = self.start(LENGTH_METER_TO_FOOT)
        quantora.type("12*")
        self.assertEqual(quantora.conversion(), "12* meter = 39.37007874 foot")
        quantora.type("(2+1)")
        self.assertEqual(quantora.conversion(), "12*(2+1) meter = 118.1102362 foot")

    def test_editing_keys(self):
        quantora = self.start(LENGTH_METER_TO_FOOT)
        for steps, expected in EDITING:
            with self.subTest(steps=steps):
                quantora.key("ctrl+a")
                quantora.type("12345")
                for step in steps:
                    if isinstance(step, tuple):
                        quantora.type(step[1])
                    else:
                        quantora.key(step)
                self.assertRegex(quantora.conversion(), "^" + expected + " meter = ")

    def test_invert_conversion(self):
        quantora = self.start(settings_text({
            "Quantora": {"ActiveCategory": "Length"},
            "Length": {"Value": "1000", "Left": "meter", "Right": "kilometer"},
        }))
        self.assertEqual(quantora.conversion(), "1000 meter = 1 kilometer")
        quantora.key("ctrl+i")
        self.assertEqual(quantora.conversion(), "1 kilometer = 1000 meter")
        quantora.key("alt+a", "i")  # the same command from the Action menu
        self.assertEqual(quantora.conversion(), "1000 meter = 1 kilometer")


if __name__ == "__main__":
    main()
