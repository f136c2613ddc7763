#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop's usual keys: Escape and Ctrl+W close the help window and give the keys back to
the converter; Ctrl+Q ends the program, saving its settings as Exit does."""

from quantora_e2e import TIMEOUT, Scenario, main, settings_text

START = settings_text({
    "Quantora": {"ActiveCategory": "Length"},
    "Length": {"Value": "5", "Left": "meter", "Right": "foot"},
})


class WindowShortcuts(Scenario):
    def test_escape_and_ctrl_w_close_the_help(self):
        quantora = self.start(START)
        for opening, closing in ((["F1"], "Escape"), (["alt+r", "m"], "ctrl+w")):
            with self.subTest(closing=closing):
                quantora.key(*opening)
                quantora.wait_for_active_title("Quantora Help")
                quantora.key(closing)
                quantora.wait_for_active_title("Quantora")
                quantora.type("0")  # the keys are the converter's again
                self.assertRegex(quantora.conversion(), "^50* meter = ")

    def test_ctrl_q_ends_the_program(self):
        quantora = self.start(START)
        quantora.type("7")
        quantora.key("ctrl+q")
        quantora.process.wait(timeout=TIMEOUT)
        self.assertEqual(quantora.settings()["Length"]["value"], "57")


if __name__ == "__main__":
    main()
