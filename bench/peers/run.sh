#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures quantora-cli against a bare process, GNU units and Qalculate on this machine in one run
# and prints the table the README shows.
#   bench/peers/run.sh [ROUNDS] [BATCH_ROUNDS]
# Wall times are medians of rounds in which every program runs once in turn (interleaved), so a
# change of load hits all of them alike; instruction counts (callgrind) do not move with the load.
# The floor is a static C program that prints a number: what any process start costs here.
# Qalculate needs about 9 ms per conversion in its batch mode, so it gets 1 000 lines, not 10 000.
set -euo pipefail
cd "$(dirname "$0")/../.."
rounds=${1:-30}
batch_rounds=${2:-5}

scripts/setup.sh
missing=()
for package in units qalc time valgrind; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

scripts/build.sh build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DQUANTORA_BENCH=ON >/dev/null
cli=$PWD/build/release/src/quantora-cli
window=$PWD/build/release/src/ui/quantora
floor_window=$PWD/build/release/bench/floor_window
keystrokes=$PWD/build/release/bench/bench_keystroke

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 -static -o "$work/floor" -x c - <<'EOF'
#include <stdio.h>
int main(void) { printf("%g\n", 1760.0); return 0; }
EOF

# The same conversions in each program's own batch format.
lines=10000
qalc_lines=1000
for i in $(seq 1 "$lines"); do
  printf 'Length\tmile\tyard\t%s\n' "$i"
done >"$work/quantora.txt"
for i in $(seq 1 "$lines"); do
  printf '%s mile\nyard\n' "$i"
done >"$work/units.txt"
for i in $(seq 1 "$qalc_lines"); do
  printf '%s mile to yard\n' "$i"
done >"$work/qalc.txt"
: >"$work/empty.txt"
# GNU units under callgrind is slow: its instructions are counted over fewer conversions.
counted_units=1000
head -n $((2 * counted_units)) "$work/units.txt" >"$work/units-short.txt"

floor_one() { "$work/floor" >/dev/null; }
quantora_one() { "$cli" convert Length mile yard 1 >/dev/null; }
units_one() { units -t '1 mile' yard >/dev/null; }
qalc_one() { qalc -t '1 mile to yard' >/dev/null; }
floor_pipe() { "$work/floor" | cat >/dev/null; }
quantora_batch() { "$cli" batch <"$work/quantora.txt" | cat >/dev/null; }
units_batch() { units -t <"$work/units.txt" | cat >/dev/null; }
qalc_batch() { qalc -t -f "$work/qalc.txt" | cat >/dev/null; }

# Runs each named function once per round, in turn, and appends "name<TAB>microseconds" lines.
interleave() { # rounds, functions...
  local count=$1 name start end
  shift
  for name in "$@"; do "$name"; done # warm-up
  for _ in $(seq 1 "$count"); do
    for name in "$@"; do
      start=$EPOCHREALTIME
      "$name"
      end=$EPOCHREALTIME
      printf '%s\t%s\n' "$name" "$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.0f", (b - a) * 1e6 }')"
    done
  done >>"$work/times.tsv"
}

