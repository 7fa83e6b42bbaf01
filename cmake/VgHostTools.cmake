# The build-time tools (content generators, world maker, bundle packer) must run on the build
# machine. A native build uses its own targets; a cross build also cross-builds them (they are part
# of the project) but runs copies built natively in a sub-build, so the content it packs is made
# exactly as a native build makes it, and no emulator is needed to build.
# Any build may instead run the tools of a native build beside it (VG_HOST_TOOLS_DIR, the sanitizer
# and arm64 builds of tools/run-tests.sh use build/dev's): its content is then the same bytes as
# that build's, and the tools are neither built again nor run under a sanitizer.
# Sets VG_TOOL_CONTENT_GEN, VG_TOOL_WORLD_MAKER and VG_TOOL_BUNDLE_PACKER for custom commands.
set(VG_HOST_TOOLS_DIR "" CACHE PATH "A native build whose content tools this build runs (empty: its own)")
if(VG_HOST_TOOLS_DIR)
  set(VG_TOOL_CONTENT_GEN ${VG_HOST_TOOLS_DIR}/tools/content_gen/content_gen)
  set(VG_TOOL_WORLD_MAKER ${VG_HOST_TOOLS_DIR}/tools/world_maker/world_maker)
  set(VG_TOOL_BUNDLE_PACKER ${VG_HOST_TOOLS_DIR}/tools/bundle_packer/bundle_packer)
  foreach(tool IN ITEMS ${VG_TOOL_CONTENT_GEN} ${VG_TOOL_WORLD_MAKER} ${VG_TOOL_BUNDLE_PACKER})
    if(NOT EXISTS ${tool})
      message(FATAL_ERROR "VG_HOST_TOOLS_DIR: ${tool} is not built")
    endif()
  endforeach()
  return()
endif()
if(NOT CMAKE_CROSSCOMPILING)
  set(VG_TOOL_CONTENT_GEN content_gen)
  set(VG_TOOL_WORLD_MAKER world_maker)
  set(VG_TOOL_BUNDLE_PACKER bundle_packer)
  return()
endif()

include(ExternalProject)
set(_host ${CMAKE_BINARY_DIR}/host-tools)
set(VG_TOOL_CONTENT_GEN ${_host}/tools/content_gen/content_gen)
set(VG_TOOL_WORLD_MAKER ${_host}/tools/world_maker/world_maker)
set(VG_TOOL_BUNDLE_PACKER ${_host}/tools/bundle_packer/bundle_packer)
set(VG_HOST_CXX_COMPILER g++ CACHE STRING "Native C++ compiler for the build-time tools")
set(VG_HOST_C_COMPILER gcc CACHE STRING "Native C compiler for the build-time tools")
ExternalProject_Add(vg_host_tools
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${_host}
  CMAKE_GENERATOR ${CMAKE_GENERATOR}
  CMAKE_ARGS
    -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_CXX_COMPILER=${VG_HOST_CXX_COMPILER}
    -DCMAKE_C_COMPILER=${VG_HOST_C_COMPILER}
    -DVG_BUILD_TESTS=OFF
    -DVG_BUILD_BENCH=OFF
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --parallel 4 --target content_gen world_maker bundle_packer
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${VG_TOOL_CONTENT_GEN} ${VG_TOOL_WORLD_MAKER} ${VG_TOOL_BUNDLE_PACKER}
  INSTALL_COMMAND "")
