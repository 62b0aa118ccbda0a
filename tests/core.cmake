# core suites
cardpress_add_suite(core_tests
  Contact_test.cpp
  VcfReading_test.cpp
  VcfContacts_test.cpp
  Base64_test.cpp
  TextDecoding_test.cpp
  Utf8_test.cpp
  LIBS cardpress_test_base cardpress_core)
