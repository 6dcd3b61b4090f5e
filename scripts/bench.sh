#!/usr/bin/env bash
# Installs what is missing, builds (optimised), and runs every benchmark; each prints its own figures
# and says how it measured them.
# Start-up is measured on a real X display: the one in DISPLAY, or else a virtual one started here on
# :98 with -noreset (the benchmark also keeps a connection open, so that no server resets between
# two runs). The other benchmarks run offscreen.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/install-deps.sh"
# Its own optimised build, with the start-up probe armed (the programs in build/ never have it).
BUILD_DIR=build-bench BUILD_TYPE=Release bash "$here/scripts/build.sh" -DORVIK_STARTUP_PROBE=ON
cd "$here/build-bench/bench"

xvfb_pid=""
if [ -z "${DISPLAY:-}" ]; then
    Xvfb :98 -noreset -screen 0 1920x1200x24 >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=:98
    for _ in $(seq 50); do [ -e /tmp/.X11-unix/X98 ] && break; sleep 0.1; done
fi
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true' EXIT

for b in ./bench_*; do
    [ -x "$b" ] || continue
    case "$b" in
        ./bench_bare_window) continue ;; # the start-up benchmark's yardstick
        ./bench_startup)
            echo "== bench_startup"
            "$b"
            ;;
        ./bench_charts)
            # A chart up to its first paint on the display, against a bare window's.
            echo "== bench_charts (X display $DISPLAY)"
            QT_QPA_PLATFORM=xcb "$b"
            ;;
        *)
            echo "== ${b#./}"
            QT_QPA_PLATFORM=offscreen "$b"
            ;;
    esac
done
