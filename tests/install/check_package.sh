#!/usr/bin/env bash
# Makes the Debian package of a build configured for /usr, checks its
# fields, runs lintian on it, and checks the programs unpacked from it; the
# package is never installed on this machine.
#   BUILD    the packaging build, with the window and install tests (see
#            check_installed.sh)
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
rm -f "$build"/mapgen_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
package=$(echo "$build"/mapgen_"$version"_*.deb)
[ -f "$package" ] || { echo "FAIL: cpack made no $package" >&2; exit 1; }

failures=0
field() { dpkg-deb -f "$package" "$1"; }
expect_field() {
    [[ "$(field "$1")" =~ $2 ]] || { echo "FAIL: $1 is '$(field "$1")'" >&2; failures=$((failures + 1)); }
}
expect_field Version "^$version\$"
expect_field Section '^games$'
expect_field Maintainer '^[^<]+ <[^>]+@[^>]+>$'
expect_field Depends 'libpng16-16'
expect_field Depends 'libjpeg62-turbo'
expect_field Depends 'libsdl1.2-compat-shim'
expect_field Description '^.+'$'\n'' .+'
changelog_version=$(dpkg-parsechangelog -l "$here/../../data/changelog" -S Version)
[ "$changelog_version" = "$version" ] ||
    { echo "FAIL: the changelog's last entry is $changelog_version" >&2; failures=$((failures + 1)); }

# Every tag lintian has is shown; errors and warnings fail.
echo "lintian $(basename "$package"):"
lintian --display-info --pedantic --fail-on error,warning "$package" ||
    failures=$((failures + 1))

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$package" "$unpacked"
"$here/check_installed.sh" "$unpacked/usr" "$build" "$version" || failures=$((failures + 1))
[ "$failures" -eq 0 ]
