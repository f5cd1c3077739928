#!/usr/bin/env bash
# Installs a build into a scratch DESTDIR, checks what it put there as a
# user meets it, then takes it away the README's way, by the names in
# install_manifest.txt, one a line: nothing may be left.
#   BUILD    the build, configured for PREFIX
#   PREFIX   its CMAKE_INSTALL_PREFIX
#   VERSION  the version the programs must report
set -euo pipefail
build=$1 prefix=$2 version=$3
here=$(cd "$(dirname "$0")" && pwd)
destdir=$(mktemp -d)
trap 'rm -rf "$destdir"' EXIT
DESTDIR=$destdir cmake --install "$build" >/dev/null
"$here/check_installed.sh" "$destdir$prefix" "$build" "$version"
sed "s|^|$destdir|" "$build/install_manifest.txt" | xargs -d '\n' rm -f --
left=$(find "$destdir" -type f)
[ -z "$left" ] || { echo "FAIL: install_manifest.txt leaves: $left" >&2; exit 1; }
