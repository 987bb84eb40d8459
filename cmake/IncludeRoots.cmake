# Include roots that enforce the direction of dependencies at build time.

# gearcar_include_root(target root folder...): makes build/include/<root>/<folder> a link to
# src/<folder> for each folder and gives target that root as its public include directory. A
# source of the target that includes a folder missing from its root fails to compile.
function(gearcar_include_root target root)
  set(dir ${PROJECT_BINARY_DIR}/include/${root})
  file(MAKE_DIRECTORY ${dir})
  foreach(folder IN LISTS ARGN)
    if(NOT EXISTS ${dir}/${folder})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${dir}/${folder} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC ${dir})
endfunction()

# Writes for every header of an engine library a same-named header that stops the build with a
# message, under build/include/engine-only. Searched before the system folders, these answer any
# include of SDL, Box2D, protobuf or SQLite from game code.
function(gearcar_write_engine_only_headers)
  set(out ${PROJECT_BINARY_DIR}/include/engine-only)
  if(EXISTS ${out}/.complete)
    return()
  endif()
  find_path(GEARCAR_BOX2D_ROOT box2d/box2d.h REQUIRED)
  find_path(GEARCAR_PROTOBUF_ROOT google/protobuf/message.h REQUIRED)
  find_path(GEARCAR_SQLITE_ROOT sqlite3.h REQUIRED)
  # name | folder searched | prefix the game would write
  set(libraries
    "SDL2|${SDL2_INCLUDEDIR}/SDL2|"
    "SDL2|${SDL2_INCLUDEDIR}/SDL2|SDL2/"
    "Box2D|${GEARCAR_BOX2D_ROOT}/box2d|box2d/"
    "protobuf|${GEARCAR_PROTOBUF_ROOT}/google/protobuf|google/protobuf/"
    "SQLite|${GEARCAR_SQLITE_ROOT}|")
  foreach(entry IN LISTS libraries)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 name)
    list(GET parts 1 folder)
    list(LENGTH parts n)
    set(prefix "")
    if(n GREATER 2)
      list(GET parts 2 prefix)
    endif()
    if(name STREQUAL "SQLite")
      set(headers sqlite3.h sqlite3ext.h)
    else()
      file(GLOB_RECURSE headers RELATIVE ${folder} ${folder}/*.h ${folder}/*.inc)
    endif()
    foreach(header IN LISTS headers)
      file(WRITE ${out}/${prefix}${header}
        "#error \"${name} belongs to the engine (src/platform); game code uses the engine's classes instead\"\n")
    endforeach()
  endforeach()
  file(WRITE ${out}/.complete "")
endfunction()

# gearcar_engine_only_headers(target): the target's sources may not include an engine library.
function(gearcar_engine_only_headers target)
  gearcar_write_engine_only_headers()
  target_include_directories(${target} BEFORE PRIVATE ${PROJECT_BINARY_DIR}/include/engine-only)
endfunction()
