# fm_folder_library(name folder...): a static library of every .cpp in the
# folders (main.cpp excluded: it is a program's entry point).
function(fm_folder_library name)
  set(sources)
  foreach(folder ${ARGN})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
endfunction()

# fm_files_library(name folder ONLY|EXCEPT stem...): a static library of the
# folder's .cpp files whose stems are listed (ONLY), or of all the others
# (EXCEPT): one folder's code split over two layers.
function(fm_files_library name folder how)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(chosen)
  foreach(source ${sources})
    get_filename_component(stem ${source} NAME_WE)
    list(FIND ARGN ${stem} at)
    if((how STREQUAL "ONLY" AND at GREATER -1) OR (how STREQUAL "EXCEPT" AND at EQUAL -1))
      list(APPEND chosen ${source})
    endif()
  endforeach()
  if(how STREQUAL "ONLY")
    list(LENGTH ARGN wanted)
    list(LENGTH chosen found)
    if(NOT wanted EQUAL found)
      message(FATAL_ERROR "${name}: some of ${ARGN} are not in ${folder}")
    endif()
  endif()
  add_library(${name} STATIC ${chosen})
endfunction()

# fm_tool(name source...): a build-time tool, written to build/bin/<name>.
# Tools that the data build runs are registered so that the data waits for them.
function(fm_tool name)
  add_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  set_property(GLOBAL APPEND PROPERTY FM_CONTENT_TOOLS ${name})
endfunction()
