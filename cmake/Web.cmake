# The browser build (emscripten): the libraries come from the prefix scripts/web.sh builds them into
# (GEARCAR_WEB_PREFIX), and the game becomes a page: gearcar.js, gearcar.wasm, gearcar.data (the
# preloaded assets and the font) and index.html, in build/web/site.

set(GEARCAR_WEB_PREFIX "$ENV{HOME}/.cache/gearcar-web/prefix" CACHE PATH "the browser's libraries (scripts/web.sh deps)")
set(GEARCAR_TABLES_TOOL "" CACHE FILEPATH "a native gearcar-tables, which builds the configuration document")
set(GEARCAR_WEB_FONT "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc" CACHE FILEPATH "the CJK font the page carries, cut down")
# Debian's Python, which has python3-fonttools (another python3 on the path may not).
set(GEARCAR_WEB_PYTHON "/usr/bin/python3" CACHE FILEPATH "a Python with fontTools")
foreach(need IN ITEMS "${GEARCAR_WEB_PREFIX}/lib/libSDL2.a" "${GEARCAR_TABLES_TOOL}" "${GEARCAR_WEB_FONT}" "${GEARCAR_WEB_PYTHON}")
  if(NOT EXISTS "${need}")
    message(FATAL_ERROR "The browser build needs ${need}: build it with bash scripts/web.sh")
  endif()
endforeach()
list(APPEND CMAKE_FIND_ROOT_PATH "${GEARCAR_WEB_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${GEARCAR_WEB_PREFIX}")

# The same target names as the desktop's pkg-config ones, on the static libraries built for the page.
# (emscripten's own SDL2 package file would build its SDL port from the network instead.)
find_package(SDL2 REQUIRED CONFIG PATHS "${GEARCAR_WEB_PREFIX}/lib/cmake/SDL2" NO_DEFAULT_PATH)
# SDL2_image reads PNG with its built-in stb_image and SVG with its built-in rasteriser; its package
# file asks for libpng all the same, which the page neither has nor needs.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
set(SDL2_INCLUDEDIR "${GEARCAR_WEB_PREFIX}/include")
foreach(pair IN ITEMS "SDL2|SDL2::SDL2-static" "SDL2_IMAGE|SDL2_image::SDL2_image-static"
                      "SDL2_TTF|SDL2_ttf::SDL2_ttf-static" "SDL2_MIXER|SDL2_mixer::SDL2_mixer-static")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 name)
  list(GET pair 1 target)
  add_library(PkgConfig::${name} INTERFACE IMPORTED)
  target_link_libraries(PkgConfig::${name} INTERFACE ${target})
endforeach()
set(Protobuf_PROTOC_EXECUTABLE /usr/bin/protoc CACHE FILEPATH "protoc runs natively")

# Routines hand control from one coroutine to the next by returning its handle, which clang compiles
# to a tail call: the page needs WebAssembly's tail calls (every current browser has them).
# clang 14 finds the coroutine traits of its libc++ in std::experimental and says that later versions
# will not; Coroutine.h is where that is handled.
add_compile_options(-mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-mtail-call)

# gearcar_web_page(target): links target as the page.
function(gearcar_web_page target)
  set(site ${PROJECT_BINARY_DIR}/site)
  set(web ${PROJECT_SOURCE_DIR}/src/platform/web)
  # The font, cut down to the characters the game can show (tools/web/subset_font.py).
  set(font ${PROJECT_BINARY_DIR}/generated/font/wqy-microhei-game.ttf)
  file(GLOB_RECURSE texts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*.json ${PROJECT_SOURCE_DIR}/data/tables/*.tsv
       ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
  add_custom_command(OUTPUT ${font}
    COMMAND ${GEARCAR_WEB_PYTHON} ${PROJECT_SOURCE_DIR}/tools/web/subset_font.py ${GEARCAR_WEB_FONT} ${font}
            ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/data/tables ${PROJECT_SOURCE_DIR}/src
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/web/subset_font.py ${GEARCAR_WEB_FONT} ${texts}
    COMMENT "Cutting the page's font down to the game's characters")
  add_custom_target(gearcar_web_font DEPENDS ${font})
  add_dependencies(${target} gearcar_web_font)
  set_target_properties(gearcar PROPERTIES OUTPUT_NAME gearcar SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${site})
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sEXPORTED_FUNCTIONS=_main,_gearcar_get,_gearcar_page_hidden -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,FS,IDBFS
    # emscripten's script functions that SDL's browser audio calls (in a response file, since their
    # names begin with $, which CMake and the shell would each want escaped)
    @${web}/link.rsp
    --pre-js ${web}/pre.js
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/game/assets"
    "SHELL:--preload-file ${GEARCAR_GENERATED_ASSETS}@/game/generated/assets"
    "SHELL:--preload-file ${font}@/game/fonts/wqy-microhei-game.ttf")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web}/pre.js ${web}/link.rsp ${font})
  add_custom_command(OUTPUT ${site}/index.html
    COMMAND ${CMAKE_COMMAND} -E copy ${web}/index.html ${site}/index.html
    DEPENDS ${web}/index.html
    COMMENT "The page is in ${site}")
  add_custom_target(gearcar_web_shell DEPENDS ${site}/index.html)
  add_dependencies(${target} gearcar_web_shell)
endfunction()
