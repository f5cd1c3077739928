#!/usr/bin/env bash
# Makes the zip with cpack in the Windows build and checks what a user
# unpacks: the stripped programs and SDL's DLLs, needing no DLL of the
# compiler's, and the texts with CR LF line ends.
#   BUILD  the Windows build    CPACK  cmake's cpack    OBJDUMP  mingw's objdump
set -euo pipefail
build=$1 cpack=$2 objdump=$3
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
zip=$build/mapgen-$version-windows-x86.zip
# shellcheck source=SCRIPTDIR/../install/checks.sh
. "$(dirname "$0")/../install/checks.sh"

rm -f "$zip"
(cd "$build" && "$cpack" -G ZIP >/dev/null)
[ -f "$zip" ] || { echo "FAIL: cpack made no $zip" >&2; exit 1; }
(cd "$scratch" && cmake -E tar xf "$zip")

folder=mapgen-$version
expected=$(printf '%s\n' "$folder/"{mapgen.exe,mapgen-render.exe,SDL.dll,SDL2.dll,README.txt} \
    "$folder/licences/"{mapgen,SDL2,sdl12-compat,libpng,libjpeg-turbo,libwebp,zlib}.txt | sort)
found=$(cd "$scratch" && find . -type f | sed 's|^\./||' | sort)
[ "$found" = "$expected" ] || fail "the zip holds"$'\n'"$found"$'\n'"instead of"$'\n'"$expected"

for program in mapgen mapgen-render; do
    packed=$scratch/$folder/$program.exe
    [ -f "$packed" ] || continue
    [ "$(stat -c %s "$packed")" -lt "$(stat -c %s "$build/$program.exe")" ] ||
        fail "$program.exe is not stripped"
    # libgcc_s, libstdc++ and libwinpthread are linked in.
    if "$objdump" -p "$packed" | grep -i 'DLL Name: lib'; then
        fail "$program.exe needs a DLL of the compiler's"
    fi
done
grep -q "mapgen $version for Windows" "$scratch/$folder/README.txt" || fail "README.txt names no version"
for text in "$scratch/$folder/README.txt" "$scratch/$folder"/licences/*.txt; do
    [ -s "$text" ] || fail "${text#"$scratch/"} is empty"
    if grep -qv $'\r$' "$text"; then
        fail "${text#"$scratch/"} has a line without CR LF"
    fi
done
[ "$failures" -eq 0 ] || exit 1
echo "$zip: $(echo "$found" | wc -l) files, as a user unpacks them"
