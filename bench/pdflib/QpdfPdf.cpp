/*
 * Builds the PDF object by object in libqpdf and lets QPDFWriter serialize and compress it. Every
 * page shares one media box, one indirect resource dictionary and one Type0 font object.
 * pageContent records each drawn glyph in GlyphWidths while it builds the streams, so the font can
 * be filled only after every page exists.
 */
#include "QpdfPdf.h"

#include "GlyphWidths.h"
#include "PageContent.h"
#include "PdfNumbers.h"
#include "TrueTypeFont.h"
#include "Type0Font.h"

#include <qpdf/Pl_Flate.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

namespace cardpress::bench {

namespace {

using Object = QPDFObjectHandle;

Object mediaBox(const ShapedDocument& document) {
    std::string box = "[0 0 ";
    appendPdfNumber(box, document.pageWidth);
    box += ' ';
    appendPdfNumber(box, document.pageHeight);
    // Parsed from text built with appendPdfNumber, the same number format the content streams use.
    return Object::parse(box + "]");
}

// One resource dictionary for every page: the font they all draw with.
Object fontResources(QPDF& pdf, const Object& font) {
    Object fonts = Object::newDictionary();
    fonts.replaceKey("/F1", font);
    Object resources = Object::newDictionary();
    resources.replaceKey("/Font", fonts);
    // Indirect, so every page refers to the one dictionary.
    return pdf.makeIndirectObject(resources);
}

Object pageObject(QPDF& pdf, const Object& box, const Object& resources, std::string content) {
    Object page = Object::newDictionary();
    page.replaceKey("/Type", Object::newName("/Page"));
    page.replaceKey("/MediaBox", box);
    page.replaceKey("/Resources", resources);
    page.replaceKey("/Contents", pdf.makeIndirectObject(Object::newStream(&pdf, content)));
    return pdf.makeIndirectObject(page);
}

} // namespace

void writeWithQpdf(const ShapedDocument& document, const std::string& path, int flateLevel) {
    const TrueTypeFont font(document.font);
    GlyphWidths widths(font);
    QPDF pdf;
    pdf.emptyPDF();
    // The font is filled in once the pages have named every glyph it must keep.
    const Object type0 = pdf.makeIndirectObject(Object::newDictionary());
    const Object resources = fontResources(pdf, type0);
    const Object box = mediaBox(document);
    for (const ShapedPage& page : document.pages)
        pdf.addPage(pageObject(pdf, box, resources, pageContent(page, document, widths)), false);
    fillType0Font(pdf, type0, font, widths, document.characterOfGlyph);
    // The compression level is a static setting of Pl_Flate, so it holds for every later write in
    // the process.
    Pl_Flate::setCompressionLevel(flateLevel);
    QPDFWriter writer(pdf, path.c_str());
    writer.setCompressStreams(true);
    writer.write();
}

} // namespace cardpress::bench
