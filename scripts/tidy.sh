#!/usr/bin/env bash
# Runs clang-tidy with the checks in .clang-tidy over the program's sources in a build folder's
# compile database, every finding an error:  scripts/tidy.sh [BUILD_DIR]   (build/test by default)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/test}
# The program's sources under src/ only: the tests, benchmarks and fuzz targets, each pulling in
# GoogleTest, Qt Test or Google Benchmark, would more than double the time of the pass, and the
# compiler's warnings already hold them. The files moc and rcc generate in the build folder are
# Qt's, not ours.
run-clang-tidy -quiet -p "$build" -j "${QUANTORA_JOBS:-2}" "^$PWD/src/"
