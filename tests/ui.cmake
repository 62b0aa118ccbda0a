# ui suites

# File intake: the add buttons, the list's drag and drop, pointer rules.
cardpress_add_suite(ui_intake_tests
  FileIntake_test.cpp
  FileListView_test.cpp
  PointerRules_test.cpp
  LIBS cardpress_test_support)

# The main window, its start-up and buttons, the conversion run and the sample files.
cardpress_add_suite(ui_window_tests
  MainWindow_test.cpp
  MainWindowButtons_test.cpp
  ConversionRun_test.cpp
  Samples_test.cpp
  Startup_test.cpp
  LIBS cardpress_test_support)

# The shipped samples through the window down to PDF files, read back with poppler.
cardpress_add_suite(ui_window_pdf_tests
  MainWindowPdf_test.cpp
  LIBS cardpress_test_support)
