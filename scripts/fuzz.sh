#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang and runs each for a bounded time on a copy of its seeds.
#   scripts/fuzz.sh [SECONDS_PER_TARGET]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-40}
CXX=clang++ scripts/build.sh build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUANTORA_FUZZ=ON \
  -DQUANTORA_WERROR=ON -DQUANTORA_GUI=OFF -DBUILD_TESTING=OFF -DQUANTORA_BENCH=OFF
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in build/fuzz/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="$work/$name"
  mkdir -p "$corpus"
  seeds="fuzz/corpus/${name#fuzz_}"
  [ -d "$seeds" ] && cp -r "$seeds"/. "$corpus"/
  echo "== $name for ${seconds}s"
  # A failing input is kept in build/fuzz/findings/ to turn into a test and a seed.
  mkdir -p build/fuzz/findings
  "$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="build/fuzz/findings/$name-" -print_final_stats=0 "$corpus" \
    2>"$work/$name.log" || { tail -n 60 "$work/$name.log"; exit 1; }
  grep -E '^(#[0-9]+|Done)' "$work/$name.log" | tail -n 1
done
