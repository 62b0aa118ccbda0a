# platform suites
cardpress_add_suite(platform_tests
  PathText_test.cpp
  Files_test.cpp
  Settings_test.cpp
  RegistryStore_test.cpp
  PrinterSelection_test.cpp
  PdfWriterLoan_test.cpp
  SystemPrinters_test.cpp
  ErrorReport_test.cpp
  TempFolder_test.cpp
  StopSignals_test.cpp
  WholeFile_test.cpp
  FileMemory_test.cpp
  Fakes_test.cpp
  TextCodecs_test.cpp
  FolderScan_test.cpp
  PathIntake_test.cpp
  LIBS cardpress_test_base cardpress_platform)