median() { # function name: median microseconds
  awk -F'\t' -v n="$1" '$1 == n { print $2 }' "$work/times.tsv" | sort -n |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

instructions() { # command...: instructions the program runs (callgrind)
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
    awk '/Collected :/ { print $NF }'
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
interleave "$rounds" floor_one quantora_one units_one qalc_one
interleave "$batch_rounds" floor_pipe quantora_batch units_batch qalc_batch
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

i_floor=$(instructions "$work/floor")
i_quantora=$(instructions "$cli" convert Length mile yard 1)
i_units=$(instructions units -t '1 mile' yard)
# Per conversion: a batch less the same program's start on empty input.
i_quantora_batch=$(($(instructions "$cli" batch <"$work/quantora.txt") - $(instructions "$cli" batch <"$work/empty.txt")))
i_units_batch=$(($(instructions units -t <"$work/units-short.txt") - $(instructions units -t <"$work/empty.txt")))

awk -v rounds="$rounds" -v batch_rounds="$batch_rounds" -v lines="$lines" -v qlines="$qalc_lines" \
  -v cores="$(nproc)" -v memory="$(free -g | awk '/Mem:/ { print $2 }')" -v day="$(date -u +%Y-%m-%d)" \
  -v cpu="$(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo)" \
  -v load="$load_before -> $load_after" \
  -v f1="$(median floor_one)" -v q1="$(median quantora_one)" -v u1="$(median units_one)" -v c1="$(median qalc_one)" \
  -v fb="$(median floor_pipe)" -v qb="$(median quantora_batch)" -v ub="$(median units_batch)" -v cb="$(median qalc_batch)" \
  -v if1="$i_floor" -v iq1="$i_quantora" -v iu1="$i_units" -v iqb="$i_quantora_batch" -v iub="$i_units_batch" -v counted_units="$counted_units" '
function ms(us) { return sprintf("%.2f ms", us / 1000) }
function count(n) { return n >= 1e6 ? sprintf("%.1f M", n / 1e6) : sprintf("%.1f k", n / 1e3) }
BEGIN {
  # A batch per conversion: its time less that of the floor through the same pipe.
  qper = (qb - fb) / lines; uper = (ub - fb) / lines; cper = (cb - fb) / qlines
  printf "Peer comparison, %s: %s, %d cores, %s GiB; load average %s.\n", day, cpu, cores, memory, load
  printf "Wall times are medians of %d interleaved rounds (%d for the batches); x N is the ratio to\n", rounds, batch_rounds
  printf "the floor (Quantora) or to Quantora (peers; above 1: Quantora is faster).\n\n"
  printf "| What | Floor | Quantora | GNU units | Qalculate |\n"
  printf "|---|---|---|---|---|\n"
  printf "| one conversion (`1 mile` to yard), whole process, wall | %s | %s (x %.2f floor) | %s (x %.1f) | %s (x %.1f) |\n",
    ms(f1), ms(q1), q1 / f1, ms(u1), u1 / q1, ms(c1), c1 / q1
  printf "| the same, instructions | %s | %s (x %.1f floor) | %s (x %.1f) | |\n",
    count(if1), count(iq1), iq1 / if1, count(iu1), iu1 / iq1
  printf "| batch through a pipe, wall per conversion (%d lines; Qalculate %d) | | %.2f us | %.1f us (x %.1f) | %.0f us (x %.0f) |\n",
    lines, qlines, qper, uper, uper / qper, cper, cper / qper
  printf "| batch, instructions per conversion | | %s | %s (x %.1f) | |\n",
    count(iqb / lines), count(iub / counted_units), (iub / counted_units) / (iqb / lines)
}'

# The window against its floor, Qt alone with the same kinds of widgets (bench/ui/floor), both on
# the offscreen platform: a start to the first shown window and shut-down, and a keystroke in a
# category of 256 units painted by the event loop (bench_keystroke; its instructions only). The
# start has a second floor: the same window with the converter's 39 category tabs and its default
# fonts (fontconfig stands in for Verdana and Tahoma where they are not installed).
if [ -x "$window" ]; then
  export QT_QPA_PLATFORM=offscreen QUANTORA_SETTINGS_FILE="$work/start.ini" QUANTORA_INSTANCE_KEY=quantora-peers-$$
  shown_and_ended() { QUANTORA_QUIT_AFTER_SHOW=1 "$@"; }
  floor_window_start() { shown_and_ended "$floor_window" >/dev/null 2>&1; }
  dressed_floor_start() { shown_and_ended "$floor_window" --tabs-and-fonts >/dev/null 2>&1; }
  window_start() { shown_and_ended "$window" >/dev/null 2>&1; }
  interleave "$batch_rounds" floor_window_start dressed_floor_start window_start
  resident() { shown_and_ended /usr/bin/time -f '%M' "$@" 2>&1 >/dev/null | tail -n 1; }
  i_window() { QUANTORA_QUIT_AFTER_SHOW=1 instructions "$@"; }
  # Instructions in OneKeystroke alone, per keystroke of the benchmark's run.
  keystroke() { # benchmark name
    valgrind --tool=callgrind --callgrind-out-file=/dev/null --toggle-collect='*OneKeystroke*' \
      "$keystrokes" --benchmark_filter="^$1\$" --benchmark_min_time=0.05 2>&1 >/dev/null |
      awk '/Collected :/ { collected = $NF } /^keystrokes:/ { typed = $2 } END { print collected / typed }'
  }
  awk -v fs="$(median floor_window_start)" -v ds="$(median dressed_floor_start)" -v s="$(median window_start)" \
    -v fr="$(resident "$floor_window")" -v dr="$(resident "$floor_window" --tabs-and-fonts)" -v r="$(resident "$window")" \
    -v fi="$(i_window "$floor_window")" -v di="$(i_window "$floor_window" --tabs-and-fonts)" -v i="$(i_window "$window")" \
    -v fk="$(keystroke BM_KeystrokeQtAlone256Painted)" -v k="$(keystroke BM_KeystrokeCustom256Painted)" '
  function count(n) { return n >= 1e6 ? sprintf("%.1f M", n / 1e6) : sprintf("%.1f k", n / 1e3) }
  BEGIN {
    printf "| window, start to the first shown window and shut-down, wall | %.1f ms | %.1f ms (x %.2f floor) | | |\n", fs / 1000, s / 1000, s / fs
    printf "| the same, instructions | %s | %s (x %.2f floor) | | |\n", count(fi), count(i), i / fi
    printf "| the same, resident memory | %.1f MiB | %.1f MiB (x %.2f floor) | | |\n", fr / 1024, r / 1024, r / fr
    printf "| window start, wall, floor with the same tabs and fonts | %.1f ms | %.1f ms (x %.2f floor) | | |\n", ds / 1000, s / 1000, s / ds
    printf "| the same, instructions | %s | %s (x %.2f floor) | | |\n", count(di), count(i), i / di
    printf "| the same, resident memory | %.1f MiB | %.1f MiB (x %.2f floor) | | |\n", dr / 1024, r / 1024, r / dr
    printf "| keystroke in 256 units, painted by the event loop, instructions | %s | %s (x %.2f floor) | | |\n", count(fk), count(k), k / fk
  }'
fi
