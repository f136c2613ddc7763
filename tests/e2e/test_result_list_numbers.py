#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A result too wide for the Value column of list_Out never reads as another number: at the
smallest window, 4.9958442534585689E34 and 4.9958442534585689E33 differ only in the exponent,
which a list that cuts the end of a number hides, showing both as "4.99…"."""

from quantora_e2e import Scenario, main, settings_text


class ResultListNumbers(Scenario):
    def value_rows(self, quantora, value):
        """Types value and returns the pixels of rows of list_Out (the right half of the window
        below the result field), once the screen has settled."""
        quantora.key("ctrl+f")
        quantora.type(value)
        self.assertRegex(quantora.conversion(), "^" + value + " meter = ")
        _, _, width, height = quantora.geometry()
        return quantora.settled_pixels(width // 2, height * 2 // 5, width - width // 2,
                                       height * 2 // 5)

    def test_the_exponent_stays_in_view(self):
        quantora = self.start(settings_text({
            "Quantora": {"ActiveCategory": "Length", "ShowAllResults": 1},
            "Length": {"Value": "", "Left": "meter", "Right": "meter"},
        }))
        quantora.resize(100, 100)  # the window keeps its smallest size
        larger = self.value_rows(quantora, "49958442534585689E18")
        smaller = self.value_rows(quantora, "49958442534585689E17")
        self.assertTrue(larger != smaller, "the Value column hides the exponents")


if __name__ == "__main__":
    main()
