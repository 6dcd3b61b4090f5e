#!/usr/bin/env bash
# Installs what is missing, builds (optimised), and runs every benchmark; each prints its own figures.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/install-deps.sh"
BUILD_TYPE=Release bash "$here/scripts/build.sh"
cd "$here/build/bench"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
for b in ./bench_*; do
    [ -x "$b" ] || continue
    case "$b" in ./bench_bare_window) continue ;; esac
    echo "== ${b#./}"
    "$b"
done
