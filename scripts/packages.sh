# The one list of the Debian packages (Debian 12) each part needs, by the
# CMake switch that leaves it out. Sourced by the scripts, it installs the
# packages named, or says how; run, it prints the lists named:
#   sudo apt-get install $(scripts/packages.sh PROGRAM TOOLS DEB)
# shellcheck shell=bash

need_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages. Install them with:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}" >&2
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# Each of these four on one line: CMake's message for a missing library
# reads it (mapgen_find_package in CMakeLists.txt).
# mapgen, the window program (MAPGEN_WITH_SDL), all that scripts/run needs.
PROGRAM_PACKAGES=(cmake make g++ pkg-config libsdl1.2-compat-dev)
# mapgen-render and the desktop icons (MAPGEN_TOOLS).
TOOLS_PACKAGES=(libpng-dev libjpeg62-turbo-dev libwebp-dev)
# The tests (BUILD_TESTING).
TESTING_PACKAGES=(libgtest-dev libgmock-dev)
# The benchmarks (MAPGEN_BENCH).
BENCH_PACKAGES=(libbenchmark-dev)
BUILD_PACKAGES=("${PROGRAM_PACKAGES[@]}" "${TOOLS_PACKAGES[@]}" "${TESTING_PACKAGES[@]}"
    "${BENCH_PACKAGES[@]}")

# What scripts/test's stages run besides: the window tests' X server, window
# manager and X tools; the 32-bit build's compiler and GoogleTest sources;
# Clang and clang-format; the gallery tests' chromium and tidy, and
# imagemagick for the scaled screenshots.
TEST_TOOL_PACKAGES=(xvfb xauth xdotool x11-apps x11-utils openbox libx11-dev libxtst-dev
    g++-multilib googletest clang clang-format chromium tidy imagemagick)

# Making the Debian package; and checking it and the installed files.
DEB_PACKAGES=(dpkg-dev)
PACKAGING_PACKAGES=("${DEB_PACKAGES[@]}" lintian desktop-file-utils appstream man-db groff-base)

# Configures DIR with the extra CMake arguments given.
configure_into() {
    local dir=$1
    shift
    cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}

# The Windows build (the windows preset): the cross compiler, zlib, the
# GoogleTest sources, what fetches and unpacks Debian's source packages
# (which bring SDL, libpng, libjpeg and libwebp), and g++ for the icon writer, which
# runs on the build machine.
WINDOWS_PACKAGES=(cmake make g++ g++-mingw-w64-i686-posix binutils-mingw-w64-i686 libz-mingw-w64-dev
    googletest dpkg-dev debian-archive-keyring)
# Its tests: wine, a 32-bit program (dpkg --add-architecture i386 first).
WINE_PACKAGES=(wine wine32:i386)

# The web build (scripts/build-web): emscripten and its optimiser, node for
# emcc and npm for the page's service worker and the tests' browser driver,
# Debian's Chromium and Firefox for the tests, and what fetches SDL's sources.
WEB_PACKAGES=(cmake make emscripten binaryen nodejs chromium firefox-esr zip dpkg-dev debian-archive-keyring)
# npm comes with some builds of node; Debian's own package only where it does not.
command -v npm >/dev/null 2>&1 || WEB_PACKAGES+=(npm)

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -euo pipefail
    packages=()
    for part in "$@"; do
        list="${part}_PACKAGES[@]"
        if ! declare -p "${part}_PACKAGES" >/dev/null 2>&1; then
            echo "packages.sh: no list ${part}_PACKAGES" >&2
            exit 2
        fi
        packages+=("${!list}")
    done
    echo "${packages[*]}"
fi
