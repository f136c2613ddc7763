#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the core, quantora-cli.exe and their tests for 64-bit Windows with Debian's MinGW-w64 and
# runs the tests under Wine, so the Windows system layer compiles and behaves as the Linux one.
# Tests that need what Wine does not give (fork, pseudo-terminals, mounts, FIFOs, /dev/full,
# POSIX file modes) are not built there: tests/CMakeLists.txt lists them.
#   scripts/cross-windows.sh [BUILD_DIR]   (build/windows by default)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$root/${1:-build/windows}
toolchain=$root/cmake/mingw-w64.cmake
export CCACHE_BASEDIR=$root
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
mkdir -p "$build"

# GoogleTest for MinGW, from the sources Debian ships with libgtest-dev.
gtest=$build/googletest
if [ ! -f "$gtest/lib/libgtest_main.a" ]; then
  echo "== Building GoogleTest for Windows"
  cmake -S /usr/src/googletest -B "$build/googletest-build" "${generator[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$gtest" -DBUILD_GMOCK=OFF >/dev/null
  cmake --build "$build/googletest-build" -j "${QUANTORA_JOBS:-2}" >/dev/null
  cmake --install "$build/googletest-build" >/dev/null
fi

# The registry opens ICU while running and needs only its headers to build, which are the same
# for every system.
mkdir -p "$build/icu"
ln -sfn /usr/include/unicode "$build/icu/unicode"

# Wine in a prefix of its own, quiet, with its server kept running between the test programs.
export WINEPREFIX=$build/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
runner=$build/wine-run.sh
printf '#!/bin/sh\nexport WINEPREFIX="%s" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="\nexec wine "$@"\n' \
  "$WINEPREFIX" >"$runner"
chmod +x "$runner"
# Wine's server and services outlive this script: they get no descriptor of its output, so
# nothing that reads the output waits for them.
[ -d "$WINEPREFIX" ] || wine wineboot --init </dev/null >/dev/null 2>&1
wineserver -p 30 </dev/null >/dev/null 2>&1 || true  # already running for this prefix
# The first program of a new server starts Wine's services and can stay behind them for a minute;
# this one waits for them, so the test programs after it start at once.
wine cmd.exe /c exit 0 </dev/null >/dev/null 2>&1
trap 'wineserver -k 2>/dev/null || true' EXIT  # Wine's services would outlast the run

echo "== Building the core and quantora-cli.exe for Windows"
# Linked statically, so the programs need no MinGW runtime libraries beside them.
QUANTORA_BUILD_TARGET='' scripts/build.sh "$build/quantora" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUANTORA_WERROR=ON -DQUANTORA_GUI=OFF -DQUANTORA_BENCH=OFF \
  -DGTest_DIR="$gtest/lib/cmake/GTest" -DQUANTORA_ICU_INCLUDE_DIR="$build/icu" \
  -DCMAKE_EXE_LINKER_FLAGS=-static -DCMAKE_CROSSCOMPILING_EMULATOR="$runner"

# Left out under Wine, beside the files tests/CMakeLists.txt does not build there:
#   completion                       runs the bash and zsh completion scripts
#   PreferencesOnDisk.EachStarts      looks for LF line ends, where the Windows file has CR LF
#   SymbolCommands.AChoiceWithAQuote, SymbolCommands.EverydaySpellings and the two
#   CompoundCommands tests            pass an argument with a double quote (5'11", 3.5"), which
#                                     the command line the tests run through cmd cannot carry
#   SymbolCommands.ANameFarLonger     passes a name of 100 000 characters, past cmd's limit
#   manual.cli                        compares the page with --help of the native program
cannot_run='^(completion|PreferencesOnDisk\.EachStartsAtItsDefaultAndGoesThroughTheFileAlone|SymbolCommands\.(AChoiceWithAQuoteIsQuotedAsAShellReadsItBack|EverydaySpellingsPrintWhatTheNamesPrint|ANameFarLongerThanAnyGetsNoHint)|CompoundCommands\.(ShortFormReadsACompoundQuantityAndNeedsOnlyTheTarget|ConvertReadsACompoundInputOfThePairsLargestUnit)|manual\.cli)$'

echo "== Core and command-line tests under Wine"
ctest --test-dir "$build/quantora" --output-on-failure -j "${QUANTORA_JOBS:-2}" --timeout 120 \
  -E "$cannot_run"
