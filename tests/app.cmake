# app suites

# The command line: its arguments, conversions without a window, the paths given to the
# window, and the built program itself run as a user would run it.
cardpress_add_suite(app_batch_tests
  CommandLine_test.cpp
  StreamDialogs_test.cpp
  BatchConvert_test.cpp
  GivenPaths_test.cpp
  CardpressProgram_test.cpp
  SideBySide_test.cpp
  LIBS cardpress_test_support)
add_dependencies(app_batch_tests cardpress)
target_compile_definitions(app_batch_tests PRIVATE CARDPRESS_PROGRAM="$<TARGET_FILE:cardpress>")
