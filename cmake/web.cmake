# emscripten: threads as workers (-pthread), the program thread ended by
# unwinding (-fexceptions), and two workers made before main, so the
# program thread starts at once and reads the clock a desktop run would.
add_compile_options(-pthread -fexceptions)
add_link_options(-pthread -fexceptions -sPTHREAD_POOL_SIZE=2 -sENVIRONMENT=web,worker
                 -sINITIAL_MEMORY=33554432)
