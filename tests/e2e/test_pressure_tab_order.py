#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""In Pressure, Tab goes down each half as it is laid out: the input, its pressure-type box, its
unit list, then the result, its pressure-type box and its list."""

from quantora_e2e import Scenario, main, settings_text

START = settings_text({
    "Quantora": {"ActiveCategory": "Pressure"},
    "Pressure": {"Value": "1", "Left": "bar", "Right": "pascal"},
})


class PressureTabOrder(Scenario):
    def test_tab_follows_the_layout(self):
        quantora = self.start(START)
        quantora.key("ctrl+f")
        quantora.type("1")
        quantora.key("Tab", "Down")  # cmb_PressureIn: gauge
        quantora.key("Tab", "Down")  # list_In: the next unit
        quantora.key("Tab", "Tab", "Down")  # txt_Out, then cmb_PressureOut: gauge
        settings = quantora.close()
        self.assertEqual(settings["Quantora"]["pressureintype"], "1")
        self.assertEqual(settings["Quantora"]["pressureouttype"], "1")
        self.assertNotEqual(settings["Pressure"]["left"], "bar")


if __name__ == "__main__":
    main()
