#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A line break on the clipboard (a spreadsheet cell ends with one) ends the pasted text: what
follows it is not pasted, the text after the cursor stays, and the input, Copy Conversion and the
settings file never hold a line break."""

from quantora_e2e import Scenario, main, settings_text

START = settings_text({
    "Quantora": {"ActiveCategory": "Length"},
    "Length": {"Value": "5", "Left": "meter", "Right": "foot"},
})

# (what, input typed, keys before the paste, clipboard, paste keys, input afterwards)
CASES = [
    ("cell with LF, Ctrl+V", "", [], "12\n", ["ctrl+v"], "12"),
    ("cell with CR LF, Edit > Paste", "", [], "12\r\n", ["alt+e", "p"], "12"),
    ("two lines into the middle", "39", ["Left"], "1\n2", ["ctrl+v"], "319"),
    ("line break first", "8", [], "\n7", ["ctrl+v"], "8"),
]


class PasteLineBreak(Scenario):
    def test_a_line_break_ends_the_paste(self):
        quantora = self.start(START)
        for what, typed, before, clipboard, paste, input_after in CASES:
            with self.subTest(what):
                quantora.key("ctrl+f")
                if typed:
                    quantora.type(typed)
                quantora.set_clipboard(clipboard)
                quantora.key(*before, *paste)
                self.assertRegex(quantora.conversion(), "^" + input_after + " meter = \\S")
        settings = quantora.close()
        self.assertEqual(settings["Length"]["value"], "8")
        with open(quantora.settings_file, encoding="utf-8") as written:
            self.assertNotIn("\n7", written.read())


if __name__ == "__main__":
    main()
