#include "FontProgram.h"

#include <hb-ot.h>
#include <hb-subset.h>
#include <hb.h>
#include <stdexcept>
#include <string_view>

namespace cardpress::pdf {

namespace {

// A big-endian unsigned number of one to four bytes.
std::size_t bigEndian(std::string_view bytes) {
    std::size_t value = 0;
    for (const char byte : bytes)
        value = (value << 8) | static_cast<unsigned char>(byte);
    return value;
}

std::int16_t bigEndian16(const char* bytes) {
    return static_cast<std::int16_t>((static_cast<unsigned char>(bytes[0]) << 8) |
                                     static_cast<unsigned char>(bytes[1]));
}

// Tables for shaping, justification and signing: a PDF reader draws the glyphs it is given.
void dropLayoutTables(hb_subset_input_t* input) {
    hb_set_t* dropped = hb_subset_input_set(input, HB_SUBSET_SETS_DROP_TABLE_TAG);
    for (const char* tag : {"GSUB", "GPOS", "GDEF", "BASE", "JSTF", "DSIG", "kern"})
        hb_set_add(dropped, hb_tag_from_string(tag, 4));
}

// Radicals and compatibility ideographs share their glyphs with the ideographs they stand
// for, and come first in the character map: a glyph stands for the ideograph.
bool isVariantForm(char32_t character) {
    return (character >= 0x2E80 && character <= 0x2FDF) ||
           (character >= 0xF900 && character <= 0xFAFF) ||
           (character >= 0x2F800 && character <= 0x2FA1F);
}

// The length of a CFF INDEX (a count, an offset size, the offsets, the data) at `at`, or 0
// when it runs past the end.
std::size_t indexLength(std::string_view cff, std::size_t at) {
    if (at + 2 > cff.size())
        return 0;
    const std::size_t count = bigEndian(cff.substr(at, 2));
    if (count == 0)
        return 2;
    if (at + 3 > cff.size())
        return 0;
    const std::size_t offsetSize = static_cast<unsigned char>(cff[at + 2]);
    const std::size_t offsets = at + 3;
    if (offsetSize < 1 || offsetSize > 4 || offsets + (count + 1) * offsetSize > cff.size())
        return 0;
    const std::size_t dataLength =
        bigEndian(cff.substr(offsets + count * offsetSize, offsetSize)) - 1;
    return 3 + (count + 1) * offsetSize + dataLength;
}

// Whether the CFF font's glyphs are keyed by CID: the first operator of its top dictionary is
// ROS (12 30), as a CIDFont's must be.
bool isCidKeyed(std::string_view cff) {
    if (cff.size() < 4)
        return false;
    const std::size_t names = static_cast<unsigned char>(cff[2]);
    const std::size_t nameLength = indexLength(cff, names);
    const std::size_t top = names + nameLength;
    if (nameLength == 0 || top + 3 > cff.size() || bigEndian(cff.substr(top, 2)) == 0)
        return false;
    const std::size_t offsetSize = static_cast<unsigned char>(cff[top + 2]);
    const std::size_t count = bigEndian(cff.substr(top, 2));
    const std::size_t data = top + 3 + (count + 1) * offsetSize - 1;
    if (offsetSize < 1 || offsetSize > 4 || data >= cff.size())
        return false;
    std::size_t at = data + bigEndian(cff.substr(top + 3, offsetSize));
    // Past the operands before the first operator.
    while (at < cff.size()) {
        const auto byte = static_cast<unsigned char>(cff[at]);
        if (byte <= 21)
            return byte == 12 && at + 1 < cff.size() &&
                   static_cast<unsigned char>(cff[at + 1]) == 30;
        if (byte == 30) {
            // A real number: nibbles up to the end nibble 0xF.
            for (++at; at < cff.size();) {
                const auto nibbles = static_cast<unsigned char>(cff[at++]);
                if ((nibbles >> 4) == 0xF || (nibbles & 0xF) == 0xF)
                    break;
            }
            continue;
        }
        at += byte == 28 ? 3 : byte == 29 ? 5 : byte >= 247 ? 2 : 1;
    }
    return false;
}

} // namespace

FontProgram::FontProgram(const std::string& path, unsigned index)
    : m_blob(hb_blob_create_from_file_or_fail(path.c_str())) {
    if (!m_blob)
        throw std::runtime_error("HarfBuzz cannot read " + path);
    m_face = hb_face_create(m_blob, index);
    m_unitsPerEm = hb_face_get_upem(m_face);
    m_font = hb_font_create(m_face);
    hb_font_set_scale(m_font, static_cast<int>(m_unitsPerEm), static_cast<int>(m_unitsPerEm));
    hb_blob_t* postScript = hb_face_reference_table(m_face, hb_tag_from_string("CFF ", 4));
    unsigned length = 0;
    const char* cff = hb_blob_get_data(postScript, &length);
    if (length > 0)
        m_outlines = isCidKeyed(std::string_view(cff, length)) ? Outlines::PostScriptByCid
                                                               : Outlines::PostScriptByName;
    hb_blob_destroy(postScript);
    hb_blob_t* trueType = hb_face_reference_table(m_face, hb_tag_from_string("glyf", 4));
    const bool hasTrueType = hb_blob_get_length(trueType) > 0;
    hb_blob_destroy(trueType);
    if (length == 0 && !hasTrueType) {
        hb_font_destroy(m_font);
        hb_face_destroy(m_face);
        hb_blob_destroy(m_blob);
        throw std::runtime_error("a PDF cannot embed the outlines of " + path);
    }
}

FontProgram::~FontProgram() {
    hb_font_destroy(m_font);
    hb_face_destroy(m_face);
    hb_blob_destroy(m_blob);
}

double FontProgram::perThousand(double fontUnits) const {
    return fontUnits * 1000.0 / m_unitsPerEm;
}

std::string FontProgram::table(const char* tag) const {
    hb_blob_t* blob = hb_face_reference_table(m_face, hb_tag_from_string(tag, 4));
    unsigned length = 0;
    const char* data = hb_blob_get_data(blob, &length);
    std::string bytes(data ? data : "", data ? length : 0);
    hb_blob_destroy(blob);
    return bytes;
}

std::string FontProgram::postScriptName() const {
    char name[128] = {};
    unsigned size = sizeof name;
    hb_ot_name_get_utf8(m_face, HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &size, name);
    return size ? std::string(name) : std::string("Embedded");
}

double FontProgram::ascent() const {
    hb_font_extents_t extents{};
    hb_font_get_h_extents(m_font, &extents);
    return perThousand(extents.ascender);
}

double FontProgram::descent() const {
    hb_font_extents_t extents{};
    hb_font_get_h_extents(m_font, &extents);
    return perThousand(extents.descender);
}

double FontProgram::capHeight() const {
    hb_position_t height = 0;
    hb_ot_metrics_get_position(m_font, HB_OT_METRICS_TAG_CAP_HEIGHT, &height);
    return perThousand(height);
}

std::array<double, 4> FontProgram::boundingBox() const {
    hb_blob_t* head = hb_face_reference_table(m_face, hb_tag_from_string("head", 4));
    unsigned length = 0;
    const char* bytes = hb_blob_get_data(head, &length);
    std::array<double, 4> box{0, 0, 1000, 1000};
    // xMin, yMin, xMax, yMax sit at bytes 36 to 43 of the header table.
    if (length >= 44)
        for (std::size_t i = 0; i < box.size(); ++i)
            box[i] = perThousand(bigEndian16(bytes + 36 + 2 * i));
    hb_blob_destroy(head);
    return box;
}

double FontProgram::advanceOf(std::uint32_t glyph) const {
    return perThousand(hb_font_get_glyph_h_advance(m_font, glyph));
}

std::map<std::uint32_t, char32_t>
FontProgram::charactersOf(const std::vector<std::uint32_t>& glyphs) const {
    std::map<std::uint32_t, char32_t> characters;
    for (std::uint32_t glyph : glyphs)
        characters.emplace(glyph, 0);
    hb_set_t* mapped = hb_set_create();
    hb_face_collect_unicodes(m_face, mapped);
    for (hb_codepoint_t character = HB_SET_VALUE_INVALID; hb_set_next(mapped, &character);) {
        hb_codepoint_t glyph = 0;
        if (!hb_font_get_nominal_glyph(m_font, character, &glyph))
            continue;
        const auto found = characters.find(glyph);
        if (found == characters.end())
            continue;
        if (found->second == 0 || (isVariantForm(found->second) && !isVariantForm(character)))
            found->second = static_cast<char32_t>(character);
    }
    hb_set_destroy(mapped);
    for (auto it = characters.begin(); it != characters.end();)
        it = it->second == 0 ? characters.erase(it) : std::next(it);
    return characters;
}

std::string FontProgram::subset(const std::vector<std::uint32_t>& glyphs) const {
    hb_subset_input_t* input = hb_subset_input_create_or_fail();
    if (!input)
        throw std::runtime_error("HarfBuzz cannot start a subset");
    hb_set_t* kept = hb_subset_input_glyph_set(input);
    for (std::uint32_t glyph : glyphs)
        hb_set_add(kept, glyph);
    // Glyphs keep their indexes, which the pages' codes are, but for a CID-keyed CFF font:
    // its subset keeps each glyph's CID whatever its index, and CIDs are what the codes name
    // there. The empty glyph keeps its box: it is drawn for characters no font has.
    const bool postScript = hasPostScriptOutlines();
    hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_NOTDEF_OUTLINE |
                                         (m_outlines == Outlines::PostScriptByCid
                                              ? HB_SUBSET_FLAGS_DEFAULT
                                              : HB_SUBSET_FLAGS_RETAIN_GIDS));
    dropLayoutTables(input);
    hb_face_t* subsetFace = hb_subset_or_fail(m_face, input);
    hb_subset_input_destroy(input);
    if (!subsetFace)
        throw std::runtime_error("HarfBuzz cannot subset the font");
    hb_blob_t* blob = postScript
                          ? hb_face_reference_table(subsetFace, hb_tag_from_string("CFF ", 4))
                          : hb_face_reference_blob(subsetFace);
    unsigned length = 0;
    const char* data = hb_blob_get_data(blob, &length);
    std::string bytes(data, length);
    hb_blob_destroy(blob);
    hb_face_destroy(subsetFace);
    return bytes;
}

} // namespace cardpress::pdf
