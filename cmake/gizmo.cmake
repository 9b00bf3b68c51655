# Build helpers shared by every folder.

# Flags every target of ours gets. Level checks rely on bit-for-bit repeatable physics, so
# floating-point contraction stays off and nothing targets the build machine's CPU.
add_library(gizmo_flags INTERFACE)
target_compile_options(gizmo_flags INTERFACE -Wall -Wextra -Wpedantic -ffp-contract=off
  $<$<BOOL:${GIZMO_WERROR}>:-Werror>)
target_include_directories(gizmo_flags INTERFACE ${CMAKE_SOURCE_DIR})
if(GIZMO_SANITIZE)
  target_compile_options(gizmo_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
  target_link_options(gizmo_flags INTERFACE -fsanitize=address,undefined)
endif()

# gizmo_library(NAME [DEPS targets...] [EXCLUDE sub-folders...])
# A library from every .cpp file under the current folder (sub-folders included, except the
# excluded ones, which are libraries of their own), leaving out a program's main.cpp.
function(gizmo_library name)
  cmake_parse_arguments(G "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  foreach(sub IN LISTS G_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${sub}/")
  endforeach()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC gizmo_flags ${G_DEPS})
endfunction()

# gizmo_tests(NAME [DEPS targets...])
# One GoogleTest program from every .cpp file in the current folder, registered with CTest.
function(gizmo_tests name)
  cmake_parse_arguments(G "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE gizmo_flags ${G_DEPS} gizmo_test_main)
  # The test main sets the environment (SDL's dummy drivers, the source folder).
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
endfunction()

# gizmo_add_subfolders([RECURSE])
# Adds every sub-folder of the current folder that has a CMakeLists.txt, in name order; with
# RECURSE at any depth (folders in between must then have none of their own).
function(gizmo_add_subfolders)
  cmake_parse_arguments(G "RECURSE" "" "" ${ARGN})
  if(G_RECURSE)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  else()
    file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  endif()
  list(SORT lists)
  foreach(list_file IN LISTS lists)
    get_filename_component(dir ${list_file} DIRECTORY)
    add_subdirectory(${dir})
  endforeach()
endfunction()
