# The stand-in browser control and the PDF writer alone: reading pages, laying them out,
# writing PDFs. The engine's private headers are open to its own tests.
cardpress_add_suite(browser_tests
  PageParser_test.cpp
  PageTextShaper_test.cpp
  PageTableLayout_test.cpp
  PdfWriterPrinter_test.cpp
  PageLoader_test.cpp
  PageStructure_test.cpp
  PdfFontProgram_test.cpp
  LIBS cardpress_test_base cardpress_browser cardpress_pdf)
target_include_directories(browser_tests PRIVATE ${CMAKE_SOURCE_DIR}/browser/src)
