#include "FontObjects.h"

#include "EmbeddedFont.h"
#include "PdfNumbers.h"

#include <algorithm>
#include <vector>

namespace cardpress::pdf {

namespace {

using Object = QPDFObjectHandle;

Object number(double value) {
    std::string text;
    appendPdfNumber(text, value);
    return Object::newReal(text);
}

// Runs of consecutive glyph ids share one entry: "first [w1 w2 ...]".
Object widthsArray(const std::vector<std::uint32_t>& glyphs, const EmbeddedFont& font) {
    Object array = Object::newArray();
    Object run;
    std::uint32_t next = 0;
    for (std::uint32_t glyph : glyphs) {
        if (!run.isInitialized() || glyph != next) {
            run = Object::newArray();
            array.appendItem(Object::newInteger(glyph));
            array.appendItem(run);
        }
        run.appendItem(number(font.usedWidth(glyph)));
        next = glyph + 1;
    }
    return array;
}

void appendUtf16Hex(std::string& out, char32_t character) {
    if (character < 0x10000) {
        appendGlyphHex(out, character);
        return;
    }
    character -= 0x10000;
    appendGlyphHex(out, 0xD800 + (character >> 10));
    appendGlyphHex(out, 0xDC00 + (character & 0x3FF));
}

std::string toUnicodeCMap(const std::vector<std::uint32_t>& glyphs,
                          const std::map<std::uint32_t, char32_t>& characterOfGlyph) {
    std::vector<std::pair<std::uint32_t, char32_t>> pairs;
    for (std::uint32_t glyph : glyphs)
        if (auto found = characterOfGlyph.find(glyph); found != characterOfGlyph.end())
            pairs.emplace_back(glyph, found->second);
    std::string cmap = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                       "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                       "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                       "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    // A bfchar block holds at most 100 entries.
    for (std::size_t start = 0; start < pairs.size(); start += 100) {
        const std::size_t end = std::min(pairs.size(), start + 100);
        cmap += std::to_string(end - start) + " beginbfchar\n";
        for (std::size_t i = start; i < end; ++i) {
            cmap += '<';
            appendGlyphHex(cmap, pairs[i].first);
            cmap += "> <";
            appendUtf16Hex(cmap, pairs[i].second);
            cmap += ">\n";
        }
        cmap += "endbfchar\n";
    }
    return cmap + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

// TrueType outlines go in as a TrueType file; PostScript ones as a bare CID-keyed CFF font.
Object fontFileStream(QPDF& pdf, const FontProgram& program, const std::string& bytes) {
    Object stream = Object::newStream(&pdf, bytes);
    if (program.hasPostScriptOutlines())
        stream.getDict().replaceKey("/Subtype", Object::newName("/CIDFontType0C"));
    else
        stream.getDict().replaceKey("/Length1",
                                    Object::newInteger(static_cast<long long>(bytes.size())));
    return stream;
}

Object fontDescriptor(QPDF& pdf, const FontProgram& font, const std::string& name,
                      const std::string& subsetBytes) {
    Object box = Object::newArray();
    for (double edge : font.boundingBox())
        box.appendItem(number(edge));
    Object descriptor = Object::newDictionary();
    descriptor.replaceKey("/Type", Object::newName("/FontDescriptor"));
    descriptor.replaceKey("/FontName", Object::newName("/" + name));
    // Serif, and symbolic: its glyphs are named by id, not by a standard encoding.
    descriptor.replaceKey("/Flags", Object::newInteger(2 | 4));
    descriptor.replaceKey("/FontBBox", box);
    descriptor.replaceKey("/ItalicAngle", Object::newInteger(0));
    descriptor.replaceKey("/Ascent", number(font.ascent()));
    descriptor.replaceKey("/Descent", number(font.descent()));
    descriptor.replaceKey("/CapHeight", number(font.capHeight()));
    descriptor.replaceKey("/StemV", Object::newInteger(80));
    descriptor.replaceKey(font.hasPostScriptOutlines() ? "/FontFile3" : "/FontFile2",
                          pdf.makeIndirectObject(fontFileStream(pdf, font, subsetBytes)));
    return pdf.makeIndirectObject(descriptor);
}

Object cidFont(QPDF& pdf, const EmbeddedFont& font, const std::string& name,
               const std::vector<std::uint32_t>& glyphs) {
    const FontProgram& program = font.program();
    Object systemInfo = Object::newDictionary();
    systemInfo.replaceKey("/Registry", Object::newString("Adobe"));
    systemInfo.replaceKey("/Ordering", Object::newString("Identity"));
    systemInfo.replaceKey("/Supplement", Object::newInteger(0));
    Object cid = Object::newDictionary();
    cid.replaceKey("/Type", Object::newName("/Font"));
    cid.replaceKey("/Subtype", Object::newName(program.hasPostScriptOutlines() ? "/CIDFontType0"
                                                                               : "/CIDFontType2"));
    cid.replaceKey("/BaseFont", Object::newName("/" + name));
    cid.replaceKey("/CIDSystemInfo", systemInfo);
    cid.replaceKey("/FontDescriptor", fontDescriptor(pdf, program, name, program.subset(glyphs)));
    cid.replaceKey("/W", widthsArray(glyphs, font));
    if (!program.hasPostScriptOutlines())
        cid.replaceKey("/CIDToGIDMap", Object::newName("/Identity"));
    return pdf.makeIndirectObject(cid);
}

// A subset's name starts with six capitals of its own in the file: the font's number in the
// page resources, in letters.
std::string subsetTag(const EmbeddedFont& font) {
    auto number = static_cast<unsigned>(font.number());
    std::string tag(6, 'A');
    for (auto letter = tag.rbegin(); letter != tag.rend() && number > 0; ++letter, number /= 26)
        *letter = static_cast<char>('A' + number % 26);
    return tag;
}

} // namespace

void fillType0Font(QPDF& pdf, QPDFObjectHandle type0, const EmbeddedFont& font) {
    const std::vector<std::uint32_t> glyphs = font.usedGlyphs();
    const std::string name = subsetTag(font) + "+" + font.program().postScriptName();
    Object descendants = Object::newArray();
    descendants.appendItem(cidFont(pdf, font, name, glyphs));
    type0.replaceKey("/Type", Object::newName("/Font"));
    type0.replaceKey("/Subtype", Object::newName("/Type0"));
    type0.replaceKey("/BaseFont", Object::newName("/" + name));
    type0.replaceKey("/Encoding", Object::newName("/Identity-H"));
    type0.replaceKey("/DescendantFonts", descendants);
    type0.replaceKey("/ToUnicode",
                     pdf.makeIndirectObject(Object::newStream(
                         &pdf, toUnicodeCMap(glyphs, font.program().charactersOf(glyphs)))));
}

} // namespace cardpress::pdf
