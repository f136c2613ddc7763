#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The unit list with the keyboard focus shows it: its selection plainly differs from the other
list's (not by the shade of a gradient), and the difference follows Tab."""

from quantora_e2e import Scenario, main, settings_text

START = settings_text({
    "Quantora": {"ActiveCategory": "Area", "FormWidth": 640, "FormHeight": 400},
    "Area": {"Value": "5", "Left": "acre", "Right": "acre"},  # both on the first row
})


def apart(first, second):
    """How far two runs of RGB pixels are apart: the largest difference of a channel."""
    return max(abs(a - b) for a, b in zip(first, second))


class ListFocus(Scenario):
    def selections(self, quantora):
        """The pixels of the selected first row of list_In and of list_Out, past their text."""
        _, _, width, _ = quantora.geometry()
        quantora.settled_pixels(0, 0, width, 120)
        return (quantora.region_pixels(width // 4, 93, 4, 1),
                quantora.region_pixels(3 * width // 4, 93, 4, 1))

    def test_the_focused_list_is_seen(self):
        quantora = self.start(START)
        left, right = self.selections(quantora)
        self.assertEqual(left, right, "neither list has the focus, yet they differ")
        quantora.key("Tab")  # list_In
        focused, other = self.selections(quantora)
        self.assertGreater(apart(focused, other), 60, "list_In does not show its focus")
        quantora.key("Tab", "Tab")  # list_Out
        self.assertEqual(self.selections(quantora), (other, focused))


if __name__ == "__main__":
    main()
