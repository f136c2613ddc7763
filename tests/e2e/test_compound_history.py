#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Feet and inches typed with real keys, the whole table copied from the Edit menu, and the
history: a copied conversion is kept in the settings file over a restart and brought back from
the History menu and from the History List, all with the keyboard."""

from quantora_e2e import Scenario, main, settings_text

FOOT_TO_CENTIMETER = settings_text({
    "Quantora": {"ActiveCategory": "Length", "ShowAllResults": "1"},
    "Length": {"Value": "", "Left": "foot", "Right": "centimeter"},
})
CONVERSION = "5'11\" foot = 180.34 centimeter"


class CompoundHistory(Scenario):
    def test_feet_and_inches_convert_and_the_table_is_copied(self):
        quantora = self.start(FOOT_TO_CENTIMETER)
        quantora.type("5'11\"")
        self.assertEqual(quantora.conversion(), CONVERSION)
        table = quantora.menu_copied("alt+e", "a").split("\n")
        self.assertEqual(table[-1], "")
        rows = dict(line.split("\t") for line in table[:-1])
        self.assertEqual(rows["centimeter"], "180.34")
        self.assertEqual(rows["inch"], "71")
        self.assertEqual(rows["foot"], "5.916666667")
        # In the order shown: sorted units, as the list shows them.
        names = [line.split("\t")[0] for line in table[:-1]]
        self.assertEqual(names, sorted(names, key=str.lower))

    def test_a_copied_conversion_comes_back_after_a_restart(self):
        quantora = self.start(FOOT_TO_CENTIMETER)
        quantora.type("5'11\"")
        self.assertEqual(quantora.conversion(), CONVERSION)
        settings = quantora.close()
        self.assertEqual(settings["ConversionHistory"]["input1"], "5'11\"")
        self.assertEqual(settings["ConversionHistory"]["from1"], "foot")

        quantora = self.start()
        quantora.key("ctrl+f")  # Clear Input Field
        quantora.type("3")
        self.assertEqual(quantora.conversion(), "3 foot = 91.44 centimeter")
        quantora.key("alt+s", "2")  # History > the entry before the one just copied
        self.assertEqual(quantora.conversion(), CONVERSION)

        quantora.key("ctrl+f")
        quantora.type("4")
        quantora.key("ctrl+h")  # History List: the newest entry first, chosen with Enter
        quantora.wait_for_active_title("History")
        quantora.key("Home", "Return", "Escape")
        quantora.wait_for_active_title("Quantora")
        self.assertEqual(quantora.conversion(), CONVERSION)

        quantora.key("alt+s", "c")  # Clear History
        settings = quantora.close()
        self.assertNotIn("ConversionHistory", settings.sections())


if __name__ == "__main__":
    main()
