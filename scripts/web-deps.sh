#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, SDL2_ttf, FreeType, SQLite, fmt, glm, GoogleTest,
# libpng and zlib) from Debian's own source packages with emscripten, into a prefix kept outside the clone
# (${XDG_CACHE_HOME:-~/.cache}/horserace-web/prefix). Each library is built once; a later run reuses it.
# Emscripten's own SDL2 port would download its sources, and the network here is closed but for Debian's
# mirrors. A library whose options below have changed since it was built is built again.
# Usage: scripts/web-deps.sh [-j JOBS]   (4 jobs by default)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/web-env.sh"

jobs=4
if [ "${1:-}" = "-j" ] && [ -n "${2:-}" ]; then
    jobs="$2"
fi

# Source package and the CMake options of its static build for the browser.
declare -A options=(
    [sqlite3]=""
    [zlib]=""
    [libpng1.6]="-DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_EXECUTABLES=OFF -DPNG_TESTS=OFF
                 -DPNG_HARDWARE_OPTIMIZATIONS=OFF -Dld-version-script=OFF"
    [fmtlib]="-DFMT_TEST=OFF -DFMT_DOC=OFF"
    [glm]="-DBUILD_TESTING=OFF -DGLM_TEST_ENABLE=OFF"
    [googletest]="-Dgtest_disable_pthreads=ON"
    # FreeType's own copy of zlib exports zlib's names, which clash with libpng's zlib: it uses that one.
    [freetype]="-DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON
                -DFT_DISABLE_BROTLI=ON"
    [libsdl2]="-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF"
    [libsdl2-ttf]="-DBUILD_SHARED_LIBS=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF"
)
# In build order: libpng and FreeType stand on zlib, SDL2_ttf on FreeType and SDL2; the first chain
# stands on nothing of the second's.
chain_a=(sqlite3 fmtlib glm googletest)
chain_b=(zlib libpng1.6 freetype libsdl2 libsdl2-ttf)
order=("${chain_a[@]}" "${chain_b[@]}")

mkdir -p "$web_root/src" "$web_root/build" "$web_prefix" "$web_root/done"

"$here/web-setup.sh"
web_toolchain_setup

# A library is built when its mark holds the options it was built with.
built() {
    [ -f "$web_root/done/$1" ] && [ "$(cat "$web_root/done/$1")" = "${options[$1]}" ]
}

all_done=1
for package in "${order[@]}"; do
    built "$package" || all_done=0
done
if [ "$all_done" = 1 ]; then
    echo "web-deps: reusing $web_prefix"
    exit 0
fi

