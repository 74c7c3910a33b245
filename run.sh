#!/usr/bin/env bash
# Installs what is missing, builds, and starts the app in a window, talking to the
# demo club server on a free loopback port (no real club server is reachable here).
set -euo pipefail
cd "$(dirname "$0")"

# The window needs a display; without one Qt would abort after the whole build, so say it first.
needs_display=1
for arg in "$@"; do
  case "$arg" in --headless | --help) needs_display=0 ;; esac
done
case "${QT_QPA_PLATFORM:-}" in offscreen* | minimal* | vnc* | linuxfb* | eglfs*) needs_display=0 ;; esac
if [ "$needs_display" = 1 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<'EOF'
run.sh: the app's window needs a display, and neither DISPLAY nor WAYLAND_DISPLAY is set.
Run it headless instead, e.g. a screenshot of the first screen or a scripted walk:
  ./run.sh --headless --shot build/home.png
  ./run.sh --headless --script FILE      (./build/sorvani --help lists the script verbs)
or under a virtual display: xvfb-run ./run.sh   (Debian package xvfb)
EOF
  exit 2
fi
source scripts/deps.sh
sorvani_install_deps
sorvani_build build

server_out=$(mktemp)
./build/tools/demo-server/demo-server --port 0 > "$server_out" &
server_pid=$!
# The server goes when the app exits, however it exits.
trap 'kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; rm -f "$server_out"' EXIT
for _ in $(seq 100); do
  grep -q '^listening on ' "$server_out" && break
  kill -0 "$server_pid" 2>/dev/null || break
  sleep 0.1
done
port=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$server_out")
if [ -z "$port" ]; then
  echo "run.sh: the demo club server did not start" >&2
  exit 1
fi
echo "Demo club server on http://127.0.0.1:$port/ (member kavlo_demo, password sorvani2014)"
SORVANI_MAP_URL="http://127.0.0.1:$port/map/" ./build/sorvani --server "http://127.0.0.1:$port/" --probe "http://127.0.0.1:$port/" "$@"
