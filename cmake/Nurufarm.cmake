# Shared compile settings and helpers for every layer.
add_compile_options(-Wall -Wextra -Wpedantic)
if(NURUFARM_WERROR)
  add_compile_options(-Werror)
endif()
# g++ 12's -Wrestrict misreads std::string's own copies once they are inlined (a one-character
# assignment or "-" + std::to_string(n) is reported as an overlapping copy at -O2 and -O3,
# compiler bug 105329, mended in g++ 13), so it is off for that compiler alone.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict)
endif()
# Every test program links the whole game with its debug information; uncompressed, one build's
# objects and programs take 10 to 15 GB of disk. Debuggers and the sanitizers' symbolizer read
# the compressed sections as they are.
add_compile_options(-gz)
add_link_options(-gz)
if(NURUFARM_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(NURUFARM_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "NURUFARM_FUZZ needs clang (CXX=clang++-14)")
  endif()
  # Everything is instrumented for coverage; only the fuzz targets link the fuzzer's main.
  # clang 14 cannot emit the function check together with coverage, so that one check is off.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# One link of a test program takes about 1.7 GB, and up to 4.5 GB with the sanitizers; as
# many links at once as there are cores run the machine out of memory and the linker is
# killed. Links share a pool sized to the memory, with some kept for the compiles beside them.
cmake_host_system_information(RESULT nurufarm_memory QUERY TOTAL_PHYSICAL_MEMORY)
if(NURUFARM_SANITIZE OR NURUFARM_FUZZ)
  set(nurufarm_link_memory 6000)
else()
  set(nurufarm_link_memory 2000)
endif()
math(EXPR nurufarm_links "(${nurufarm_memory} - 4000) / ${nurufarm_link_memory}")
if(nurufarm_links LESS 1)
  set(nurufarm_links 1)
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS nurufarm_link=${nurufarm_links})
set(CMAKE_JOB_POOL_LINK nurufarm_link)

find_package(PkgConfig REQUIRED)
include(GoogleTest)

# nurufarm_library(<name> [LIBS ...] [EXCLUDE <subdir or file> ...]): the static library
# nf_<name> from every .cpp under the current folder (sub-folders and files named in EXCLUDE
# left out).
# Includes are written from the repository root: #include "engine/GameObject.h".
function(nurufarm_library name)
  cmake_parse_arguments(L "" "" "LIBS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(ex IN LISTS L_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${ex}(/|$)")
  endforeach()
  add_library(nf_${name} STATIC ${sources})
  target_include_directories(nf_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(nf_${name} PUBLIC ${L_LIBS})
endfunction()

# The steps of the reset of all static state (tests/support/Statics.h), lowest layer first; the
# hub's side of the server link (state_link) sits above the link. A program resets the steps up
# to the highest library it links: nurufarm_static_steps(<target> <libs>) defines
# NURUFARM_STATICS_<STEP> for each of them.
set(NURUFARM_STATIC_STEPS engine platform model state net state_link ui shell farm creature economy social minigames)
function(nurufarm_static_steps target)
  list(LENGTH NURUFARM_STATIC_STEPS all)
  set(count 0)
  foreach(lib IN LISTS ARGN)
    string(REGEX REPLACE "^nf_" "" step "${lib}")
    if(step STREQUAL "app")
      set(n ${all})
    else()
      list(FIND NURUFARM_STATIC_STEPS "${step}" i)
      math(EXPR n "${i} + 1")
    endif()
    if(n GREATER count)
      set(count ${n})
    endif()
  endforeach()
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    # The device layer and the records sit on the engine's core alone: a program built on
    # them without the engine resets the core's part of it.
    list(FIND NURUFARM_STATIC_STEPS model model_index)
    math(EXPR core_only "${model_index} + 1")
    foreach(i RANGE ${last})
      list(GET NURUFARM_STATIC_STEPS ${i} step)
      if(step STREQUAL "engine" AND count LESS_EQUAL core_only AND NOT "nf_engine" IN_LIST ARGN)
        set(step engine_core)
      endif()
      string(TOUPPER "${step}" step)
      target_compile_definitions(${target} PRIVATE NURUFARM_STATICS_${step})
    endforeach()
  endif()
endfunction()

# nurufarm_tests(<label> [LIBS ...]): one GoogleTest executable <label>_tests from every
# .cpp under the current folder; each test carries the CTest label <label> and runs
# from the repository root. NURUFARM_TEST_DATA is the folder's data/ directory.
function(nurufarm_tests label)
  cmake_parse_arguments(T "SERIAL" "" "LIBS" ${ARGN})
  find_package(GTest REQUIRED)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()  # a folder whose first tests have not come yet
  endif()
  add_executable(${label}_tests ${sources})
  target_link_libraries(${label}_tests PRIVATE ${T_LIBS} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${label}_tests PRIVATE
    NURUFARM_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    NURUFARM_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data")
  nurufarm_static_steps(${label}_tests ${T_LIBS})
  # SERIAL: tests that time a real window and renderer, which a loaded machine throws off.
  set(serial "")
  if(T_SERIAL)
    set(serial RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${label}_tests
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES LABELS ${label} ${serial}
    DISCOVERY_TIMEOUT 120)
endfunction()
