#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The mouse wheel turned over the category tabs changes no category."""

from quantora_e2e import Scenario, main, settings_text

START = settings_text({
    "Quantora": {"ActiveCategory": "Length"},
    "Length": {"Value": "5", "Left": "meter", "Right": "foot"},
})


class WheelOverTabs(Scenario):
    def test_the_wheel_keeps_the_category(self):
        quantora = self.start(START)
        _, _, width, height = quantora.geometry()
        quantora.click(width // 3, height - 8, button=5)  # the pointer goes there, wheel down
        for button in ("5", "5"):  # and twice more
            quantora.server.run(["xdotool", "click", button])
        self.assertEqual(quantora.conversion(), "5 meter = 16.40419948 foot")


if __name__ == "__main__":
    main()
