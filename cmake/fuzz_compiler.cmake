# For GW_BUILD_FUZZ (the fuzz preset): picks the newest clang-N/clang++-N on
# the PATH that links a libFuzzer target, before project() enables the
# languages. Distributions carry different clangs (Debian 12: 14 to 19,
# Debian 13: 19, Ubuntu 24.04: 18 by default), and the runtime libFuzzer
# needs comes in its own package (libclang-rt-N-dev), so a clang that is
# there but cannot link one is passed over. A compiler given with
# -DCMAKE_CXX_COMPILER or $CXX is used as it is.
if(NOT GW_BUILD_FUZZ OR DEFINED CMAKE_CXX_COMPILER OR DEFINED ENV{CXX})
  return()
endif()

set(gw_probe_dir ${CMAKE_BINARY_DIR}/fuzz-compiler-probe)
file(WRITE ${gw_probe_dir}/probe.cpp
  "#include <cstddef>\n#include <cstdint>\n"
  "extern \"C\" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }\n")

set(gw_versions "")
foreach(n RANGE 14 40)
  list(PREPEND gw_versions ${n})
endforeach()
foreach(n ${gw_versions})
  find_program(gw_clangxx_${n} clang++-${n})
  find_program(gw_clang_${n} clang-${n})
  if(NOT gw_clangxx_${n} OR NOT gw_clang_${n})
    continue()
  endif()
  execute_process(COMMAND ${gw_clangxx_${n}} -fsanitize=fuzzer ${gw_probe_dir}/probe.cpp -o ${gw_probe_dir}/probe
                  RESULT_VARIABLE gw_probe_result OUTPUT_QUIET ERROR_QUIET)
  if(gw_probe_result EQUAL 0)
    set(CMAKE_C_COMPILER ${gw_clang_${n}} CACHE FILEPATH "C compiler of the fuzz build")
    set(CMAKE_CXX_COMPILER ${gw_clangxx_${n}} CACHE FILEPATH "C++ compiler of the fuzz build")
    message(STATUS "fuzz build: clang ${n} (${gw_clangxx_${n}})")
    return()
  endif()
  message(STATUS "fuzz build: clang ${n} cannot link a libFuzzer target (is libclang-rt-${n}-dev installed?)")
endforeach()
message(FATAL_ERROR "The fuzz build needs a clang that links libFuzzer targets: "
                    "scripts/setup.sh fuzz installs the newest clang-N with libclang-rt-N-dev.")
