/*
 * Asks fontconfig for the installed file behind a family name: the name is parsed, filled with
 * configured and default substitutions, and matched; the match's file path and face index come
 * back.
 */
#include "FontLookup.h"

#include <fontconfig/fontconfig.h>
#include <stdexcept>

namespace cardpress::bench {

FontFile findFontFile(const std::string& family) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    FontFile font;
    FcChar8* file = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        font.path = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &font.index);
    }
    if (match)
        FcPatternDestroy(match);
    // An empty path covers both no match at all and a match that names no file.
    if (font.path.empty())
        throw std::runtime_error("fontconfig finds no file for " + family);
    return font;
}

} // namespace cardpress::bench
