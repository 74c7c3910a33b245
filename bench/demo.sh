# Sourced by the benchmark scripts: starts the demo club server on a free loopback
# port (sets $url; the caller's EXIT trap stops $server_pid) and runs the app
# headless against it with its data in $work/data.
#   needs: $build, $work; $app_bin (default $build/sorvani)

"$build/tools/demo-server/demo-server" --port 0 --max-seconds 600 > "$work/server.out" &
server_pid=$!
for _ in $(seq 100); do grep -q '^listening on ' "$work/server.out" && break; sleep 0.1; done
port=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$work/server.out")
[ -n "$port" ] || { echo "$(basename "$0"): the demo club server did not start" >&2; exit 1; }
url="http://127.0.0.1:$port/"

app() { QT_QPA_PLATFORM=offscreen "${app_bin:-$build/sorvani}" --headless --data-dir "$work/data" --server "$url" --probe "$url" "$@"; }

# A first run leaves the guide, as a member does once.
leave_guide() {
  {
    echo "wait 1500"
    for _ in 1 2 3 4; do echo "drag 600 500 40 500 300"; echo "wait 700"; done
    echo "tap 320 1036"; echo "wait 1500"; echo "quit"
  } > "$work/guide.script"
  app --script "$work/guide.script" > /dev/null 2>&1
}
