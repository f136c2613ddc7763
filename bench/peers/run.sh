#!/usr/bin/env bash
# Measures quantora-cli against GNU units and Qalculate on this machine, side by side in one run,
# and prints peer time / Quantora time (above 1 means Quantora is faster).
#   bench/peers/run.sh [RUNS] [BATCH_RUNS]
# Qalculate's batch mode needs minutes for 10 000 lines, so batches are run fewer times.
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-20}
batch_runs=${2:-3}

scripts/setup.sh
missing=()
for package in units qalc hyperfine time; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

scripts/build.sh build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DQUANTORA_BENCH=OFF >/dev/null
cli=build/release/src/quantora-cli
window=build/release/src/ui/quantora

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The same 10 000 conversions in each program's own batch format.
for i in $(seq 1 10000); do
  printf 'Length\tmile\tyard\t%s\n' "$i" >>"$work/quantora.txt"
  printf '%s mile\nyard\n' "$i" >>"$work/units.txt"
  printf '%s mile to yard\n' "$i" >>"$work/qalc.txt"
done

mean() { # mean seconds of one hyperfine CSV row
  awk -F, -v name="$2" 'NR > 1 && $1 == name { print $2 }' "$1"
}

measure() { # label, runs, warm-up runs, command
  local label=$1 count=$2 warmup=$3
  shift 3
  hyperfine --style none --runs "$count" --warmup "$warmup" -N --export-csv "$work/$label.csv" \
    --command-name "$label" "$@" >/dev/null 2>&1 ||
    hyperfine --style none --runs "$count" --warmup "$warmup" --export-csv "$work/$label.csv" \
      --command-name "$label" "$@" >/dev/null
  mean "$work/$label.csv" "$label"
}

one_q=$(measure quantora-one "$runs" 2 "$cli convert Length mile yard 1")
one_u=$(measure units-one "$runs" 2 "units -t '1 mile' yard")
one_c=$(measure qalc-one "$runs" 2 "qalc -t '1 mile to yard'")
batch_q=$(measure quantora-batch "$batch_runs" 1 "bash -c '$cli batch < $work/quantora.txt > /dev/null'")
batch_u=$(measure units-batch "$batch_runs" 1 "bash -c 'units -t < $work/units.txt > /dev/null'")
batch_c=$(measure qalc-batch "$batch_runs" 0 "bash -c 'qalc -t -f $work/qalc.txt > /dev/null'")

report() { # label, quantora seconds, units seconds, qalc seconds
  awk -v l="$1" -v q="$2" -v u="$3" -v c="$4" 'BEGIN {
    printf "%-28s quantora %9.2f ms | units %9.2f ms (x%.1f) | qalc %9.2f ms (x%.1f)\n",
      l, q * 1000, u * 1000, u / q, c * 1000, c / q }'
}

echo "Peer comparison on $(nproc) cores, $(free -g | awk '/Mem:/ { print $2 }') GiB, $(date -u +%Y-%m-%d)," \
  "$runs runs of one conversion, $batch_runs of each batch"
echo "(x N = peer time / Quantora time)"
report "one conversion (mile->yard)" "$one_q" "$one_u" "$one_c"
report "batch of 10 000 conversions" "$batch_q" "$batch_u" "$batch_c"

if [ -x "$window" ]; then
  start=$(measure window-start "$runs" 2 "env QT_QPA_PLATFORM=offscreen QUANTORA_SETTINGS_FILE=$work/start.ini QUANTORA_QUIT_AFTER_SHOW=1 QUANTORA_INSTANCE_KEY=quantora-peers-$$ $window")
  rss=$(env QT_QPA_PLATFORM=offscreen QUANTORA_SETTINGS_FILE="$work/start.ini" QUANTORA_QUIT_AFTER_SHOW=1 QUANTORA_INSTANCE_KEY=quantora-peers-$$ \
    /usr/bin/time -f '%M' "$window" 2>&1 >/dev/null | tail -n 1)
  awk -v s="$start" -v r="$rss" 'BEGIN {
    printf "%-28s %.1f ms to the first shown window (offscreen), %.1f MiB resident\n",
      "window start-up", s * 1000, r / 1024 }'
fi
