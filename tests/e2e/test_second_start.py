#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A second start while Quantora runs brings the running window back to the front and ends."""

from quantora_e2e import Scenario, main, wait_until


class SecondStart(Scenario):
    def test_a_second_start_restores_the_minimized_window_and_ends(self):
        first = self.start()
        first.type("5")
        for _ in range(3):
            self.server.run(["xdotool", "windowminimize", "--sync", first.window])
            # The window manager tells which window is active a moment after the minimizing.
            self.assertTrue(wait_until(lambda: first.active_window() != first.window),
                            "the window did not give up the front when minimized")
            second = first.start_again()
            self.assertEqual(second.returncode, 0, second.stderr)
            self.assertTrue(wait_until(lambda: first.active_window() == first.window),
                            "the running window did not come back to the front")
        self.assertIsNone(first.process.poll())
        # The window that came back takes the keys where they left off.
        first.type("0")
        self.assertRegex(first.conversion(), r"^50 \S")


if __name__ == "__main__":
    main()
