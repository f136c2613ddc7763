#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""In the About box Tab reaches the settings file's line after the links, so the keyboard can
copy the path as the mouse can."""

from quantora_e2e import Scenario, main


class AboutSettingsLine(Scenario):
    def test_tab_reaches_the_settings_line(self):
        quantora = self.start()
        quantora.key("alt+h", "a")
        quantora.wait_for_active_title("About")
        copied = quantora.copied("Tab", "Tab", "Tab", "Tab", "ctrl+a", "ctrl+c")
        self.assertEqual(copied, "Settings: " + quantora.settings_file)


if __name__ == "__main__":
    main()
