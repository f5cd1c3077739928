# Sourced by the scripts: installs the Debian packages named, or says how.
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

# The window program alone; the tests, benchmarks and mapgen-render want more.
PROGRAM_PACKAGES=(cmake make g++ pkg-config libsdl1.2-compat-dev)
BUILD_PACKAGES=("${PROGRAM_PACKAGES[@]}" libgtest-dev libgmock-dev libbenchmark-dev libpng-dev
    libjpeg62-turbo-dev)

# Making the Debian package and checking it and the installed files.
PACKAGING_PACKAGES=(dpkg-dev lintian desktop-file-utils appstream man-db groff-base)

# Configures DIR with the extra CMake arguments given.
configure_into() {
    local dir=$1
    shift
    cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}

# The Windows build (the windows preset): the cross compiler, zlib, the
# GoogleTest sources, what fetches and unpacks Debian's source packages
# (which bring SDL, libpng and libjpeg), and g++ for the icon writer, which
# runs on the build machine.
WINDOWS_PACKAGES=(cmake make g++ g++-mingw-w64-i686-posix binutils-mingw-w64-i686 libz-mingw-w64-dev
    googletest dpkg-dev debian-archive-keyring)

# The web build (scripts/build-web): emscripten and its optimiser, node for
# emcc and npm for the page's service worker and the tests' browser driver,
# Debian's Chromium and Firefox for the tests, and what fetches SDL's sources.
WEB_PACKAGES=(cmake make emscripten binaryen nodejs chromium firefox-esr zip dpkg-dev debian-archive-keyring)
# npm comes with some builds of node; Debian's own package only where it does not.
command -v npm >/dev/null 2>&1 || WEB_PACKAGES+=(npm)
