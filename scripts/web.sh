#!/usr/bin/env bash
# The game in a browser: builds the WebAssembly page and serves it on 127.0.0.1.
#
#   bash scripts/web.sh [all|deps|build|serve] [port]
#
#   deps   installs Debian's emscripten (and what the build needs), adds a deb-src entry matching the
#          system's Debian sources, fetches the libraries' Debian source packages with apt-get source and
#          builds them for the browser into the cache (GEARCAR_WEB_CACHE, default ~/.cache/gearcar-web);
#          each library is built once and reused
#   build  builds the page into build/web/site (a static site: index.html, gearcar.js, gearcar.wasm,
#          gearcar.data)
#   serve  serves build/web/site on http://127.0.0.1:PORT/ (default 8080)
#   all    (the default) deps, build, serve
#
# Nothing is downloaded but Debian packages; emscripten's own ports (which fetch from the network) are
# never used. GEARCAR_WEB_JOBS sets the build's parallelism (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
action="${1:-all}"
port="${2:-8080}"
cache="${GEARCAR_WEB_CACHE:-$HOME/.cache/gearcar-web}"
jobs="${GEARCAR_WEB_JOBS:-$(nproc)}"
prefix="$cache/prefix"
sources="$cache/src"
work="$cache/build"

die() { echo "web.sh: $*" >&2; exit 1; }
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

# Debian's node package looks for its modules (acorn, which emscripten's optimiser needs) in
# /usr/share/nodejs; a node from elsewhere does not unless told.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"

# The libraries, as Debian source packages, in build order.
libraries=(sqlite3 box2d protobuf freetype libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer nlohmann-json3 cli11)

install_tools() {
    local packages=(emscripten build-essential dpkg-dev tcl cmake ninja-build pkg-config protobuf-compiler python3
                    fonts-wqy-microhei python3-fonttools)
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing Debian packages: ${missing[*]}"
        "${sudo_cmd[@]}" apt-get update -qq
        DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
    command -v emcmake >/dev/null || die "emcmake is missing although the emscripten package is installed"
}

# A deb-src entry for every deb entry of the system's sources (same mirrors, suites and keys).
add_source_entry() {
    if apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -q '^Sources$'; then return; fi
    local deb=/etc/apt/sources.list.d/debian.sources
    if [ -f "$deb" ]; then
        echo "Adding deb-src entries next to $deb"
        sed '/^Types:/s/.*/Types: deb-src/' "$deb" | "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/gearcar-web-src.sources >/dev/null
    elif grep -q '^deb ' /etc/apt/sources.list 2>/dev/null; then
        echo "Adding deb-src lines for the deb lines of /etc/apt/sources.list"
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/gearcar-web-src.list >/dev/null
    else
        die "no Debian sources to copy a deb-src entry from; add deb-src lines for your mirror by hand"
    fi
    "${sudo_cmd[@]}" apt-get update -qq
}

fetch_sources() {
    mkdir -p "$sources"
    local missing=()
    for lib in "${libraries[@]}"; do
        compgen -G "$sources/${lib}_*.dsc" >/dev/null || missing+=("$lib")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Fetching Debian source packages: ${missing[*]}"
        (cd "$sources" && apt-get source -qq "${missing[@]}") || die "apt-get source ${missing[*]} failed"
    fi
}

# The unpacked source folder of a Debian source package.
source_dir() {
    local dsc
    dsc=$(ls "$sources/$1"_*.dsc 2>/dev/null | head -n1) || true
    [ -n "$dsc" ] || die "the source package $1 is missing from $sources"
    local version
    version=$(sed -n 's/^Version: \(.*\)/\1/p' "$dsc" | sed 's/^[0-9]*://; s/-[^-]*$//')
    local dir="$sources/$1-$version"
    [ -d "$dir" ] || die "the source folder $dir is missing (remove $dsc and run again)"
    echo "$dir"
}

# Builds one CMake project for the browser into the prefix once.
cmake_library() {
    local name="$1" dir="$2"; shift 2
    local stamp="$prefix/.built-$name-$(basename "$dir")"
    [ -f "$stamp" ] && return
    echo "== $name ($(basename "$dir"))"
    rm -rf "$work/$name"
    emcmake cmake -S "$dir" -B "$work/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.log" 2>&1 || die "configuring $name failed (see $work/$name.log)"
    cmake --build "$work/$name" -j "$jobs" >>"$work/$name.log" 2>&1 || die "building $name failed (see $work/$name.log)"
    cmake --install "$work/$name" >>"$work/$name.log" 2>&1 || die "installing $name failed (see $work/$name.log)"
    touch "$stamp"
}

