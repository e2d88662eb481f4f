# Sourced by the browser build's scripts: where the emscripten toolchain keeps its own writable cache and
# config, and where the libraries built for the browser live. Kept outside the clone and reused, because
# building them takes minutes.
# Debian's emscripten ships a read-only cache; ours is a copy of it made of links, so only what emcc
# builds anew takes space.

export HORSERACE_WEB_CACHE="${HORSERACE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/horserace-web}"
web_root="$HORSERACE_WEB_CACHE"
web_prefix="$web_root/prefix"
export EM_CONFIG="$web_root/emscripten/config"
export EM_CACHE="$web_root/emscripten/cache"
# Debian's emcc finds its JavaScript helpers (acorn, terser) only through NODE_PATH.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# Writes the toolchain's config and links its cache, once.
web_toolchain_setup() {
    [ -f "$EM_CONFIG" ] && [ -d "$EM_CACHE" ] && return 0
    mkdir -p "$(dirname "$EM_CONFIG")"
    rm -rf "$EM_CACHE.partial"
    cp -rs /usr/share/emscripten/cache "$EM_CACHE.partial"
    rm -f "$EM_CACHE.partial/cache.lock"
    mv "$EM_CACHE.partial" "$EM_CACHE"
    sed -e 's/^FROZEN_CACHE = .*/FROZEN_CACHE = False/' /usr/share/emscripten/.emscripten >"$EM_CONFIG.partial"
    printf "\nCACHE = '%s'\n" "$EM_CACHE" >>"$EM_CONFIG.partial"
    mv "$EM_CONFIG.partial" "$EM_CONFIG"
}
