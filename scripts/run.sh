#!/usr/bin/env bash
# Installs what is missing, builds, and starts the launcher in the programs' folder.
# Without a display (DISPLAY unset) it starts a virtual one on :99 first.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/install-deps.sh"
bash "$here/scripts/build.sh"
if [ -z "${DISPLAY:-}" ]; then
    export DISPLAY=:99
    if ! [ -e /tmp/.X11-unix/X99 ]; then
        Xvfb :99 -screen 0 1920x1200x24 >/dev/null 2>&1 &
        for _ in $(seq 50); do [ -e /tmp/.X11-unix/X99 ] && break; sleep 0.1; done
    fi
    echo "No display was set: the suite runs on the virtual display :99"
fi
cd "$here/build/bin"
exec ./orvik2college
