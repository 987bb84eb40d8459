#!/usr/bin/env bash
# The page in a real browser: builds it (scripts/web.sh build), serves it on 127.0.0.1, and runs
# tests/web/browser-test.mjs in Debian's Chromium, headless, through puppeteer-core from npm (which
# drives the system's Chromium and downloads no browser).
#
#   bash scripts/web-test.sh [--no-build]
#
# Writes the screenshot to build/web-test/page.png and prints what it measured.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
die() { echo "web-test.sh: $*" >&2; exit 1; }

if [ "${1:-}" != "--no-build" ]; then bash scripts/web.sh build; fi
site="$root/build/web/site"
[ -f "$site/index.html" ] || die "there is no page in $site (bash scripts/web.sh build)"

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
missing=()
for p in chromium nodejs npm; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# A node from elsewhere (with its own npm) does as well as Debian's.
if command -v node >/dev/null && command -v npm >/dev/null; then
    missing=("${missing[@]/nodejs/}"); missing=("${missing[@]/npm/}")
fi
read -r -a missing <<<"${missing[*]}"
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing Debian packages: ${missing[*]}"
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
command -v chromium >/dev/null || die "chromium is missing although its package is installed"

work="$root/build/web-test"
mkdir -p "$work"
cp tests/web/package.json tests/web/browser-test.mjs "$work/"
if [ ! -d "$work/node_modules/puppeteer-core" ]; then
    (cd "$work" && npm install --no-audit --no-fund --loglevel=error) || die "npm install puppeteer-core failed"
fi

# A free port on 127.0.0.1 for the page's server.
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port" >"$work/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null && break
    sleep 0.1
done
node "$work/browser-test.mjs" "http://127.0.0.1:$port/" "$work/page.png" "$(command -v chromium)"
