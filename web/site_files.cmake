# Writes the site's files into SITE: the page's script and style and the
# program's module, each named by a hash of its content, so that no cache
# can pair an old one with a new one, and index.html, which names them and
# the build they make, and which the page fetches again to see that it is
# the newest.
#   cmake -DPAGE_DIR=web/page -DMODULE_DIR=DIR -DSERVICE_WORKER=FILE -DICON=FILE
#         -DSITE=DIR -P web/site_files.cmake
foreach(input PAGE_DIR MODULE_DIR SERVICE_WORKER ICON SITE)
    if(NOT DEFINED ${input})
        message(FATAL_ERROR "site_files.cmake needs -D${input}=...")
    endif()
endforeach()

file(MAKE_DIRECTORY ${SITE})
# The files of other builds go: a host given this folder serves this build.
file(GLOB old_files ${SITE}/page.* ${SITE}/mapgen.*)
if(old_files)
    file(REMOVE ${old_files})
endif()

# NAME.EXT as NAME.HASH.EXT; the hash in VARIABLE_HASH too.
function(site_file source stem extension variable)
    file(SHA256 ${source} hash)
    string(SUBSTRING ${hash} 0 16 hash)
    set(name ${stem}.${hash}.${extension})
    file(COPY_FILE ${source} ${SITE}/${name} ONLY_IF_DIFFERENT)
    set(${variable} ${name} PARENT_SCOPE)
    set(${variable}_HASH ${hash} PARENT_SCOPE)
endfunction()

site_file(${PAGE_DIR}/page.js page js SITE_PAGE)
site_file(${PAGE_DIR}/page.css page css SITE_STYLE)
site_file(${MODULE_DIR}/mapgen.js mapgen js SITE_MODULE)
site_file(${MODULE_DIR}/mapgen.wasm mapgen wasm SITE_WASM)
site_file(${MODULE_DIR}/mapgen.worker.js mapgen worker.js SITE_WORKER)
string(SHA256 SITE_BUILD
       "${SITE_PAGE_HASH}${SITE_STYLE_HASH}${SITE_MODULE_HASH}${SITE_WASM_HASH}${SITE_WORKER_HASH}")
string(SUBSTRING ${SITE_BUILD} 0 16 SITE_BUILD)
configure_file(${PAGE_DIR}/index.html ${SITE}/index.html @ONLY)
file(COPY_FILE ${SERVICE_WORKER} ${SITE}/coi-serviceworker.js ONLY_IF_DIFFERENT)
# Where a browser looks for a site's icon when a page names none.
file(COPY_FILE ${ICON} ${SITE}/favicon.ico ONLY_IF_DIFFERENT)
