#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A start from a launcher that asks for startup notification ends it, also a start that only
brings the running window to the front: the launcher stops showing the program as starting."""

import ctypes
import ctypes.util
import subprocess

from quantora_e2e import PROGRAM, TIMEOUT, Scenario, main, wait_until

CLIENT_MESSAGE = 33
PROPERTY_CHANGE_MASK = 1 << 22
EVENT_MASK_ATTRIBUTE = 1 << 11


class RootMessages:
    """The startup notification messages sent to the display's root window, as a launcher
    reads them, through the display's own protocol library."""

    def __init__(self, display):
        self.xcb = ctypes.CDLL(ctypes.util.find_library("xcb") or "libxcb.so.1")
        self.xcb.xcb_connect.restype = ctypes.c_void_p
        self.xcb.xcb_get_setup.restype = ctypes.c_void_p
        self.xcb.xcb_poll_for_event.restype = ctypes.c_void_p
        self.xcb.xcb_intern_atom_reply.restype = ctypes.c_void_p
        self.xcb.xcb_setup_roots_iterator.restype = ctypes.c_void_p * 3
        self.connection = ctypes.c_void_p(self.xcb.xcb_connect(display.encode(), None))
        setup = ctypes.c_void_p(self.xcb.xcb_get_setup(self.connection))
        screen = self.xcb.xcb_setup_roots_iterator(setup)[0]
        self.root = ctypes.c_uint32.from_address(screen).value
        mask = (ctypes.c_uint32 * 1)(PROPERTY_CHANGE_MASK)
        self.xcb.xcb_change_window_attributes(self.connection, ctypes.c_uint32(self.root),
                                              ctypes.c_uint32(EVENT_MASK_ATTRIBUTE), mask)
        self.first = self.atom(b"_NET_STARTUP_INFO_BEGIN")
        self.next = self.atom(b"_NET_STARTUP_INFO")
        self.xcb.xcb_flush(self.connection)
        self.pieces = {}
        self.messages = []

    def atom(self, name):
        cookie = self.xcb.xcb_intern_atom(self.connection, 0, len(name), name)
        reply = ctypes.c_void_p(self.xcb.xcb_intern_atom_reply(self.connection,
                                                               ctypes.c_uint32(cookie), None))
        value = ctypes.c_uint32.from_address(reply.value + 8).value
        ctypes.CDLL(None).free(reply)
        return value

    def read(self):
        """Every whole message sent so far, each from the pieces of its window."""
        while True:
            event = self.xcb.xcb_poll_for_event(self.connection)
            if not event:
                return self.messages
            raw = ctypes.string_at(event, 32)
            ctypes.CDLL(None).free(ctypes.c_void_p(event))
            if raw[0] & 0x7F != CLIENT_MESSAGE or raw[1] != 8:
                continue
            window = int.from_bytes(raw[4:8], "little")
            kind = int.from_bytes(raw[8:12], "little")
            if kind == self.first:
                self.pieces[window] = b""
            elif kind != self.next or window not in self.pieces:
                continue
            self.pieces[window] += raw[12:32]
            if b"\0" in self.pieces[window]:
                self.messages.append(self.pieces.pop(window).split(b"\0")[0].decode())

    def close(self):
        self.xcb.xcb_disconnect(self.connection)


class StartupNotification(Scenario):
    def test_a_second_start_ends_its_startup_notification(self):
        first = self.start()
        messages = RootMessages(self.server.display)
        try:
            notice = "quantora-e2e second start_TIME42"
            second = subprocess.run([PROGRAM], env=dict(first.env, DESKTOP_STARTUP_ID=notice),
                                    cwd=first.folder, capture_output=True, text=True,
                                    timeout=TIMEOUT)
            self.assertEqual(second.returncode, 0, second.stderr)
            removal = f'remove: ID="{notice}"'
            self.assertTrue(wait_until(lambda: removal in messages.read()),
                            f"no {removal!r} among {messages.read()!r}")
        finally:
            messages.close()
        self.assertIsNone(first.process.poll())


if __name__ == "__main__":
    main()
