#!/usr/bin/env bash
# The browser build's tests (`scripts/test.sh web` runs this): every test program built to WebAssembly
# and run under Node (the tests that need processes, threads or devices skip themselves there), the
# native and the browser build's headless games printing the same log, and the page played in headless
# Chromium. Installs what is missing and builds the libraries for the browser once.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${HORSERACE_JOBS:-$(nproc)}"
scripts/setup.sh
scripts/web-deps.sh -j "$jobs"
source scripts/web-env.sh

# The native game, for the same-log test.
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$jobs" --target horserace

# The browser test's one package, installed outside the source tree and again only when its lock changes.
modules="$PWD/build/web/browser-test"
if ! cmp -s tests/web/package-lock.json "$modules/package-lock.json" || [ ! -d "$modules/node_modules" ]; then
    mkdir -p "$modules"
    cp tests/web/package.json tests/web/package-lock.json "$modules/"
    # The machine's own Chromium is used; never let the package fetch a browser.
    (cd "$modules" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi

cmake --preset web -DHORSERACE_NATIVE_GAME="$PWD/build/debug/app/horserace" \
    -DHORSERACE_BROWSER_TEST_MODULES="$modules" >/dev/null
cmake --build --preset web -j "$jobs"
ctest --preset web -j "$jobs"
