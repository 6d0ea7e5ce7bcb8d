#!/usr/bin/env bash
# Builds the libraries of the web build with Debian's emscripten into PREFIX/{include,lib}:
#   scripts/web/build-deps.sh [PREFIX]     (or ROOMIE_WEB_DEPS=PREFIX; default build-web/deps)
# Sources come from scripts/web/fetch-sources.sh (into PREFIX/../sources, or ROOMIE_WEB_SOURCES).
# Each library leaves a stamp in PREFIX/stamps; a library whose stamp matches its source folder and
# this script's files is skipped, so a second run costs nothing. PREFIX/READY marks a whole prefix.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)

PREFIX=$(realpath -m "${1:-${ROOMIE_WEB_DEPS:-$repo/build-web/deps}}")
SOURCES=$(realpath -m "${ROOMIE_WEB_SOURCES:-$PREFIX/../sources}")
WORK=$PREFIX/work
JOBS=${JOBS:-8}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

say() { echo "build-deps: $*"; }
command -v emcmake >/dev/null || { say "emscripten is missing (scripts/setup.sh installs it)"; exit 1; }

"$here/fetch-sources.sh" "$SOURCES"
mkdir -p "$PREFIX"/{include,lib,stamps} "$WORK"

src_of() {  # the unpacked Debian source folder of a package
  local d
  for d in "$SOURCES/$1"-[0-9]*/; do echo "${d%/}"; return 0; done
  return 1
}

# What a library's build depends on: its source folder's name, the compiler and the files that
# drive its build.
compiler=$(emcc --version | sed -n 1p)
fingerprint() {
  { echo "$1 $2 $compiler"; cat "$0" "$here/libs/CMakeLists.txt"; cat "$here/libs/$1".* 2>/dev/null || true; } |
    sha256sum | cut -d' ' -f1
}

fresh() {  # fresh NAME SRC
  [ -f "$PREFIX/stamps/$1" ] && [ "$(cat "$PREFIX/stamps/$1")" = "$(fingerprint "$1" "$2")" ]
}

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

cmake_lib() {  # cmake_lib NAME SRC_DIR CMAKE_ARGS...
  local name=$1 src=$2; shift 2
  rm -rf "${WORK:?}/$name"
  emcmake cmake -S "$src" -B "$WORK/$name" -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" \
    -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_INSTALL_LIBDIR=lib -DBUILD_SHARED_LIBS=OFF "$@" >"$WORK/$name.log"
  cmake --build "$WORK/$name" -j "$JOBS" >>"$WORK/$name.log"
  cmake --install "$WORK/$name" >>"$WORK/$name.log"
}

build() {  # build NAME PACKAGE -- steps run with $src set
  local name=$1 pkg=$2 src
  if [ "$pkg" = - ]; then src=/usr/include/stb; else src=$(src_of "$pkg") || { say "no source of $pkg"; exit 1; }; fi
  if fresh "$name" "$src"; then say "$name is up to date"; return; fi
  say "building $name from $src"
  rm -f "$PREFIX/READY"
  local t0=$SECONDS
  "build_$name" "$src" || { say "$name failed; see $WORK/$name.log"; exit 1; }
  fingerprint "$name" "$src" >"$PREFIX/stamps/$name"
  say "$name built in $((SECONDS - t0)) s"
}

small() { cmake_lib "$1" "$here/libs" -DLIB="$1" -DSRC="$2"; }

build_sdl2() { small sdl2 "$1"; }
build_kissfft() { small kissfft "$1"; }
build_ogg() { small ogg "$1"; }
build_vorbis() { small vorbis "$1"; }
build_stb() { small stb "$1"; }

# The amalgamation is made natively (it needs the host's compiler for its generators and tclsh).
build_sqlite3() {
  local amalg=$WORK/sqlite3-amalgamation
  rm -rf "$amalg" && mkdir -p "$amalg"
  (cd "$amalg" && "$1/configure" --disable-tcl --disable-readline >"$WORK/sqlite3.log" &&
     make -j "$JOBS" sqlite3.c >>"$WORK/sqlite3.log")
  cmake_lib sqlite3 "$here/libs" -DLIB=sqlite3 -DSRC="$amalg"
}

build_box2d() {
  cmake_lib box2d "$1" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}

build_bullet() { small bullet "$1"; }

# Header-only libraries: the same files as the host's -dev packages.
copy_headers() {
  local d
  for d in glm nlohmann; do
    [ -d "/usr/include/$d" ] || { say "/usr/include/$d is missing (scripts/setup.sh installs it)"; exit 1; }
    rm -rf "${PREFIX:?}/include/$d"
    cp -a "/usr/include/$d" "$PREFIX/include/$d"
  done
}

build sdl2 libsdl2
build stb -
build kissfft kissfft
build ogg libogg
build vorbis libvorbis
build sqlite3 sqlite3
build box2d box2d
build bullet bullet
copy_headers
date -u +%FT%TZ >"$PREFIX/READY"
say "prefix ready: $PREFIX"
