# Shared build rules: every library and test of the project goes through these.

function(vg_apply_flags target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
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

# vg_library(<target> [DEPS <targets...>]) builds every .cpp under the calling folder
# (sub-folders included) into one static library whose include root is the repository.
function(vg_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/desktop/|/android/")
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
endfunction()

# vg_test(<target> DEPS <targets...>) builds every .cpp in the calling folder into one
# GoogleTest executable, registered with CTest under the target's name.
function(vg_test target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock vg_test_main)
  vg_apply_flags(${target})
  add_test(NAME ${target} COMMAND ${target} --gtest_brief=1)
  set_tests_properties(${target} PROPERTIES ENVIRONMENT "VG_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp")
endfunction()
