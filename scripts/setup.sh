#!/usr/bin/env bash
# Installs the Debian packages the game needs to build and test, when any is missing.
# As root it runs apt-get; otherwise it prints the exact command and stops. Arguments name further
# packages a caller needs (the asan preset and scripts/fuzz.sh: clang and its libFuzzer runtime).
set -euo pipefail

packages=(g++ cmake make pkg-config libsqlite3-dev libfmt-dev libglm-dev libgtest-dev libgmock-dev
          libbenchmark-dev libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core clang-format xdg-utils
          libpng-dev libepoxy-dev libegl-dev libgles-dev libgl1-mesa-dri libegl-mesa0 libstb-dev "$@")

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "setup: missing packages: ${missing[*]}" >&2
    echo "setup: install them with:  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# Another apt-get (an unattended upgrade, a second setup) may hold apt's locks: wait for it, up to five
# minutes, rather than fail at once. apt waits for the package lock itself; the lists' lock it does not.
lock_wait=300
errors="$(mktemp)"
trap 'rm -f "$errors"' EXIT
waited=0
until apt-get update -q -o DPkg::Lock::Timeout="$lock_wait" 2>"$errors"; do
    if ! grep -q "Could not get lock" "$errors" || [ "$waited" -ge "$lock_wait" ]; then
        cat "$errors" >&2
        exit 1
    fi
    [ "$waited" = 0 ] && echo "setup: another apt-get holds its lock; waiting up to $lock_wait s" >&2
    sleep 5
    waited=$((waited + 5))
done
apt-get install -y -q --no-install-recommends -o DPkg::Lock::Timeout="$lock_wait" "${missing[@]}"
