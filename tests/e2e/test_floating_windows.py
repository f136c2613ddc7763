#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Windows the window manager handles: the floating toolbar closed with its own close button,
help opened from a modal dialog, and where the main window opens."""

import time

from quantora_e2e import Scenario, main, settings_text, wait_until

PLACED = {"ActiveCategory": "Length", "FormLeft": 100, "FormTop": 100, "FormWidth": 600,
          "FormHeight": 400}


class FloatingWindows(Scenario):
    def visible_windows(self, quantora, title):
        return quantora.server.run(
            ["xdotool", "search", "--all", "--onlyvisible", "--pid", str(quantora.process.pid),
             "--name", title], check=False).stdout.split()

    def drag(self, quantora, start, end):
        """Drags with the left button from start to end (screen points), as a hand does."""
        run = quantora.server.run
        run(["xdotool", "mousemove", "--sync", str(start[0]), str(start[1]), "mousedown", "1"])
        time.sleep(0.1)  # the press reaches the program before the first move, as by hand
        for step in (0.25, 0.5, 1.0):
            x = int(start[0] + (end[0] - start[0]) * step)
            y = int(start[1] + (end[1] - start[1]) * step)
            run(["xdotool", "mousemove", "--sync", str(x), str(y)])
            time.sleep(0.1)
        run(["xdotool", "mouseup", "1"])

    def test_floating_toolbar_closes_with_its_close_button(self):
        quantora = self.start(settings_text({"Quantora": PLACED}))
        left, top, _, _ = quantora.geometry()
        # The toolbar's handle is at the left end of the toolbar, just under the menu bar.
        self.drag(quantora, (left + 5, top + 35), (left + 250, top + 250))
        toolbar = wait_until(lambda: self.visible_windows(quantora, "^Toolbar"))
        self.assertTrue(toolbar, "the toolbar did not float")
        # The hand goes for the close button once the caption is there to see.
        def captioned():
            for window in self.visible_windows(quantora, "^Toolbar"):
                extents = quantora.server.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"],
                                              check=False).stdout
                numbers = [int(n) for n in extents.split("=")[-1].split(",") if n.strip().isdigit()]
                if len(numbers) == 4 and numbers[2] > 5:  # a caption, not a border
                    return window
            return None
        captioned_toolbar = wait_until(captioned)
        self.assertTrue(captioned_toolbar, "the floating toolbar got no caption")
        x, y, width, _ = quantora.geometry(captioned_toolbar)
        # The close button sits at the right end of the caption above the toolbar.
        quantora.server.run(["xdotool", "mousemove", "--sync", str(x + width - 10), str(y - 10),
                             "click", "1"])
        self.assertTrue(wait_until(lambda: not self.visible_windows(quantora, "^Toolbar")),
                        "the floating toolbar is still shown")
        self.assertTrue(self.visible_windows(quantora, "^Quantora$"))
        # The hand goes back to the main window, and the window manager gives it the focus back
        # a moment later; Alt+F4 reaches it only then.
        quantora.server.run(["xdotool", "mousemove", "--sync", str(left + 300), str(top + 200)])
        active = ["xdotool", "getactivewindow", "getwindowname"]
        self.assertTrue(wait_until(
            lambda: quantora.server.run(active, check=False).stdout.strip() == "Quantora"),
            "the main window did not get the focus back")
        settings = quantora.close()
        self.assertEqual(settings["Quantora"]["showtoolbar"], "0")

    def test_help_from_a_modal_dialog_is_in_front_and_usable(self):
        quantora = self.start(settings_text({"Quantora": PLACED}))
        quantora.key("alt+a", "p")
        quantora.wait_for_active_title("Preferences")
        quantora.key("alt+h")
        quantora.wait_for_active_title("Quantora Help")
        help_window = self.visible_windows(quantora, "^Quantora Help")[0]
        stacking = quantora.server.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"]).stdout
        self.assertTrue(stacking.strip().endswith(hex(int(help_window))),
                        "the help window is not on top: " + stacking)
        # It takes clicks and keys while the dialog is open: the page is selected and copied.
        x, y, width, height = quantora.geometry(help_window)
        quantora.server.run(["xdotool", "mousemove", "--sync", str(x + width - 40),
                             str(y + height // 2), "click", "1"])
        self.assertIn("Preferences", quantora.copied("ctrl+a", "ctrl+c"))
        # The dialog closes; the help stays.
        quantora.server.run(["xdotool", "windowactivate", "--sync",
                             self.visible_windows(quantora, "^Preferences")[0]], check=False)
        quantora.key("Escape")
        self.assertTrue(wait_until(lambda: not self.visible_windows(quantora, "^Preferences")))
        time.sleep(0.3)
        self.assertTrue(self.visible_windows(quantora, "^Quantora Help"))

    def test_window_opens_on_the_screen_and_restores_to_its_stored_bounds(self):
        quantora = self.start(settings_text({"Quantora": {
            "FormLeft": 90000, "FormTop": 2147483647, "FormWidth": 2147483647,
            "FormHeight": 500}}))
        left, top, width, height = quantora.geometry()
        self.assertTrue(0 <= left and left + width <= 1280 and 0 <= top and
                        top + height <= 1024, (left, top, width, height))
        quantora.close()
        quantora = self.start(settings_text({"Quantora": dict(PLACED, IsMaximized=1)}))
        self.assertGreater(quantora.geometry()[2], 1000)
        # A double-click on the caption restores the window, as a user does.
        left, top, width, _ = quantora.geometry()
        quantora.server.run(["xdotool", "mousemove", "--sync", str(left + width // 2),
                             str(max(top - 8, 2)), "click", "--repeat", "2", "1"])
        self.assertTrue(wait_until(lambda: quantora.geometry()[2:] == (600, 400)),
                        quantora.geometry())
        # The frame is where it was stored, so the place survives restarts without creeping.
        settings = quantora.close()["Quantora"]
        self.assertEqual((settings["formleft"], settings["formtop"]), ("100", "100"))


if __name__ == "__main__":
    main()
