# conversion suites
cardpress_add_suite(conversion_tests
  ConversionPage_test.cpp
  TextSieve_test.cpp
  OutputPaths_test.cpp
  ReplaceablePdf_test.cpp
  PhotoFile_test.cpp
  PrintPageToPdf_test.cpp
  Conversions_test.cpp
  FileContacts_test.cpp
  LIBS cardpress_test_support)

# From vCard files to PDF files through the real page loader, read back with poppler.
cardpress_add_suite(conversion_pdf_tests
  ConversionPdf_test.cpp
  ContactExports_pdf_test.cpp
  PrintedPages_pdf_test.cpp
  PrintedOutput_pdf_test.cpp
  ContactLinks_pdf_test.cpp
  NavigablePdf_pdf_test.cpp
  LIBS cardpress_test_support)
