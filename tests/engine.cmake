# The browser stand-in and the PDF writer: reading pages, laying them out, writing PDFs.
# The table pages take their column labels from the layouts in render.
cardpress_add_suite(engine_tests
  PageParser_test.cpp
  PageTextShaper_test.cpp
  PageTableLayout_test.cpp
  PdfWriterPrinter_test.cpp
  PageLoader_test.cpp
  support/PdfInfo.cpp
  support/PdfProbe.cpp
  support/PopplerTool.cpp
  LIBS cardpress_render)
