#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The text colour chosen for the lists paints their text, not the arrows of their scroll bars."""

from quantora_e2e import Scenario, main, settings_text

RED = 255  # the colour as the settings file keeps it: 0x00BBGGRR


def reddish(pixels):
    """How many pixels of raw RGB bytes are plainly red (smoothed edges included)."""
    return sum(1 for k in range(0, len(pixels), 3)
               if pixels[k] - max(pixels[k + 1], pixels[k + 2]) > 100)


class TextColourScrollBars(Scenario):
    def test_scroll_bar_arrows_keep_the_desktop_colour(self):
        quantora = self.start(settings_text({
            "Quantora": {"ActiveCategory": "Length", "Font1Color": RED, "FormWidth": 640,
                         "FormHeight": 400},
        }))
        _, _, width, height = quantora.geometry()
        lists = quantora.settled_pixels(0, 0, width, height)
        self.assertGreater(reddish(lists), 100, "the units are not written in red")
        # The scroll bar of list_In with its arrows: a strip at the right edge of the left half,
        # from below the input to above the tabs.
        bar = quantora.settled_pixels(width // 2 - 40, 80, 30, height - 110)
        self.assertEqual(reddish(bar), 0, "the scroll bar wears the text colour")


if __name__ == "__main__":
    main()
