# The browser stand-in and the PDF writer: reading pages, laying them out, writing PDFs.
# The table pages take their column labels from the layouts in render.
cardpress_add_suite(engine_tests
  PageParser_test.cpp
  PageTextShaper_test.cpp
  PageTableLayout_test.cpp
  PdfWriterPrinter_test.cpp
  PageLoader_test.cpp
  LIBS cardpress_render)
