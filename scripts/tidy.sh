#!/usr/bin/env bash
# Runs clang-tidy with the checks in .clang-tidy over our own sources in a build folder's compile
# database, every finding an error:  scripts/tidy.sh [BUILD_DIR]   (build/test by default)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/test}
# Only files under our own folders: the files moc and rcc generate in the build folder are Qt's.
run-clang-tidy -quiet -p "$build" -j "${QUANTORA_JOBS:-2}" "^$PWD/(src|tests|bench|fuzz)/"
