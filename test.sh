#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh

echo "== Checking the code format"
scripts/check-format.sh

echo "== Building"
scripts/build.sh build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUANTORA_WERROR=ON

echo "== Running the tests"
ctest --test-dir build/test --output-on-failure -j 2
