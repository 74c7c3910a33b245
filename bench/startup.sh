#!/usr/bin/env bash
# Start-up of the app, headless, against the demo club server on loopback: the
# milliseconds from process start to each phase (font, theme and atlases, probe,
# first reply, news rows, the first frame that shows them) and the peak resident
# memory, as medians over RUNS starts of a phone that has left the guide before.
#   bench/startup.sh            (BUILD=build RUNS=7 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build}
runs=${RUNS:-7}
work=$(mktemp -d)
server_pid=
trap '[ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null; rm -rf "$work"' EXIT

"$build/tools/demo-server/demo-server" --port 0 --max-seconds 600 > "$work/server.out" &
server_pid=$!
for _ in $(seq 100); do grep -q '^listening on ' "$work/server.out" && break; sleep 0.1; done
port=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$work/server.out")
[ -n "$port" ] || { echo "startup.sh: the demo club server did not start" >&2; exit 1; }
url="http://127.0.0.1:$port/"

app() { QT_QPA_PLATFORM=offscreen "$build/sorvani" --headless --data-dir "$work/data" --server "$url" --probe "$url" "$@"; }

# A first run leaves the guide, as a member does once.
{
  echo "wait 1500"
  for _ in 1 2 3 4; do echo "drag 600 500 40 500 300"; echo "wait 700"; done
  echo "tap 320 1036"; echo "wait 1500"; echo "quit"
} > "$work/guide.script"
app --script "$work/guide.script" > /dev/null 2>&1

printf 'wait 2500\nquit\n' > "$work/start.script"
for i in $(seq "$runs"); do
  app --startup-trace --script "$work/start.script" 2> "$work/run$i.log" > /dev/null
done

# One line per phase: its median over the runs.
cat "$work"/run*.log | awk '
  /^startup: peak-rss/ { rss[++nr] = $3; next }
  /^startup: / {
    ms = $(NF - 1); phase = $2; for (i = 3; i < NF - 1; i++) phase = phase " " $i
    if (!(phase in seen)) { order[++np] = phase; seen[phase] = 1 }
    values[phase, ++count[phase]] = ms
  }
  function median(arr, key, n,    i, j, t, v) {
    for (i = 1; i <= n; i++) v[i] = arr[key, i]
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (v[j] + 0 < v[i] + 0) { t = v[i]; v[i] = v[j]; v[j] = t }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }
  END {
    for (k = 1; k <= np; k++) { p = order[k]; printf "%-24s %8.1f ms  (median of %d)\n", p, median(values, p, count[p]), count[p] }
    for (i = 1; i <= nr; i++) r[1, i] = rss[i]
    if (nr) printf "%-24s %8.1f MB\n", "peak resident memory", median(r, 1, nr) / 1024
  }'
