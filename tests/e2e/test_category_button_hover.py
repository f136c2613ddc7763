#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Category button loses its hover frame when its menu closes with the pointer elsewhere."""

from quantora_e2e import Scenario, main, settings_text


class CategoryButtonHover(Scenario):
    def test_no_hover_frame_after_the_menu(self):
        quantora = self.start(settings_text({"Quantora": {"ActiveCategory": "Length"}}))
        button = (0, 26, 200, 22)  # the Category button at the start of the toolbar
        left, top, _, _ = quantora.geometry()
        away = ["xdotool", "mousemove", "--sync", str(left + 600), str(top + 60)]
        quantora.server.run(away)  # the pointer rests away from the toolbar
        plain = quantora.settled_pixels(*button)
        quantora.click(100, 37)  # opens the category menu
        quantora.server.run(away)  # the pointer leaves while the menu is open
        quantora.key("Escape")
        quantora.wait_for_active_title("Quantora")
        self.assertTrue(quantora.settled_pixels(*button) == plain,
                        "the button keeps its hover frame")


if __name__ == "__main__":
    main()
