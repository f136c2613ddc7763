#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a session changes comes back after a restart: the category, its input and units, the
result format, and the input takes the keys again."""

from quantora_e2e import Scenario, main


class Restart(Scenario):
    def test_a_restart_restores_the_session(self):
        first = self.start()
        first.key("ctrl+Next")  # the second category
        first.type("42")
        first.key("Tab", "Down", "Down", "Tab", "Tab", "Down")  # other units on both sides
        first.key("ctrl+Prior", "ctrl+Next")  # away and back: the memory holds
        first.key("alt+a", "p")  # Preferences: the result format becomes Fixed
        first.wait_for_active_title("Preferences")
        first.key("ctrl+Tab", "alt+f", "space", "Return")
        first.wait_for_active_title("Quantora")
        before = first.conversion()
        self.assertRegex(before, r"^42 \S")
        settings = first.close()
        self.assertEqual(settings["Quantora"]["viewtype"], "3")
        self.assertEqual(settings[settings["Quantora"]["activecategory"]]["value"], "42")

        second = self.start()
        self.assertEqual(second.conversion(), before)
        second.type("0")
        self.assertRegex(second.conversion(), r"^420 \S")


if __name__ == "__main__":
    main()
