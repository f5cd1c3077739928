# The Windows build's libraries. sdl12-compat comes from trixie: bookworm's
# tarballs are no longer in the archive. zlib is Debian's mingw package.
debian_library(NAME libsdl2 SUITE bookworm PACKAGE libsdl2 LICENSE_FILE LICENSE.txt
               CMAKE_ARGS -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF)
debian_library(NAME sdl12-compat SUITE trixie PACKAGE sdl12-compat DEPENDS libsdl2
               LICENSE_FILE LICENSE.txt CMAKE_ARGS -DSDL12TESTS=OFF)
# Static, linked into mapgen-render, which then needs no DLL of its own.
debian_library(NAME libpng1.6 SUITE bookworm PACKAGE libpng1.6 LICENSE_FILE LICENSE
               CMAKE_ARGS -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DZLIB_USE_STATIC_LIBS=ON)
# Static as well. Its CMake needs the processor, which the toolchain file
# leaves to the host; its SIMD parts need nasm.
debian_library(NAME libjpeg-turbo SUITE bookworm PACKAGE libjpeg-turbo LICENSE_FILE LICENSE.md
               CMAKE_ARGS -DCMAKE_SYSTEM_PROCESSOR=i686 -DENABLE_SHARED=OFF
                          -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF)
# Static too; the decoder alone is needed, none of its programs.
debian_library(NAME libwebp SUITE bookworm PACKAGE libwebp LICENSE_FILE COPYING
               CMAKE_ARGS -DBUILD_SHARED_LIBS=OFF -DWEBP_BUILD_ANIM_UTILS=OFF
                          -DWEBP_BUILD_CWEBP=OFF -DWEBP_BUILD_DWEBP=OFF -DWEBP_BUILD_GIF2WEBP=OFF
                          -DWEBP_BUILD_IMG2WEBP=OFF -DWEBP_BUILD_VWEBP=OFF
                          -DWEBP_BUILD_WEBPINFO=OFF -DWEBP_BUILD_WEBPMUX=OFF
                          -DWEBP_BUILD_EXTRAS=OFF)
