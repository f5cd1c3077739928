# Building for Windows with mingw-w64 (the "windows" preset).

# The libraries, built by deps/ into CMAKE_PREFIX_PATH, brought up to date
# first.
include(cmake/deps_preset.cmake)

# The zip's one folder, where install(TARGETS) puts the programs.
set(CMAKE_INSTALL_BINDIR mapgen-${PROJECT_VERSION})

# The compiler's own libraries, winpthread (std::thread's) included, are
# linked in, so the programs need no DLL but SDL's, which CMake names by
# its full path.
add_link_options(-static)
# windres compiles the programs' icon and version information.
enable_language(RC)
