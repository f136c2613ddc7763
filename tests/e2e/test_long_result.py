#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A result longer than txt_Out shows its start: at the smallest window, Fixed with 9 decimals,
-1234567890123.5 and 1234567890123.5 must look different on the screen (their ends are the
same, so a field that shows the end shows the two alike)."""

from quantora_e2e import Scenario, main, settings_text


class LongResult(Scenario):
    def result_half(self, quantora, value):
        """Types value and returns the pixels of the right half of the window (txt_Out and
        list_Out, whose unit names stay the same), once the screen has settled."""
        quantora.key("ctrl+f")  # Clear Input Field: an empty input with the focus
        quantora.type(value)
        self.assertRegex(quantora.conversion(), "^" + value.replace(".", r"\.") + " meter = ")
        _, _, width, height = quantora.geometry()
        return quantora.settled_pixels(width // 2, 0, width - width // 2, height)

    def test_the_start_of_a_long_result_is_in_view(self):
        quantora = self.start(settings_text({
            "Quantora": {"ActiveCategory": "Length", "ViewType": 3, "Precision": 9,
                         "ShowAllResults": 0},
            "Length": {"Value": "", "Left": "meter", "Right": "meter"},
        }))
        quantora.resize(100, 100)  # the window keeps its smallest size
        negative = self.result_half(quantora, "-1234567890123.5")
        positive = self.result_half(quantora, "1234567890123.5")
        self.assertNotEqual(negative, positive, "txt_Out shows the end of the result")


if __name__ == "__main__":
    main()
