#!/usr/bin/env bash
# Installs what is missing, builds, fetches a file written by Access when npm can, and runs every
# test headless with CTest.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/install-deps.sh"
bash "$here/scripts/build.sh"
# Files written by Access, for the test that compares our reading with mdb-export's (optional).
bash "$here/scripts/fetch-access-sample.sh" "$here/build/fixtures" || true
cd "$here/build"
export QT_QPA_PLATFORM=offscreen
ctest --output-on-failure -j"$(nproc)"
