#!/usr/bin/env bash
# How often the idle app wakes: the real binary, headless (offscreen platform,
# real frame timer), against the demo club server on loopback, brought to
#   (a) a still news home, (b) a still article, (c) the app after "deactivate",
# and held still 10 s in each. For each it prints the main thread's voluntary
# context switches a second (its wakeups, from /proc/PID/task/TID/status) and
# its CPU milliseconds a second. A sleeping app shows 0 wakeups a second.
#   bench/idle.sh                 (BUILD=build, SECONDS_STILL=10)
#   APP=/path/to/sorvani bench/idle.sh   measures another build of the app
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build}
app_bin=${APP:-$build/sorvani}
still=${SECONDS_STILL:-10}
work=$(mktemp -d)
server_pid=
app_pid=
trap '[ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null; [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null; rm -rf "$work"' EXIT

source bench/demo.sh
leave_guide

# Each stage is announced by a dump; the app then stays still longer than the window.
hold=$(( (still + 4) * 1000 ))
{
  echo "wait 4000"; echo "dump $work/a.json"; echo "wait $hold"
  echo "tap 300 630"; echo "wait 4000"; echo "dump $work/b.json"; echo "wait $hold"
  echo "deactivate"; echo "wait 1500"; echo "dump $work/c.json"; echo "wait $hold"
  echo "quit"
} > "$work/idle.script"
# Started directly (not through the function), so that $! is the app itself.
QT_QPA_PLATFORM=offscreen "$app_bin" --headless --data-dir "$work/data" --server "$url" --probe "$url" \
  --script "$work/idle.script" > "$work/app.out" 2>&1 &
app_pid=$!

ticks=$(getconf CLK_TCK)
switches() { awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$app_pid/task/$app_pid/status"; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$app_pid/task/$app_pid/stat"; }

[ -r "/proc/$app_pid/task/$app_pid/status" ] || { echo "idle.sh: no thread $app_pid to watch" >&2; exit 1; }
measure() {  # stage name, dump file that announces it
  for _ in $(seq 300); do [ -s "$2" ] && break; sleep 0.1; done
  [ -s "$2" ] || { echo "idle.sh: the app never reached $1" >&2; cat "$work/app.out" >&2; exit 1; }
  sleep 1  # the stage's own settling
  local s0 c0 s1 c1
  s0=$(switches); c0=$(cpu_ticks)
  sleep "$still"
  s1=$(switches); c1=$(cpu_ticks)
  awk -v n="$1" -v s=$((s1 - s0)) -v c=$((c1 - c0)) -v t="$still" -v hz="$ticks" \
    'BEGIN { printf "%-22s %7.1f wakeups/s  %7.1f ms CPU/s\n", n, s / t, c * 1000 / hz / t }'
}

echo "main thread over ${still} s still, $(basename "$app_bin") at $app_bin"
measure "still news home" "$work/a.json"
measure "still article" "$work/b.json"
grep -q NewsVideoDetailScreen "$work/b.json" || echo "  (the article did not open: the figure is of another screen)"
measure "after deactivate" "$work/c.json"
wait "$app_pid" || true
app_pid=
