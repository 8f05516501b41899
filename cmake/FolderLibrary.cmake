# fm_folder_library(name folder): a static library of every .cpp in the folder
# (main.cpp excluded: it is a program's entry point).
function(fm_folder_library name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
endfunction()

# fm_tool(name source...): a build-time tool, written to build/bin/<name>.
# Tools that the data build runs are registered so that the data waits for them.
function(fm_tool name)
  add_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  set_property(GLOBAL APPEND PROPERTY FM_CONTENT_TOOLS ${name})
endfunction()
