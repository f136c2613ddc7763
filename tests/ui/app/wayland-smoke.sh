#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the window on Qt's Wayland platform inside a headless Weston and checks that it shows,
# ends cleanly and keeps the window's place in the settings file, which Wayland does not let a
# window set or read. Ends with 77 (skipped) when Weston or Qt's Wayland plugin is missing.
#   tests/ui/app/wayland-smoke.sh PATH_TO_QUANTORA
set -euo pipefail
program=$1
skip() {
  echo "SKIP: $*"
  exit 77
}
command -v weston >/dev/null || skip "weston is not installed"
qt_plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
ls "$qt_plugins"/platforms/libqwayland-*.so >/dev/null 2>&1 || skip "Qt's Wayland platform plugin is not installed"

work=$(mktemp -d)
weston_pid=
cleanup() {
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime" "$work/home"
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home"
socket="quantora-$$"
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 50); do
  [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || { cat "$work/weston.log"; skip "headless Weston did not start here"; }

settings="$work/quantora.ini"
printf '[Quantora]\r\nFormLeft=123\r\nFormTop=77\r\nFormWidth=640\r\nFormHeight=420\r\nActiveCategory=Pressure\r\n' >"$settings"
status=0
env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" QUANTORA_SETTINGS_FILE="$settings" \
  QUANTORA_QUIT_AFTER_SHOW=1 QUANTORA_INSTANCE_KEY="quantora-wayland-$$" \
  timeout 60 "$program" >"$work/out.log" 2>"$work/err.log" || status=$?

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
[ "$status" -eq 0 ] || fail "the program ended with status $status"
grep -q '^shown ' "$work/out.log" || fail "the window was never shown"
# Qt names the platform it failed to load, or a request the compositor refused.
grep -Ei 'could not|failed|error|protocol' "$work/err.log" && fail "the program reported a problem"
tr -d '\r' <"$settings" | grep -qx 'FormLeft=123' || fail "the stored left edge was lost"
tr -d '\r' <"$settings" | grep -qx 'FormTop=77' || fail "the stored top edge was lost"
tr -d '\r' <"$settings" | grep -qx 'ActiveCategory=Pressure' || fail "the settings were not written"
if [ "$failures" -gt 0 ]; then
  sed 's/^/stderr: /' "$work/err.log"
  exit 1
fi
echo "The window showed on Wayland and kept its stored place"
