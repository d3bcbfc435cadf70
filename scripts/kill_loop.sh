#!/usr/bin/env bash
# Kill loop: kills `qf95 calc` and `qf95 import` with SIGKILL at random
# moments on a large return, and after each kill runs `qf95 check` on it.
# Every save is atomic, so every check must find the return sound; the
# loop counts those that do not (keeping a copy of each), the kills that
# fell inside a save (a temporary copy was left behind), and the temporary
# copies still lying about after the next run that opens the return.
#
# Usage: scripts/kill_loop.sh [KILLS] [BUILD_DIR]
#   KILLS      number of kills that hit a running command (default 1000;
#              a command that ended before its kill does not count)
#   BUILD_DIR  build directory holding qf95 (default build)
# Run it by hand; it is not part of the test command. It works in a scratch
# directory under /tmp (KILL_LOOP_DIR names another, e.g. a slow disk) and
# exits 1 when any check failed.
set -euo pipefail
kills=${1:-1000}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${2:-$root/build}
qf95=$(cd "$build" && pwd)/qf95
[ -x "$qf95" ] || { echo "kill_loop.sh: no $qf95; build qf95 first" >&2; exit 2; }
work=$(mktemp -d "${KILL_LOOP_DIR:-/tmp}/qf95_kill_loop_XXXXXX")
cd "$work"
echo "kill loop: $kills kills in $work"

# The large return: every form that takes instance letters gets 26 of them,
# each with 150 amounts (four sub-records), so the return runs to some
# thousands of blocks. Forms are found by trying them.
make_json() {  # make_json SHIFT CODE...: the records, every amount raised by SHIFT
  python3 - "$@" <<'EOF'
import json, sys
shift = int(sys.argv[1])
# A taxpayer record the taxpayer screen lets the user leave.
records = [{"form": "0010", "amounts": [{"field": 1, "value": 0}],
            "texts": [{"position": 30, "text": "KILL"}, {"position": 51, "text": "LOOP"},
                      {"position": 190, "text": "123-45-6789"}, {"position": 75, "text": "1 MAIN ST"},
                      {"position": 155, "text": "TOWN"}, {"position": 8, "text": "1"}]}]
for code in sys.argv[2:]:
    for letter in "ABCDEFGHIJKLMNOPQRSTUVWXYZ":
        records.append({"form": code, "instance": letter,
            "amounts": [{"field": f, "value": f * 100 + shift + ord(letter)} for f in range(40, 190)]})
print(json.dumps({"records": records}))
EOF
}
probe() {  # probe CODE: true when qf95 import takes the lettered records of CODE
  make_json 7 "$1" > probe.json
  rm -f PROBE.T95
  "$qf95" import probe.json PROBE >/dev/null 2>&1
}
codes=()
for code in W010 C010 F010 E010 E020 8829A 4562A 2106A 4137A S010 8606A W070 W020 X010; do
  if probe "$code"; then codes+=("$code"); fi
done
rm -f PROBE.T95 probe.json
[ ${#codes[@]} -gt 0 ] || { echo "kill_loop.sh: no form took lettered records" >&2; exit 2; }
make_json 0 "${codes[@]}" > a.json
make_json 7 "${codes[@]}" > b.json
"$qf95" import a.json BIG >/dev/null
"$qf95" check BIG

# How long each command takes, so that kills fall inside it.
elapsed_us() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 || true
  end=$(date +%s%N)
  echo $(( (end - start) / 1000 ))
}
calc_us=$(elapsed_us "$qf95" calc BIG)
import_us=$(elapsed_us "$qf95" import b.json BIG)
echo "qf95 calc takes ${calc_us} us, qf95 import ${import_us} us on: $("$qf95" check BIG | tail -1)"

unsound=0
interrupted=0
mid_save=0
for ((i = 1; interrupted < kills && i <= 3 * kills; i++)); do
  if (( RANDOM % 2 )); then
    span=$calc_us
    "$qf95" calc BIG >/dev/null 2>&1 &
  else
    span=$import_us
    if (( i % 2 )); then json=a.json; else json=b.json; fi
    "$qf95" import "$json" BIG >/dev/null 2>&1 &
  fi
  pid=$!
  delay=$(( (RANDOM * 32768 + RANDOM) % (span + span / 5 + 1) ))
  sleep "$(printf '0.%06d' "$delay")" 2>/dev/null || sleep 0
  kill -9 "$pid" 2>/dev/null || true
  # Only a command that the kill ended counts (status 128 + 9).
  status=0
  wait "$pid" 2>/dev/null || status=$?
  if [ "$status" -eq 137 ]; then
    interrupted=$((interrupted + 1))
    # Inside a save: the killed command's own copy is left (an earlier
    # kill's copy stays until the next command that writes).
    if [ -e "BIG.T95.~$pid" ]; then mid_save=$((mid_save + 1)); fi
  fi
  if ! "$qf95" check BIG > check.out 2>&1; then
    unsound=$((unsound + 1))
    cp BIG.T95 "unsound_$i.T95"
    echo "kill $i: the return is unsound:"; head -5 check.out
  fi
done
left_before=$(find . -maxdepth 1 -name 'BIG.T95.~*' | wc -l)
"$qf95" calc BIG >/dev/null 2>&1 || true
left_after=$(find . -maxdepth 1 -name 'BIG.T95.~*' | wc -l)
echo "runs: $((i - 1)), kills of a running command: $interrupted, of them inside a save: $mid_save"
echo "unsound returns: $unsound"
echo "temporary copies: $left_before left by killed runs, $left_after after the next run"
if [ "$unsound" -eq 0 ]; then rm -rf "$work"; else echo "kept: $work"; fi
[ "$unsound" -eq 0 ]
