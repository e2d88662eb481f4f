#!/usr/bin/env bash
# Builds the game for the browser and serves it on this machine: installs what is missing, builds the
# libraries for the browser once (kept in ${XDG_CACHE_HOME:-~/.cache}/horserace-web), builds the page
# and serves it on 127.0.0.1, printing the address to open. Usage: scripts/web.sh [PORT]  (8080)
set -euo pipefail
cd "$(dirname "$0")/.."
port="${1:-8080}"
jobs="${HORSERACE_JOBS:-$(nproc)}"
scripts/web-deps.sh -j "$jobs"
source scripts/web-env.sh
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs" --target horserace_page >/dev/null
exec node scripts/web/serve.mjs build/web/app/web "$port"
