#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Help > Contents highlighted in its menu still shows the "?" of its glyph, which was drawn in
the highlight's own blue."""

import subprocess

from quantora_e2e import TIMEOUT, Scenario, main, wait_until


class ContentsGlyph(Scenario):
    def glyph_centre(self, quantora):
        """Raw RGB bytes of the middle of the glyph of the menu's first entry, on the screen."""
        left, top, _, _ = quantora.geometry()
        return subprocess.run(
            ["import", "-window", "root", "-crop", f"5x9+{left + 318}+{top + 25}", "-depth", "8",
             "rgb:-"], env=quantora.server.env, capture_output=True, check=True,
            timeout=TIMEOUT).stdout

    def test_the_question_mark_stays(self):
        quantora = self.start()
        quantora.key("alt+h")  # the Help menu opens with Contents highlighted
        def inked():
            pixels = self.glyph_centre(quantora)
            return any(max(pixels[k:k + 3]) < 100 for k in range(0, len(pixels), 3))

        self.assertTrue(wait_until(inked, timeout=3.0), "the glyph shows no question mark")
        quantora.key("Escape")


if __name__ == "__main__":
    main()
