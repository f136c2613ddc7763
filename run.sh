#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Quantora and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DQUANTORA_BENCH=OFF

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
  echo "No display found, so the Quantora window cannot open here."
  echo "The command-line converter works without one, for example:"
  echo "  build/release/src/quantora-cli convert Length meter foot 12"
  echo "  build/release/src/quantora-cli --help"
  exit 0
fi
exec build/release/src/ui/quantora "$@"
