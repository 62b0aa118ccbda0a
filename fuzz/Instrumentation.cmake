# Whether this build makes the libFuzzer targets, and the coverage they need. Included before
# the program's libraries are defined, since libFuzzer steers by the coverage of every library
# its targets call, not only of the targets themselves.

set(cardpress_fuzz_default OFF)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_LINK_OPTIONS -fsanitize=fuzzer)
  check_cxx_source_compiles(
    "#include <cstddef>
     #include <cstdint>
     extern \"C\" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }"
    CARDPRESS_HAVE_LIBFUZZER)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  set(cardpress_fuzz_default ${CARDPRESS_HAVE_LIBFUZZER})
endif()
option(CARDPRESS_BUILD_FUZZ "Build the libFuzzer targets in fuzz/ (clang with libFuzzer)"
       ${cardpress_fuzz_default})

if(CARDPRESS_BUILD_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang" OR NOT CARDPRESS_HAVE_LIBFUZZER)
    message(FATAL_ERROR "The fuzz targets need clang and its libFuzzer runtime (Debian 12: "
                        "clang, libclang-rt-14-dev); configure with -DCARDPRESS_BUILD_FUZZ=OFF "
                        "to build without them.")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
  add_link_options(-fsanitize=fuzzer-no-link)
endif()
