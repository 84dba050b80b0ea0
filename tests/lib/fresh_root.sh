# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced: a fresh Debian 12 minbase root made by mmdebstrap from this
# machine's own apt sources, with the file systems a program in it needs
# mounted, and taken down again. Needs $SUDO (tests/lib/harness.sh).

# This machine's sources: deb822 (debian.sources, or another name where the
# system was itself made by mmdebstrap) or the one-line list.
apt_sources() {
  local s=/etc/apt/sources.list.d/debian.sources
  [ -f "$s" ] || s=/etc/apt/sources.list
  [ -s "$s" ] || s=$(ls /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n 1)
  [ -n "$s" ] || { echo "no apt sources on this machine" >&2; return 1; }
  echo "$s"
}

FRESH_ROOT_MOUNTS=()
# fresh_root_make ROOT MOUNT...: the root, then each MOUNT in it (proc, sys,
# dev/pts, dev/shm as their own file systems; any other path bound from this
# machine's).
fresh_root_make() {
  local root=$1 m sources; shift
  sources=$(apt_sources) || return 1
  $SUDO mmdebstrap --quiet --variant=minbase --mode=root bookworm "$root" "$sources" || return 1
  for m in "$@"; do
    $SUDO mkdir -p "$root/$m"
    case $m in
      proc) $SUDO mount -t proc proc "$root/proc" ;;
      sys) $SUDO mount -t sysfs sys "$root/sys" ;;
      dev/pts) $SUDO mount -t devpts devpts "$root/dev/pts" ;;
      dev/shm) $SUDO mount -t tmpfs tmpfs "$root/dev/shm" ;;
      *) $SUDO mount --bind "/$m" "$root/$m" ;;
    esac || return 1
    FRESH_ROOT_MOUNTS+=("$root/$m")
  done
}

# Its file systems unmounted, last mounted first.
fresh_root_unmount() {
  local i
  for ((i = ${#FRESH_ROOT_MOUNTS[@]} - 1; i >= 0; i--)); do $SUDO umount -l "${FRESH_ROOT_MOUNTS[i]}" 2>/dev/null || true; done
  FRESH_ROOT_MOUNTS=()
}

# fresh_root_remove ROOT: unmounted and deleted.
fresh_root_remove() {
  fresh_root_unmount
  $SUDO rm -rf --one-file-system "$1"
}
