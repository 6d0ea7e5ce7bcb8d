#!/usr/bin/env bash
# Builds the web version of roomie into a static folder:
#   scripts/web/build.sh [BUILD_DIR]        (default build-web)
#   1. scripts/setup.sh (emscripten, chromium, tcl and the native packages)
#   2. the libraries' Debian sources and their emscripten builds in BUILD_DIR/deps (cached)
#   3. the asset generators built and run natively in BUILD_DIR/host (they are host programs), or
#      in the already configured native build ROOMIE_WEB_HOST_BUILD (scripts/test.sh passes build/)
#   4. the game with emcmake in BUILD_DIR (tests, benchmarks and fuzzers off)
#   5. BUILD_DIR/site by scripts/web/package.py: index.html, sw.js, manifest.webmanifest and the
#      content-hashed roomie.*.js/.wasm/.data and icons, each with a .br and a .gz copy
# scripts/web/serve.sh serves the site on 127.0.0.1.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
cd "$repo"
BUILD=$(realpath -m "${1:-${ROOMIE_WEB_BUILD:-build-web}}")
JOBS=${JOBS:-$(nproc)}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
say() { echo "web build: $*"; }

launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$repo}
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

[ -n "${ROOMIE_WEB_SKIP_SETUP:-}" ] || scripts/setup.sh
# A failed build leaves no site behind, so the browser test never checks an old one.
rm -rf "$BUILD/site"

ROOMIE_WEB_SOURCES=$BUILD/sources JOBS=$JOBS scripts/web/build-deps.sh "$BUILD/deps"

host=${ROOMIE_WEB_HOST_BUILD:-}
if [ -z "$host" ]; then
  host=$BUILD/host
  cmake -S . -B "$host" -DCMAKE_BUILD_TYPE=Release -DROOMIE_TESTS=OFF -DROOMIE_BENCH=OFF \
    -DROOMIE_PCH=OFF "${launcher[@]}" >/dev/null
fi
host=$(realpath "$host")
say "asset generators in $host"
cmake --build "$host" -j "$JOBS" --target generated_assets

say "the game with emscripten in $BUILD"
# A unity build (ROOMIE_UNITY): the native build checks each file's includes.
emcmake cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DROOMIE_TESTS=OFF -DROOMIE_BENCH=OFF \
  -DROOMIE_FUZZ=OFF -DROOMIE_UNITY="${ROOMIE_WEB_UNITY:-ON}" -DROOMIE_WEB_DEPS="$BUILD/deps" \
  -DROOMIE_HOST_GENERATED_ASSETS="$host/generated-assets" "${launcher[@]}" >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target roomie

site=$BUILD/site
say "site in $site"
out=$BUILD/app
for f in roomie.js roomie.wasm roomie.data; do
  [ -f "$out/$f" ] || { say "$out/$f was not built"; exit 1; }
done
python3 scripts/web/package.py "$out" "$host/generated-assets/Textures" "$site.new"
mv "$site.new" "$site"
ls -l "$site"