# apt-get source needs deb-src lines for the release this machine runs.
if [ -z "$(apt-cache showsrc sqlite3 2>/dev/null)" ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "web-deps: apt-get source needs deb-src lines; add them to /etc/apt/sources.list.d/ and run" \
             "'sudo apt-get update'" >&2
        exit 1
    fi
    codename="$(. /etc/os-release && echo "$VERSION_CODENAME")"
    cat >/etc/apt/sources.list.d/horserace-deb-src.sources <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $codename $codename-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
    apt-get update -q
fi

# The unpacked source tree of a package, fetched once.
source_tree() {
    local package="$1"
    local dir="$web_root/src/$package"
    if [ ! -f "$dir/.unpacked" ]; then
        rm -rf "$dir"
        mkdir -p "$dir"
        (cd "$dir" && apt-get source -q "$package" >"$dir/.apt-get.log" 2>&1) || {
            echo "web-deps: apt-get source $package failed; see $dir/.apt-get.log" >&2
            exit 1
        }
        touch "$dir/.unpacked"
    fi
    find "$dir" -mindepth 1 -maxdepth 1 -type d | head -n 1
}

# SQLite's source package is the full tree, built with autoconf and Tcl; its one-file amalgamation is
# made natively and compiled with a CMake project of ours.
build_sqlite() {
    local tree="$1" build="$2"
    if [ ! -f "$build/amalgamation/sqlite3.c" ]; then
        mkdir -p "$build/amalgamation"
        (cd "$build/amalgamation" && "$tree/configure" --disable-tcl >/dev/null && make -s sqlite3.c >/dev/null)
    fi
    emcmake cmake -S "$here/web/sqlite3" -B "$build/cmake" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$web_prefix" -DSQLITE_AMALGAMATION="$build/amalgamation" >/dev/null
    cmake --build "$build/cmake" -j "$jobs" >/dev/null
    cmake --install "$build/cmake" >/dev/null
}

# zlib's own CMake project does not build its static library alone; ours does (scripts/web/zlib).
build_zlib() {
    local tree="$1" build="$2"
    emcmake cmake -S "$here/web/zlib" -B "$build" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$web_prefix" -DZLIB_SOURCE="$tree" >/dev/null
    cmake --build "$build" -j "$jobs" >/dev/null
    cmake --install "$build" >/dev/null
}

# SDL2's configure probes the C library some 160 times, and each probe is a whole emcc compile and link:
# minutes on a small machine. Its answers for the emscripten and the SDL2 source this machine has are
# kept in scripts/web/libsdl2-checks.cmake; they are loaded when its "for:" line names both, and
# otherwise the probes run and their answers are written beside the build, to be committed in its place.
checks_key() {
    printf '%s / %s' "$(emcc --version | head -n 1)" "$(basename "$1")"
}
checks_seed() {
    local package="$1" tree="$2"
    local seed="$here/web/$package-checks.cmake"
    seed_args=()
    [ -f "$seed" ] || return 0
    if grep -qxF "# for: $(checks_key "$tree")" "$seed"; then
        seed_args=(-C "$seed")
    else
        echo "web-deps: $seed is for another emscripten or $package; probing afresh" >&2
    fi
}
save_checks() {
    local package="$1" tree="$2" build="$3"
    [ -f "$here/web/$package-checks.cmake" ] || return 0
    {
        sed -n '1,/^# for: /p' "$here/web/$package-checks.cmake" | sed '$d'
        echo "# for: $(checks_key "$tree")"
        grep -E '^(HAVE_[A-Za-z0-9_]+|LIBC_IS_GLIBC|STDC_HEADERS):INTERNAL=' "$build/CMakeCache.txt" |
            sed -E 's/^([^:]+):INTERNAL=(.*)$/set(\1 "\2" CACHE INTERNAL "")/'
    } >"$build.checks.cmake"
}

build_cmake_package() {
    local package="$1" tree="$2" build="$3"
    checks_seed "$package" "$tree"
    # shellcheck disable=SC2086  # the options are words on purpose
    emcmake cmake "${seed_args[@]}" -S "$tree" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$web_prefix" \
        -DCMAKE_FIND_ROOT_PATH="$web_prefix" -DCMAKE_PREFIX_PATH="$web_prefix" ${options[$package]} \
        >"$build.configure.log" 2>&1 || {
        echo "web-deps: configuring $package failed; see $build.configure.log" >&2
        exit 1
    }
    [ ${#seed_args[@]} -gt 0 ] || save_checks "$package" "$tree" "$build"
    cmake --build "$build" -j "$jobs" >"$build.build.log" 2>&1 || {
        echo "web-deps: building $package failed; see $build.build.log" >&2
        exit 1
    }
    cmake --install "$build" >/dev/null
}

build_package() {
    local package="$1" started=$SECONDS tree build
    tree="$(source_tree "$package")"
    build="$web_root/build/$package"
    rm -rf "$build"  # nothing cached from a build with other options
    mkdir -p "$build"
    if [ "$package" = sqlite3 ]; then
        build_sqlite "$tree" "$build"
    elif [ "$package" = zlib ]; then
        build_zlib "$tree" "$build"
    else
        build_cmake_package "$package" "$tree" "$build"
    fi
    printf '%s' "${options[$package]}" >"$web_root/done/$package"
    echo "web-deps: $package built in $((SECONDS - started)) s"
}

# Two chains side by side, each in its build order: every configure step runs on one core, so the other
# chain's compiles fill the rest of a small machine.
build_chain() {
    for package in "$@"; do
        built "$package" || build_package "$package"
    done
}
build_chain "${chain_a[@]}" &
chain_a_pid=$!
build_chain "${chain_b[@]}" &
chain_b_pid=$!
failed=0
wait "$chain_a_pid" || failed=1
wait "$chain_b_pid" || failed=1
[ "$failed" = 0 ] || exit 1
echo "web-deps: libraries in $web_prefix"
