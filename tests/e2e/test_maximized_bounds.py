#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Sessions that end maximized leave the window's normal place where it was: the bounds are
saved the same way maximized or not, so the window does not creep across the screen."""

from quantora_e2e import Scenario, main, settings_text, wait_until

START = settings_text({
    "Quantora": {"FormLeft": 100, "FormTop": 120, "FormWidth": 640, "FormHeight": 480},
})


class MaximizedBounds(Scenario):
    def test_no_creep_over_maximized_sessions(self):
        quantora = self.start(START)
        normal = quantora.geometry()
        quantora.click(60, -8, repeat=2)  # a double click on the caption maximizes
        self.assertTrue(wait_until(lambda: quantora.geometry()[2] > normal[2]),
                        "the window did not maximize")
        # The window manager is done with the maximizing, and the window has the keys again.
        state = lambda: quantora.server.run(["xprop", "-id", quantora.window, "_NET_WM_STATE"],
                                            check=False).stdout
        self.assertTrue(wait_until(lambda: "MAXIMIZED_HORZ" in state()
                                   and quantora.active_window() == quantora.window))
        settings = quantora.close()
        self.assertEqual(settings["Quantora"]["ismaximized"], "1")
        place = [settings["Quantora"][key] for key in ("formleft", "formtop", "formwidth",
                                                        "formheight")]
        self.assertEqual(place, ["100", "120", "640", "480"])
        for _ in range(2):  # restarted maximized and ended so again
            quantora = self.start()
            settings = quantora.close()
            self.assertEqual(
                [settings["Quantora"][key] for key in ("formleft", "formtop", "formwidth",
                                                       "formheight")], place)


if __name__ == "__main__":
    main()
