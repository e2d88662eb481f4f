#!/usr/bin/env bash
# Builds the game for the browser and serves it: installs what is missing, builds the libraries for the
# browser once (kept in ${HORSERACE_WEB_CACHE:-${XDG_CACHE_HOME:-~/.cache}/horserace-web}), builds the
# page and serves it, printing the address to open. See --help.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
    cat <<'TEXT'
Usage: scripts/web.sh [--host ADDRESS] [PORT]

Builds the game for the browser and serves build/web/app/web/ on PORT (8080 by default).

  (no --host)      serves over HTTP on 127.0.0.1, for this machine's browser only; a phone on USB can
                   open it too: adb reverse tcp:PORT tcp:PORT, then http://localhost:PORT/ on the phone
  --host ADDRESS   serves over HTTPS on ADDRESS (this machine's address on the network, e.g. 192.168.1.20),
                   for a phone on the same network: a page there must be a secure context to install, play
                   offline and guard its saved game. The certificate is made here (openssl) and printed
                   with how to trust it on the phone. Anyone on that network can reach the game.
  --help           shows this

HORSERACE_JOBS sets how many build jobs run at once (all cores by default); HORSERACE_WEB_CACHE where
the browser's libraries are built and kept.
TEXT
}

host=""
port=""
while [ $# -gt 0 ]; do
    case "$1" in
        --help | -h) usage; exit 0 ;;
        --host)
            [ $# -ge 2 ] || { echo "horserace: --host needs an address (see --help)" >&2; exit 2; }
            host="$2"; shift 2 ;;
        --host=*) host="${1#--host=}"; shift ;;
        -*) echo "horserace: unknown option $1 (see --help)" >&2; exit 2 ;;
        *)
            [ -z "$port" ] || { echo "horserace: one port only (see --help)" >&2; exit 2; }
            port="$1"; shift ;;
    esac
done
port="${port:-8080}"
if ! [[ "$port" =~ ^[0-9]+$ ]] || [ "$port" -lt 1 ] || [ "$port" -gt 65535 ]; then
    echo "horserace: the port must be a number from 1 to 65535, not '$port'" >&2
    exit 2
fi
if [ -n "$host" ] && ! [[ "$host" =~ ^[0-9A-Za-z.:-]+$ ]]; then
    echo "horserace: '$host' is not an address (see --help)" >&2
    exit 2
fi

jobs="${HORSERACE_JOBS:-$(nproc)}"
scripts/web-deps.sh -j "$jobs"
source scripts/web-env.sh
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs" --target horserace_page >/dev/null
[ -n "$host" ] || exec node scripts/web/serve.mjs build/web/app/web "$port"

# HTTPS for the phone: a certificate authority of this machine's own, made once, and a certificate for
# the address signed by it, which the phone trusts once the authority is installed there.
# The authority's key signs whatever a phone that trusts it will believe: it stays readable by this
# user only, and is never served.
certs="build/web/https"
mkdir -p "$certs"
chmod 700 "$certs"
umask 077
if [ ! -s "$certs/ca.key" ] || [ ! -s "$certs/horserace-ca.crt" ]; then
    openssl req -x509 -newkey rsa:2048 -nodes -days 825 -subj "/CN=horserace on $(hostname)" \
        -addext "basicConstraints=critical,CA:true" -addext "keyUsage=critical,keyCertSign,cRLSign" \
        -keyout "$certs/ca.key" -out "$certs/horserace-ca.crt" 2>/dev/null
fi
if [ ! -s "$certs/$host.crt" ]; then
    if [[ "$host" =~ ^[0-9.]+$ || "$host" == *:* ]]; then san="IP:$host"; else san="DNS:$host"; fi
    openssl req -newkey rsa:2048 -nodes -subj "/CN=$host" -keyout "$certs/$host.key" \
        -out "$certs/$host.csr" 2>/dev/null
    openssl x509 -req -in "$certs/$host.csr" -CA "$certs/horserace-ca.crt" -CAkey "$certs/ca.key" \
        -CAcreateserial -days 825 -out "$certs/$host.crt" \
        -extfile <(printf 'subjectAltName=%s\nextendedKeyUsage=serverAuth\n' "$san") 2>/dev/null
fi
cat <<TEXT
horserace: anyone on this network can reach the game at https://$host:$port/ while this runs.
horserace: to trust it, copy $PWD/$certs/horserace-ca.crt to the phone (e.g. adb push) and install it:
           Android: Settings > Security > Encryption & credentials > Install a certificate > CA certificate;
           iPhone: open the file, install the profile, then Settings > General > About > Certificate Trust Settings.
TEXT
exec node scripts/web/serve.mjs build/web/app/web "$port" "$host" "$certs/$host.crt" "$certs/$host.key"
