#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs clang-tidy with the checks in .clang-tidy over the program's sources in a build folder's
# compile database, every finding an error; a source whose analysis read nothing new since it
# last passed is not analysed again (scripts/tidy.py says how that is known).
#   scripts/tidy.sh [--changed] [BUILD_DIR]   (build/test by default; --changed: only what
#   `git diff HEAD` and the new files touch)
set -euo pipefail
exec python3 "$(dirname "$0")/tidy.py" "$@"