build_sqlite() {
    local dir
    dir=$(source_dir sqlite3)
    local stamp="$prefix/.built-sqlite3-$(basename "$dir")"
    [ -f "$stamp" ] && return
    echo "== sqlite3 ($(basename "$dir"))"
    # The amalgamation is generated by SQLite's own (native) tools, then compiled for the browser.
    # No threads in the page; WAL needs shared memory the browser's file system does not map, so the
    # store keeps a rollback journal there.
    rm -rf "$work/sqlite3" && mkdir -p "$work/sqlite3" "$prefix/lib" "$prefix/include"
    (cd "$work/sqlite3" && "$dir/configure" --disable-tcl >configure.log 2>&1 && make -j "$jobs" sqlite3.c >make.log 2>&1) ||
        die "generating the SQLite amalgamation failed (see $work/sqlite3)"
    (cd "$work/sqlite3" && emcc -O2 -c sqlite3.c -o sqlite3.o -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
        -DSQLITE_OMIT_WAL -DSQLITE_DEFAULT_MEMSTATUS=0 && emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o) ||
        die "compiling SQLite for the browser failed"
    cp "$work/sqlite3/sqlite3.h" "$dir/src/sqlite3ext.h" "$prefix/include/" 2>/dev/null ||
        cp "$work/sqlite3/sqlite3.h" "$prefix/include/"
    touch "$stamp"
}

build_deps() {
    install_tools
    add_source_entry
    fetch_sources
    mkdir -p "$prefix" "$work"
    local start=$SECONDS
    build_sqlite
    cmake_library box2d "$(source_dir box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF
    cmake_library protobuf "$(source_dir protobuf)" -Dprotobuf_BUILD_TESTS=OFF -Dprotobuf_BUILD_PROTOC_BINARIES=OFF \
        -Dprotobuf_WITH_ZLIB=OFF -Dprotobuf_BUILD_SHARED_LIBS=OFF
    cmake_library freetype "$(source_dir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
    cmake_library sdl2 "$(source_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF \
        -DSDL_THREADS=OFF
    cmake_library sdl2-image "$(source_dir libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
        -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
        -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON
    cmake_library sdl2-ttf "$(source_dir libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
        -DSDL2TTF_HARFBUZZ=OFF
    cmake_library sdl2-mixer "$(source_dir libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
        -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
        -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
    cmake_library nlohmann-json "$(source_dir nlohmann-json3)" -DJSON_BuildTests=OFF -DJSON_Install=ON
    cmake_library cli11 "$(source_dir cli11)" -DCLI11_BUILD_TESTS=OFF -DCLI11_BUILD_EXAMPLES=OFF -DCLI11_BUILD_DOCS=OFF
    if [ $((SECONDS - start)) -gt 0 ]; then echo "The libraries were built in $((SECONDS - start)) s (into $prefix)"; fi
}

build_page() {
    # The configuration document is built by the tables tool, which runs natively.
    bash scripts/deps.sh
    # (the debug tree's, which the test loop builds anyway)
    cmake --preset debug >/dev/null
    cmake --build --preset debug --target gearcar-tables -j "$jobs"
    cmake --preset web -DGEARCAR_WEB_PREFIX="$prefix" >/dev/null
    # The preloaded data is packed at link time: relinking picks up changed assets.
    rm -f build/web/site/gearcar.js
    cmake --build --preset web -j "$jobs"
    local site="$root/build/web/site"
    echo "The page: $site ($(du -ch "$site"/gearcar.{js,wasm,data} | tail -n1 | cut -f1) of code and data)"
}

serve() {
    local site="$root/build/web/site"
    [ -f "$site/index.html" ] || die "there is no page in $site yet (bash scripts/web.sh build)"
    echo "Serving $site on http://127.0.0.1:$port/ (Ctrl-C ends)"
    exec python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port"
}

case "$action" in
    deps) build_deps ;;
    build) build_deps && build_page ;;
    serve) serve ;;
    all) build_deps && build_page && serve ;;
    *) die "unknown action \"$action\" (all, deps, build or serve)" ;;
esac
