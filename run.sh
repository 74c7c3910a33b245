#!/usr/bin/env bash
# Installs what is missing, builds, and starts the app in a window.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
sorvani_install_deps
sorvani_build build
exec ./build/sorvani "$@"
