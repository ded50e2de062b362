#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, SDL2_image, SDL2_ttf with FreeType and
# HarfBuzz, SDL2_mixer, Box2D) as static WebAssembly libraries from Debian's own source
# packages, into a cache outside the clone keyed by the packages' versions and this script.
# A later build with the same versions reuses the cache. Prints the install prefix last.
#
# Debian's sources are fetched with a private deb-src list, state and cache folder, so the
# machine's own package lists are never touched.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
jobs="${PR_WEB_JOBS:-6}"
cache_root="${PR_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pocket-riddles-web}"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

# Source package name and the Debian binary package whose version it must match.
SOURCES=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer box2d freetype harfbuzz)
# nlohmann/json comes as Debian's header package; its version is part of the key too.
json_version="$(dpkg-query -W -f='${Version}' nlohmann-json3-dev)"

apt_dir="$cache_root/apt"
mkdir -p "$apt_dir/sources" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources
else
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n\n'
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian-security\nSuites: bookworm-security\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n'
fi >"$apt_dir/sources/deb-src.sources"
APT=(-o Dir::Etc::sourcelist=/dev/null -o "Dir::Etc::sourceparts=$apt_dir/sources"
     -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")

# The source index is only refreshed when it is missing: a cached build keeps working offline.
if ! ls "$apt_dir/lists/"*Sources* >/dev/null 2>&1; then
    apt-get "${APT[@]}" update -qq >&2
fi
source_version() {
    apt-cache "${APT[@]}" showsrc "$1" 2>/dev/null |
        awk '/^Version:/ {print $2}' | sort -V | tail -n1
}
versions=""
for s in "${SOURCES[@]}"; do
    v="$(source_version "$s")"
    [ -n "$v" ] || { echo "build-libs: no Debian source package $s" >&2; exit 1; }
    versions+="$s=$v "
done
versions+="nlohmann-json3-dev=$json_version"
# Bump RECIPE whenever a library's options below change: the cache is keyed by it.
RECIPE=1
key="$(printf 'recipe %s %s' "$RECIPE" "$versions" | sha256sum | cut -c1-16)"
prefix="$cache_root/libs-$key"
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

echo "build-libs: building $versions into $prefix" >&2
work="$cache_root/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work/dl" "$prefix"
cd "$work/dl"
specs=()
for v in $versions; do [[ $v == nlohmann-json3-dev=* ]] || specs+=("$v"); done
apt-get "${APT[@]}" source --download-only "${specs[@]}" >&2 2>/dev/null ||
    apt-get "${APT[@]}" source --download-only "${specs[@]}" >&2
cd "$work"
# apt checked each file against the archive's signed index; the uploaders' keys are not needed.
for dsc in dl/*.dsc; do dpkg-source -x "$dsc" >/dev/null 2>&1; done
src() { find "$work" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n1; }

FLAGS="-O2 -fwasm-exceptions"
# Three libraries build at a time: each gets a third of the jobs.
lib_jobs=$((jobs >= 3 ? jobs / 3 : 1))
cmake_lib() {  # source-dir build-name cmake-args...
    local dir="$1" name="$2"
    shift 2
    emcmake cmake -S "$dir" -B "$work/build-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
        -DCMAKE_C_FLAGS="$FLAGS" -DCMAKE_CXX_FLAGS="$FLAGS" "$@" >"$work/$name.log" 2>&1 ||
        { tail -n 30 "$work/$name.log" >&2; exit 1; }
    cmake --build "$work/build-$name" -j "$lib_jobs" >>"$work/$name.log" 2>&1 &&
        cmake --install "$work/build-$name" >>"$work/$name.log" 2>&1 ||
        { tail -n 30 "$work/$name.log" >&2; exit 1; }
    echo "build-libs: $name done" >&2
}

# The libraries' own configure steps are slow under emcc and run one check at a time, so the
# independent chains build side by side: SDL2 | Box2D | FreeType then HarfBuzz; then the
# SDL2 add-ons.
sdl2() {
    # The game has no joystick, haptics or sensors; leaving them out keeps the page smaller.
    cmake_lib "$(src libsdl2)" sdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
        -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF \
        -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
}
box2d() {
    cmake_lib "$(src box2d)" box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
        -DBOX2D_BUILD_DOCS=OFF
}
fonts() {
    cmake_lib "$(src freetype)" freetype -DFT_DISABLE_ZLIB=TRUE -DFT_DISABLE_BZIP2=TRUE \
        -DFT_DISABLE_PNG=TRUE -DFT_DISABLE_HARFBUZZ=TRUE -DFT_DISABLE_BROTLI=TRUE
    # HarfBuzz shapes joined scripts (Arabic) as the desktop's SDL2_ttf does.
    cmake_lib "$(src harfbuzz)" harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF \
        -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF
}
ttf() {
    cmake_lib "$(src libsdl2-ttf)" sdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON \
        -DSDL2TTF_SAMPLES=OFF
}
image() {
    # PNG through stb (saving through the bundled miniz), SVG through nanosvg, nothing else.
    # SDL2_image's package still asks for libpng: an empty PNG::PNG target satisfies it.
    printf 'if(NOT TARGET PNG::PNG)\n  add_library(PNG::PNG INTERFACE IMPORTED)\nendif()\nset(PNG_FOUND TRUE)\n' \
        >"$work/empty-png.cmake"
    cmake_lib "$(src libsdl2-image)" sdl2-image -DSDL2IMAGE_VENDORED=OFF \
        -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF \
        -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_AVIF=OFF \
        -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF \
        -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
        -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF \
        -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DCMAKE_PROJECT_INCLUDE="$work/empty-png.cmake"
}
mixer() {
    # WAV, and OGG through the bundled stb_vorbis.
    cmake_lib "$(src libsdl2-mixer)" sdl2-mixer -DSDL2MIXER_VENDORED=OFF \
        -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF \
        -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
        -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
}
together() {  # runs the named steps side by side; fails when any of them fails
    local pids=() failed=0
    for step in "$@"; do "$step" & pids+=($!); done
    for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
    [ "$failed" -eq 0 ] || { echo "build-libs: a library failed to build" >&2; exit 1; }
}
together sdl2 box2d fonts
together ttf image mixer
# nlohmann/json is header-only: Debian's headers, beside the others.
cp -r /usr/include/nlohmann "$prefix/include/"

echo "$versions" >"$prefix/.complete"
rm -rf "$work"
echo "$prefix"
