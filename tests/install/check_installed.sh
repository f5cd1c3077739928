#!/usr/bin/env bash
# Checks an installed mapgen as a user and a desktop meet it.
#   PREFIX   the installed prefix folder (DESTDIR/usr, or an unpacked
#            package's usr), holding bin/ or games/ and share/
#   TESTS    a build with the window and install tests, whose window tests
#            are run against the installed mapgen
#   VERSION  the version the programs must report
set -euo pipefail
prefix=$1 tests=$2 version=$3
# shellcheck source=SCRIPTDIR/checks.sh
. "$(dirname "$0")/checks.sh"
# Runs a validator that reports on standard error: any report fails.
quiet() {
    local said
    said=$("$@" 2>&1 >/dev/null) || fail "$* exited $?"
    [ -z "$said" ] || fail "$*: $said"
}

# The desktop entry, its command found as PATH would find it, and its icon.
desktop=$prefix/share/applications/org.mapgen.mapgen.desktop
said=$(desktop-file-validate "$desktop" 2>&1) || true
[ -z "$said" ] || fail "desktop-file-validate: $said"
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
icon=$(sed -n 's/^Icon=//p' "$desktop")
mapgen=
for folder in bin games; do
    [ -x "$prefix/$folder/$command" ] && mapgen=$prefix/$folder/$command && break
done
[ -n "$mapgen" ] || fail "Exec=$command is not installed in $prefix/bin or $prefix/games"
bin=$(dirname "${mapgen:-$prefix/bin/mapgen}")
[ -f "$prefix/share/icons/hicolor/32x32/apps/$icon.png" ] || fail "Icon=$icon has no 32x32 PNG"

metainfo=$prefix/share/metainfo/org.mapgen.mapgen.metainfo.xml
appstreamcli validate --no-net --pedantic "$metainfo" >/dev/null ||
    fail "$(appstreamcli validate --no-net --pedantic "$metainfo")"
grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $(basename "$desktop")"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"

for program in mapgen mapgen-render; do
    page=$prefix/share/man/man6/$program.6.gz
    [ -f "$page" ] || { fail "no manual page for $program"; continue; }
    quiet man --warnings -E UTF-8 -l -Tutf8 -Z "$page"
    quiet sh -c "zcat '$page' | groff -ww -man -z"
done

grep -q '^License: Expat' "$prefix/share/doc/mapgen/copyright" || fail "no licence in the copyright file"

# mapgen-render: the version, and a picture the same as the test build's.
[ "$("$bin/mapgen-render" --version)" = "mapgen-render $version" ] ||
    fail "mapgen-render --version does not say $version"
"$bin/mapgen-render" --state 4321 --out "$scratch/installed" >/dev/null
"$tests/render/mapgen-render" --state 4321 --out "$scratch/built" >/dev/null
cmp -s "$scratch/installed/map-s04321-000001.png" "$scratch/built/map-s04321-000001.png" ||
    fail "the installed mapgen-render draws another picture than the built one"

MAPGEN_ICON_THEME=$prefix/share/icons/hicolor "$tests/tests/install/installed_icon_test" \
    --gtest_brief=1 || fail "installed icons"

# The installed mapgen opens its window and shows a run's first picture. It
# enters its own folder on start-up; nothing there or elsewhere may change.
touch "$scratch/before"
sleep 1
MAPGEN_TEST_PROGRAM=$mapgen MAPGEN_TEST_DESKTOP_ENTRY=$desktop \
    "$tests/tests/window/window_tests" --gtest_brief=1 \
    --gtest_filter='WindowOpens.*:DesktopEntry.*:WindowTest.FirstPictureIsSeededFromTheTimeOfDayAtStart' ||
    fail "the installed mapgen's window"
changed=$(find "$prefix" -newer "$scratch/before")
[ -z "$changed" ] || fail "running mapgen changed: $changed"

[ "$failures" -eq 0 ] || { echo "$failures failures in the installed mapgen at $prefix" >&2; exit 1; }
echo "installed mapgen at $prefix: all checks passed"
