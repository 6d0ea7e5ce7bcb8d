#!/usr/bin/env bash
# Fetches the Debian source packages of the libraries the web build compiles, into SRC_DIR
# (default build-web/sources). apt runs on a private configuration: its own state, cache and lists
# under SRC_DIR/apt, and a deb-src list made from this machine's own apt sources, so /etc/apt is
# left as it is and no mirror is named here. apt-get source checks each .dsc's signature and the
# checksums of the files it lists. A package already unpacked is skipped.
set -euo pipefail

SRC_DIR=$(realpath -m "${1:-${SRC_DIR:-build-web/sources}}")
PACKAGES=(libsdl2 bullet box2d sqlite3 kissfft libogg libvorbis)

apt_dir=$SRC_DIR/apt
mkdir -p "$apt_dir"/{state/lists/partial,cache/archives/partial,sources.list.d}

unpacked() {  # the folder apt-get source made for a package, if any
  local d
  for d in "$SRC_DIR/$1"-[0-9]*/; do
    [ -f "$SRC_DIR/$(basename "$d").ok" ] && { echo "${d%/}"; return 0; }
  done
  return 1
}

missing=()
for p in "${PACKAGES[@]}"; do
  unpacked "$p" >/dev/null || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "fetch-sources: every source is unpacked in $SRC_DIR"
  exit 0
fi

# The machine's binary sources, turned into source sources.
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
done
: >"$apt_dir/sources.list"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] || continue
  sed -nE 's/^[[:space:]]*deb[[:space:]]+/deb-src /p' "$f" >>"$apt_dir/sources.list"
done

cat >"$apt_dir/apt.conf" <<CONF
Dir::State "$apt_dir/state";
Dir::State::status "/var/lib/dpkg/status";
Dir::Cache "$apt_dir/cache";
Dir::Etc::SourceList "$apt_dir/sources.list";
Dir::Etc::SourceParts "$apt_dir/sources.list.d";
APT::Get::AllowUnauthenticated "false";
Acquire::AllowInsecureRepositories "false";
CONF
export APT_CONFIG=$apt_dir/apt.conf
# As root apt downloads as the _apt user, who may not write under the build folder.
sandbox=()
[ "$(id -u)" -ne 0 ] || sandbox=(-o APT::Sandbox::User=root)

echo "fetch-sources: apt-get update (private lists in $apt_dir)"
apt-get update "${sandbox[@]}" >/dev/null
cd "$SRC_DIR"
for p in "${missing[@]}"; do
  echo "fetch-sources: $p"
  # --only-source: the source package of that name, not the source of a binary package. apt checks
  # each file against the Sources index signed by the archive key, dpkg-source each tarball
  # against the .dsc.
  apt-get source --only-source "${sandbox[@]}" "$p"
  d=$(find "$SRC_DIR" -maxdepth 1 -type d -name "$p-[0-9]*" | head -n 1)
  [ -n "$d" ] || { echo "fetch-sources: $p was not unpacked" >&2; exit 1; }
  touch "$SRC_DIR/$(basename "$d").ok"
done
echo "fetch-sources: done"
