# Shared build rules: every library and test of the project goes through these.

function(vg_apply_flags target)
  # No fused multiply-adds: arm64 fuses `a*b+c` by default, which changes rounding, and the
  # generated content must be the same bytes on every processor.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers
                                           -ffp-contract=off)
  # GCC 12 at -O3 reports overlaps that cannot happen inside libstdc++'s own string code whenever
  # a string is built by prepending (`"," + std::to_string(n)`), a known fault of that compiler
  # (its bug 105329) fixed in later releases. Only GCC before 13 loses this one warning; every other
  # warning stays an error.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(VG_SANITIZE STREQUAL "address")
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  elseif(VG_SANITIZE STREQUAL "fuzzer")
    # Coverage for libFuzzer in every library; only the fuzz targets link its main.
    # clang 14 cannot emit the function-type check of coroutines with coverage on; that check
    # alone is left out.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    # Two clang-only warnings in code the fuzz targets link but do not fuzz (a typeid of a
    # dereferenced pointer, a hidden overload) stay warnings here; GCC builds keep -Werror whole.
    target_compile_options(${target} PRIVATE -Wno-error=potentially-evaluated-expression -Wno-error=overloaded-virtual)
  elseif(VG_SANITIZE STREQUAL "thread")
    target_compile_options(${target} PRIVATE -fsanitize=thread -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=thread)
  endif()
endfunction()

# Leaves out of a source list the files of sub-folders that declare their own target.
macro(vg_drop_nested_folders list_name)
  file(GLOB_RECURSE _nested LIST_DIRECTORIES false ${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt)
  foreach(_nested_file IN LISTS _nested)
    get_filename_component(_nested_dir ${_nested_file} DIRECTORY)
    if(NOT _nested_dir STREQUAL CMAKE_CURRENT_SOURCE_DIR)
      list(FILTER ${list_name} EXCLUDE REGEX "^${_nested_dir}/")
    endif()
  endforeach()
endmacro()

# vg_library(<target> [DEPS <targets...>] [PRIVATE_DEPS <targets...>]) builds every .cpp under the
# calling folder into one static library whose include root is the repository. A sub-folder with a
# CMakeLists.txt of its own declares its own library and is left out. Platform forms (desktop/,
# android/) are added by the folder that owns them.
#
# Every call is also recorded for the layer check (tools/layer_check): the library, its folder and
# the project libraries it depends on. Those declarations are the one list of the layers.
function(vg_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # Matched below the calling folder only: a checkout may itself sit in a folder named "desktop".
  list(TRANSFORM sources REPLACE "^${CMAKE_CURRENT_SOURCE_DIR}/" "")
  list(FILTER sources EXCLUDE REGEX "(^|/)(desktop|android)/")
  list(TRANSFORM sources PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
  vg_drop_nested_folders(sources)
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    vg_apply_flags(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY VG_LAYER_LIBRARIES ${target})
  set_property(GLOBAL PROPERTY VG_LAYER_FOLDER_${target} ${folder})
  set_property(GLOBAL PROPERTY VG_LAYER_DEPS_${target} ${ARG_DEPS} ${ARG_PRIVATE_DEPS})
endfunction()

# Writes the layer manifest the include check reads: one line per library,
# "<library> <folder> <project libraries it depends on...>".
function(vg_write_layer_manifest path)
  get_property(libraries GLOBAL PROPERTY VG_LAYER_LIBRARIES)
  set(text "")
  foreach(library IN LISTS libraries)
    get_property(folder GLOBAL PROPERTY VG_LAYER_FOLDER_${library})
    get_property(deps GLOBAL PROPERTY VG_LAYER_DEPS_${library})
    set(line "${library} ${folder}")
    foreach(dep IN LISTS deps)
      if(dep IN_LIST libraries)
        string(APPEND line " ${dep}")
      endif()
    endforeach()
    string(APPEND text "${line}\n")
  endforeach()
  file(GENERATE OUTPUT ${path} CONTENT "${text}")
endfunction()

# vg_test(<target> [THREADED] [SHARDS <n>] [ENVIRONMENT <VAR=value...>] DEPS <targets...>) builds
# every .cpp in the calling folder into one GoogleTest executable, registered with CTest under the target's name. THREADED marks the
# tests of code that runs on more than one thread: the ThreadSanitizer build builds and runs those
# (the "threaded_tests" target, the "threaded" label). SHARDS splits a long executable into <n>
# CTest tests ("<target>.<k>"), each running every n-th case, so that they run side by side; they
# are also started first. ENVIRONMENT adds variables to the tests' environment.
function(vg_test target)
  cmake_parse_arguments(ARG "THREADED" "SHARDS" "DEPS;ENVIRONMENT" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  vg_drop_nested_folders(sources)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock vg_test_main vg_test_support)
  # The GL driver's sanitizer suppressions sit in the support library; nothing calls them, so the
  # linker is asked for them by name.
  target_link_options(${target} PRIVATE -Wl,--undefined=__lsan_default_suppressions
                      -Wl,--undefined=__tsan_default_suppressions)
  vg_apply_flags(${target})
  # The software GL driver starts a drawing thread per processor in every test process; with the
  # test programs running side by side that would crowd out the game's own worker threads.
  set(environment "VG_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp" "LP_NUM_THREADS=2" ${ARG_ENVIRONMENT})
  if(ARG_SHARDS)
    math(EXPR last "${ARG_SHARDS} - 1")
    set(tests "")
    foreach(shard RANGE ${last})
      add_test(NAME ${target}.${shard} COMMAND ${target} --gtest_brief=1)
      set_tests_properties(${target}.${shard} PROPERTIES COST 1000 ENVIRONMENT
                           "${environment};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}")
      list(APPEND tests ${target}.${shard})
    endforeach()
  else()
    add_test(NAME ${target} COMMAND ${target} --gtest_brief=1)
    set_tests_properties(${target} PROPERTIES ENVIRONMENT "${environment}")
    set(tests ${target})
  endif()
  if(ARG_THREADED)
    set_tests_properties(${tests} PROPERTIES LABELS threaded)
    add_dependencies(threaded_tests ${target})
  endif()
endfunction()
