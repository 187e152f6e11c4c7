#!/bin/sh
# Installs whatever is missing from tools/packages.txt, then builds: setup.sh play|test PRESET
set -eu
cd "$(dirname "$0")/.."
purpose=$1
preset=$2

wanted=$(awk -v purpose="$purpose" '!/^#/ && (NF == 1 || $2 == purpose) { print $1 }' tools/packages.txt)

is_debian_12() {
  [ -r /etc/os-release ] && (. /etc/os-release && [ "${ID-}" = debian ] && [ "${VERSION_ID-}" = 12 ])
}

install_missing() {
  installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
  missing=$(echo "$wanted" | grep -vxF "$installed" | xargs)
  [ -n "$missing" ] || return 0

  as_root=
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "Packages are missing. As root, run: apt-get update && apt-get install $missing" >&2
      exit 1
    fi
    as_root=sudo
  fi
  echo "Installing $missing"
  $as_root apt-get update -qq
  $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -qq --yes --no-install-recommends $missing
}

if is_debian_12; then install_missing; fi

if ! cmake --preset "$preset" --log-level=WARNING >/dev/null; then
  is_debian_12 || echo "Install your system's equivalents of these Debian 12 packages:" $wanted >&2
  exit 1
fi

# clang-tidy needs only the compile commands that configuring writes, not a build.
[ "$preset" = tidy ] && exit 0

# A compiler process may take most of a gigabyte, which a small machine cannot give to every core.
jobs=$(awk -v cores="$(nproc)" '/^MemTotal/ { most = int($2 / 800000) + 1; print (most < cores ? most : cores) }' /proc/meminfo)
[ "$purpose" = play ] && target=mergehold || target=all
[ "$preset" = fuzz ] && target=fuzz
cmake --build --preset "$preset" --target "$target" --parallel "$jobs"
