#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""On Preferences > Fonts every underlined letter belongs to one control: Alt+H is the dialog's
Help, and the index tabs' font is changed with Alt+N."""

from quantora_e2e import Scenario, main


class FontsPageKeys(Scenario):
    def test_alt_h_opens_the_help_and_alt_n_the_font(self):
        quantora = self.start()
        quantora.key("alt+a", "p")
        quantora.wait_for_active_title("Preferences")
        quantora.key("ctrl+Tab", "ctrl+Tab")  # the Fonts page
        quantora.key("alt+h")
        quantora.wait_for_active_title("Quantora Help")
        quantora.key("Escape")
        quantora.wait_for_active_title("Preferences")
        quantora.key("alt+n")
        quantora.wait_for_active_title("Select Font")
        quantora.key("Escape")
        quantora.wait_for_active_title("Preferences")


if __name__ == "__main__":
    main()
