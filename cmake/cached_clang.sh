#!/bin/sh
# Runs one clang command through ccache: cached_clang.sh CCACHE COMPILER ARGUMENTS...
#
# A precompiled header holds absolute paths, so it is never cached. In its place ccache is given a checksum of the
# headers that went into it, which lets every checkout share the objects that were compiled with it.
set -eu
ccache=$1
shift
case " $* " in
  *" -emit-pch "*) ;;
  *)
    # ccache does not make this one path relative by itself.
    for argument; do
      shift
      case $argument in "$PWD"/*/cmake_pch.hxx) argument=${argument#"$PWD"/} ;; esac
      set -- "$@" "$argument"
    done
    exec env CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1 "$ccache" "$@"
    ;;
esac

"$@"
previous=
for argument; do
  [ "$previous" != -o ] || output=$argument
  previous=$argument
done
tr -s ' \\' '\n' <"$output.d" | grep -v -e ':$' -e cmake_pch | xargs cat | sha256sum >"$output.sum"
