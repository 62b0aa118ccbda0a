# render suites
cardpress_add_suite(render_tests
  modVCF_page_test.cpp
  TextSieve_test.cpp
  OutputPaths_test.cpp
  ReplaceablePdf_test.cpp
  PhotoFile_test.cpp
  PrintHtmlToPdf_test.cpp
  modVCF_convert_test.cpp
  FileContacts_test.cpp
  LIBS cardpress_test_support)

# From vCard files to PDF files through the real page loader, read back with poppler.
cardpress_add_suite(render_pdf_tests
  modVCF_pdf_test.cpp
  ContactExports_pdf_test.cpp
  PrintedPages_pdf_test.cpp
  PrintedOutput_pdf_test.cpp
  LIBS cardpress_test_support)
