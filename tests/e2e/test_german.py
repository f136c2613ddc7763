#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A user whose UI language is German works the window in German: the menus open with their
German accelerators, a dialog comes up under its German title, and Copy Conversion copies the
same line as in English (unit names are the catalogue's). English comes first, English shows."""
from quantora_e2e import Scenario, main, settings_text

SETTINGS = settings_text({
    "Quantora": {"ActiveCategory": "Length"},
    "Length": {"Value": "5", "Left": "meter", "Right": "foot"},
})


class German(Scenario):
    def test_menus_and_dialogs_answer_their_german_accelerators(self):
        quantora = self.start(SETTINGS, language="de")
        quantora.screenshot("german-main-window")
        # Bearbeiten > Umrechnung kopieren
        self.assertEqual(quantora.menu_copied("alt+b", "u"), "5 meter = 16.40419948 foot")
        # Aktion > Einstellungen...
        quantora.key("alt+a", "e")
        quantora.wait_for_active_title("Einstellungen")
        quantora.screenshot("german-preferences", window=quantora.active_window())
        quantora.key("Escape")
        quantora.wait_for_active_title("Quantora")
        quantora.close()

    def test_english_before_german_shows_english(self):
        quantora = self.start(SETTINGS, language="en:de")
        self.assertEqual(quantora.conversion(), "5 meter = 16.40419948 foot")
        quantora.key("alt+a", "p")  # Action > Preferences...
        quantora.wait_for_active_title("Preferences")
        quantora.key("Escape")
        quantora.wait_for_active_title("Quantora")
        quantora.close()


if __name__ == "__main__":
    main()
