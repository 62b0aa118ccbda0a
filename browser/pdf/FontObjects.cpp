/*
 * Writes a font's used glyphs as a Type0 font whose codes are glyph ids. writeType0Font names the
 * subset, then cidFont writes the CIDFont dictionary, which first has fontDescriptor write the
 * font file stream and the descriptor. After that come the ToUnicode CMap stream and, last, the
 * Type0 dictionary in the object the caller reserved. Each object is reserved only once the
 * objects it refers to have numbers, and both the widths and the CMap are keyed by glyph id.
 */
#include "FontObjects.h"

#include "EmbeddedFont.h"
#include "ObjectFile.h"
#include "PdfSyntax.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <vector>

namespace cardpress::pdf {

namespace {

// Runs of consecutive glyph ids share one entry: "first [w1 w2 ...]".
std::string widthsArray(const std::vector<std::uint32_t>& glyphs, const EmbeddedFont& font) {
    // Builds the array by tracing runs of glyphs. For glyphs {3, 4, 5, 9} it gives "[3[w3 w4
    // w5]9[w9]]", and for no glyphs it gives "[]". Runs merge only when ids ascend by one, so a
    // repeated or smaller id starts a new entry.
    std::string array = "[";
    bool open = false;
    std::uint32_t next = 0;
    for (std::uint32_t glyph : glyphs) {
        // A new entry starts at the first glyph and after any gap; otherwise the current run is
        // still open and only takes a space.
        if (!open || glyph != next) {
            if (open)
                array += "]";
            array += std::to_string(glyph) + "[";
            open = true;
        } else {
            array += ' ';
        }
        appendPdfNumber(array, font.usedWidth(glyph));
        next = glyph + 1;
    }
    return array + (open ? "]]" : "]");
}

std::string toUnicodeCMap(const std::vector<std::uint32_t>& glyphs,
                          const std::map<std::uint32_t, char32_t>& characterOfGlyph) {
    // Glyphs the font maps no character to get no entry, so the reader cannot extract text for
    // them.
    std::vector<std::pair<std::uint32_t, char32_t>> pairs;
    for (std::uint32_t glyph : glyphs)
        if (auto found = characterOfGlyph.find(glyph); found != characterOfGlyph.end())
            pairs.emplace_back(glyph, found->second);
    // The code space is two bytes, matching the two-byte codes of Identity-H.
    std::string cmap = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                       "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                       "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                       "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    // A bfchar block holds at most 100 entries.
    for (std::size_t start = 0; start < pairs.size(); start += 100) {
        // The pairs are split into blocks: 250 pairs give blocks of 100, 100 and 50, each headed
        // by its own count.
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

// TrueType outlines go in as a TrueType file; PostScript ones as a bare CFF font.
int fontFile(ObjectFile& file, const FontProgram& program, const std::string& bytes) {
    const int object = file.reserve();
    // TrueType data carries /Length1, its length before compression; CFF data instead carries its
    // subtype.
    file.addStream(object,
                   program.hasPostScriptOutlines() ? std::string("/Subtype/CIDFontType0C")
                                                   : "/Length1 " + std::to_string(bytes.size()),
                   bytes);
    return object;
}

std::string fontBox(const FontProgram& font) {
    const std::array<double, 4> box = font.boundingBox();
    std::string array;
    appendNumberArray(array, {box[0], box[1], box[2], box[3]});
    return array;
}

int fontDescriptor(ObjectFile& file, const FontProgram& font, const std::string& name,
                   const std::string& subsetBytes) {
    // The descriptor's metrics come from the FontProgram in thousandths of an em.
    std::string descriptor = "<</Type/FontDescriptor/FontName/" + name;
    // Serif, and symbolic: its glyphs are named by id, not by a standard encoding.
    descriptor += "/Flags 6/FontBBox" + fontBox(font) + "/ItalicAngle 0/Ascent ";
    appendPdfNumber(descriptor, font.ascent());
    descriptor += "/Descent ";
    appendPdfNumber(descriptor, font.descent());
    descriptor += "/CapHeight ";
    appendPdfNumber(descriptor, font.capHeight());
    descriptor += "/StemV 80";
    descriptor += font.hasPostScriptOutlines() ? "/FontFile3 " : "/FontFile2 ";
    // The font file stream is written here, before the descriptor reserves its own number, so the
    // descriptor refers to an object that already exists.
    descriptor += reference(fontFile(file, font, subsetBytes)) + ">>";
    const int object = file.reserve();
    file.addObject(object, descriptor);
    return object;
}

int cidFont(ObjectFile& file, const EmbeddedFont& font, const std::string& name,
            const std::vector<std::uint32_t>& glyphs) {
    const FontProgram& program = font.program();
    std::string cid = "<</Type/Font/Subtype";
    cid += program.hasPostScriptOutlines() ? "/CIDFontType0" : "/CIDFontType2";
    cid += "/BaseFont/" + name +
           "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>/FontDescriptor ";
    // The descriptor, and through it the subset file, are written before the CIDFont object they
    // are referred to from.
    cid += reference(fontDescriptor(file, program, name, program.subset(glyphs)));
    cid += "/W" + widthsArray(glyphs, font);
    // For TrueType, the subset keeps glyph indexes, so code, CID and glyph index coincide; CFF
    // outlines get no such map.
    if (!program.hasPostScriptOutlines())
        cid += "/CIDToGIDMap/Identity";
    cid += ">>";
    const int object = file.reserve();
    file.addObject(object, cid);
    return object;
}

// A subset's name starts with six capitals of its own in the file: the font's number in the
// page resources, in letters.
std::string subsetTag(const EmbeddedFont& font) {
    // Writes the number in base 26 from the last letter backwards, with unfilled letters left as
    // 'A'. For example, 27 gives "AAAABB" and 0 gives "AAAAAA".
    auto number = static_cast<unsigned>(font.number());
    std::string tag(6, 'A');
    for (auto letter = tag.rbegin(); letter != tag.rend() && number > 0; ++letter, number /= 26)
        *letter = static_cast<char>('A' + number % 26);
    return tag;
}

// A font's PostScript name as a PDF name: only letters, digits and a few marks pass.
std::string nameOf(const std::string& postScriptName) {
    std::string name;
    for (const char c : postScriptName)
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.')
            name += c;
    // A name with no allowed characters falls back to "Embedded".
    return name.empty() ? "Embedded" : name;
}

} // namespace

void writeType0Font(ObjectFile& file, int type0, const EmbeddedFont& font) {
    const std::vector<std::uint32_t> glyphs = font.usedGlyphs();
    // This gives, for example, "AAAABB+SomeFont-Bold", the tag tying the subset to this font's
    // number.
    const std::string name = subsetTag(font) + "+" + nameOf(font.program().postScriptName());
    const int descendant = cidFont(file, font, name, glyphs);
    const int toUnicode = file.reserve();
    // The CMap stream gets no extra dictionary entries; addStream compresses it.
    file.addStream(toUnicode, {}, toUnicodeCMap(glyphs, font.program().charactersOf(glyphs)));
    // The Type0 dictionary goes last, once the descendant and ToUnicode numbers exist.
    file.addObject(type0, "<</Type/Font/Subtype/Type0/BaseFont/" + name +
                              "/Encoding/Identity-H/DescendantFonts[" + reference(descendant) +
                              "]/ToUnicode " + reference(toUnicode) + ">>");
}

} // namespace cardpress::pdf
