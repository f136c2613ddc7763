#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds one build folder: scripts/build.sh DIR [cmake options...]
# QUANTORA_BUILD_TARGET names a single target to build instead of all of them.
set -euo pipefail
dir=$1
# Paths relative to the checkout, so the compiler cache serves every clone of the project.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
shift
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" "${generator[@]}" "$@"
else
  cmake -S . -B "$dir" "$@" >/dev/null
fi
target=()
[ -n "${QUANTORA_BUILD_TARGET:-}" ] && target=(--target "$QUANTORA_BUILD_TARGET")
cmake --build "$dir" -j "${QUANTORA_JOBS:-2}" "${target[@]}"
