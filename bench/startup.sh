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

source bench/demo.sh
leave_guide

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
