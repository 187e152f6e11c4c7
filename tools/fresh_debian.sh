#!/bin/sh
# Tries ./play's build and ./test where none of the packages is installed: in a new Debian 12 made by debootstrap.
# As root, with debootstrap installed: tools/fresh_debian.sh FOLDER. The folder keeps the system for a second look.
set -eu
[ $# -eq 1 ] || { echo "Usage: tools/fresh_debian.sh FOLDER" >&2; exit 2; }
root=$(realpath -m "$1")
source=$(cd "$(dirname "$0")/.." && pwd)

[ -x "$root/bin/sh" ] || debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
cp /etc/resolv.conf "$root/etc/"
mkdir -p "$root/home/player/mergehold"
git -C "$source" archive HEAD | tar -x -C "$root/home/player/mergehold"

mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
mount --rbind /sys "$root/sys"
trap 'umount -R "$root/dev" "$root/sys"; umount "$root/proc"' EXIT

# ./play builds the game and then opens it; without a display it stops at the window, which the real-window test of
# ./test opens instead.
chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin /bin/sh -c \
  'cd /home/player/mergehold && { ./play --version; ./test && ./test --sanitize; }'
