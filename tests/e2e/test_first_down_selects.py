#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The first Down in a dialog's list selects its first entry, the one shown as current when the
list gets the focus, instead of moving past it to the second."""

import time

from quantora_e2e import Scenario, main, settings_text


class FirstDownSelects(Scenario):
    def test_down_selects_the_first_match(self):
        quantora = self.start(settings_text({"Quantora": {"ActiveCategory": "Length"}}))
        quantora.key("ctrl+u")
        quantora.wait_for_active_title("Locate Unit")
        quantora.type("ounce")  # the matches start "inch-ounce", "ounce (Mass)"
        time.sleep(1.0)  # the dialog searches half a second after the last key
        quantora.key("alt+m", "Down", "alt+g")
        quantora.wait_for_active_title("Quantora")
        settings = quantora.close()
        category = settings["Quantora"]["activecategory"]
        self.assertEqual(settings[category]["left"], "inch-ounce")


if __name__ == "__main__":
    main()
