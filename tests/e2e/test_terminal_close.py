#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Closing the terminal the program was started from saves the session: the program is the
foreground job of an interactive shell in a real pseudo-terminal, which is then closed. The
kernel and the shell each send SIGHUP, one right after the other."""

import os
import pty
import shutil
import tempfile

from quantora_e2e import PROGRAM, Scenario, main, program_environment, wait_until

ROUNDS = 12
SETTINGS = "[Mine]\nKey=value\n"


class TerminalClose(Scenario):
    def start_in_terminal(self, folder):
        """Starts an interactive shell in a new pseudo-terminal, runs the program as its
        foreground job and returns (the terminal's master side, the window's process id)."""
        env = program_environment(self.server, folder)
        env["PS1"] = "$ "
        shell, terminal = pty.fork()
        if shell == 0:
            os.chdir(folder)
            os.execvpe("bash", ["bash", "--norc", "--noprofile", "-i"], env)
        os.write(terminal, f"'{PROGRAM}'\n".encode())
        windows = wait_until(lambda: self.server.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^Quantora$"],
            check=False).stdout.split())
        self.assertTrue(windows, "the window did not appear")
        pid = self.server.run(["xdotool", "getwindowpid", windows[0]]).stdout.strip()
        return shell, terminal, int(pid)

    def test_the_settings_are_saved_each_time_the_terminal_is_closed(self):
        for round_number in range(ROUNDS):
            folder = tempfile.mkdtemp(prefix="quantora-e2e-terminal-")
            try:
                settings = os.path.join(folder, "quantora.ini")
                with open(settings, "w", encoding="utf-8") as file:
                    file.write(SETTINGS)
                shell, terminal, pid = self.start_in_terminal(folder)
                os.close(terminal)
                os.waitpid(shell, 0)
                self.assertTrue(wait_until(lambda: not os.path.exists(f"/proc/{pid}")),
                                f"round {round_number}: the program did not end")
                with open(settings, encoding="utf-8") as file:
                    saved = file.read()
                self.assertIn("IniVersion=2", saved, f"round {round_number}: nothing saved")
                self.assertIn(SETTINGS, saved)
            finally:
                shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
