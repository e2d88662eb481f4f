#!/usr/bin/env bash
# Installs the Debian packages the browser build needs, when any is missing: emscripten and Node to build
# and run it, Chromium for its browser test, and what building the libraries from source takes.
# As root it runs apt-get; otherwise it prints the exact command and stops.
set -euo pipefail

packages=(emscripten nodejs chromium cmake make gcc dpkg-dev tcl xz-utils python3 fonts-dejavu-core)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "web-setup: missing packages: ${missing[*]}" >&2
    echo "web-setup: install them with:  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi
echo "web-setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
