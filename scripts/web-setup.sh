#!/usr/bin/env bash
# Installs the Debian packages the browser build needs, when any is missing: the native build's (its
# headless run is compared with the browser's), emscripten and Node to build and run it, Chromium for its
# browser test, and what building the libraries from source takes. As root it runs apt-get; otherwise it
# prints the exact command and stops.
set -euo pipefail
exec "$(dirname "$0")/setup.sh" emscripten nodejs chromium dpkg-dev tcl xz-utils python3
