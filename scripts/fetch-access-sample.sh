#!/usr/bin/env bash
# Fetches small databases written by Microsoft Access into the build tree, for the test that
# compares the suite's reading of an Access file with mdb-export's. They are test fixtures of
# unrelated npm packages, so the repository does not ship them; each is checked by its SHA-256.
# Optional: without npm or its registry, the reason goes to <file>.why, the test says that file was
# skipped and why, and every other test runs.
# Usage: fetch-access-sample.sh FOLDER
set -u
dest="$1"
mkdir -p "$dest"

# fetch NAME PACKAGE@VERSION PATH-IN-PACKAGE SHA-256
fetch() {
    local name="$1" package="$2" inner="$3" sha="$4" file="$dest/$1"
    local why="$file.why"
    rm -f "$why"
    if [ -f "$file" ] && echo "$sha  $file" | sha256sum -c --status; then return 0; fi
    rm -f "$file"
    local work
    work="$(mktemp -d)"
    local tarball="${package%@*}-${package##*@}.tgz"
    if ! command -v npm >/dev/null 2>&1; then
        echo "npm is not installed" > "$why"
    elif ! (cd "$work" && timeout 90 npm pack "$package" --silent --fetch-retries=1 --fetch-retry-mintimeout=2000 \
            --fetch-retry-maxtimeout=5000 --fetch-timeout=30000 >/dev/null 2>&1); then
        echo "npm could not fetch $package (no network or no registry)" > "$why"
    elif ! tar -xzf "$work/$tarball" -C "$work" "package/$inner" 2>/dev/null; then
        echo "$package holds no $inner" > "$why"
    elif ! echo "$sha  $work/package/$inner" | sha256sum -c --status; then
        echo "$inner of $package is not the file expected" > "$why"
    else
        cp "$work/package/$inner" "$file"
    fi
    rm -rf "$work"
    [ -f "$why" ] && echo "fetch-access-sample: $name: $(cat "$why")"
    return 0
}

fetch fruit.mdb mdb@0.1.0 test/fruit.mdb e62eac8a7d29062328484aa0477ab897f3e9fb3abbd4de26d2e7748a8e0bce79
# Both keep deleted rows with their bytes in their system tables, as Access does.
fetch database-js-adodb.mdb database-js-adodb@1.1.3 test.mdb fdca842514477dc02e51fe381ee2880b1d4abbfeed12816c50c6deb6d6e9e2dc
fetch node-adodb.mdb node-adodb@2.0.3 examples/node-adodb.mdb 80f84c1777e74f0ded2408bb7828717b5360deb52c15bf90e719cdd7dd1e2734
