#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything with warnings as errors, runs clang-tidy and runs
# every test:
# the core, command-line and window tests, the end-to-end tests that drive the Release program on
# a private X server, the install and the Debian package (their files and the desktop
# validators), the window on Wayland, the core, command-line and window tests once more under
# AddressSanitizer and UndefinedBehaviorSanitizer, the core and command-line tests of the Windows
# build under Wine, and each fuzz target for a bounded time.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh

echo "== Checking the code format"
scripts/check-format.sh

echo "== Building the Release program the end-to-end tests drive"
QUANTORA_BUILD_TARGET=quantora scripts/build.sh build/release -DCMAKE_BUILD_TYPE=Release

echo "== Building"
scripts/build.sh build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUANTORA_WERROR=ON \
  -DQUANTORA_BENCH=ON -DQUANTORA_E2E_PROGRAM="$PWD/build/release/src/ui/quantora"

echo "== clang-tidy over the sources"
scripts/tidy.sh build/test

echo "== Running the tests"
ctest --test-dir build/test --output-on-failure -j 2

echo "== Core, command-line and window tests under AddressSanitizer and UndefinedBehaviorSanitizer"
scripts/build.sh build/sanitize -DCMAKE_BUILD_TYPE=Debug -DQUANTORA_SANITIZE=ON -DQUANTORA_GUI=ON \
  -DQUANTORA_BENCH=OFF
# The slow property tests ran above; the fuzz targets below are their sanitized counterparts.
ctest --test-dir build/sanitize --output-on-failure -j 2 -L '^core$' -LE '^slow$'
ctest --test-dir build/sanitize --output-on-failure -j 2 -L '^sanitize$'

echo "== The core and quantora-cli.exe for Windows, their tests under Wine"
scripts/cross-windows.sh

echo "== Fuzzing"
scripts/fuzz.sh "${QUANTORA_FUZZ_SECONDS:-40}"
