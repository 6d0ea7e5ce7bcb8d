#!/usr/bin/env bash
# Builds the web version (scripts/web/build.sh) and serves it for a browser on this machine only:
#   scripts/web/serve.sh [PORT]      (default 8080; then open http://127.0.0.1:PORT/)
# ROOMIE_WEB_NO_BUILD=1 serves the site as it is.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=$(realpath -m "${ROOMIE_WEB_BUILD:-$repo/build-web}")
PORT=${1:-8080}
[ -n "${ROOMIE_WEB_NO_BUILD:-}" ] || "$repo/scripts/web/build.sh" "$BUILD"
[ -f "$BUILD/site/index.html" ] || { echo "serve: no site in $BUILD/site (run scripts/web/build.sh)"; exit 1; }
# The pre-compressed copies (brotli, gzip) with cache headers, as a real host would send them.
exec python3 "$repo/scripts/web/serve.py" "$BUILD/site" "$PORT"
