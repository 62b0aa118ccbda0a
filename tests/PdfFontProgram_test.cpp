#include <gtest/gtest.h>

#include <QProcess>
#include <QRawFont>
#include <QStringList>

#include <fstream>
#include <stdexcept>
#include <string>

#include "Sandbox.h"
#include "pdf/FontProgram.h"

using cardpress::pdf::FontProgram;

// The PDF writer embeds every kind of outline the system's fonts have, and reads back from
// each font which character its glyphs stand for.

namespace {

struct FontFace {
    std::string path;
    unsigned index = 0;
};

// The font file fontconfig gives for the family, as the page engine's fonts are found.
FontFace systemFont(const char* family) {
    QProcess match;
    match.start(
        QStringLiteral("fc-match"),
        {QStringLiteral("-f"), QStringLiteral("%{file}\n%{index}"), QString::fromUtf8(family)});
    if (!match.waitForFinished(30000))
        throw std::runtime_error("fc-match did not finish");
    const QStringList lines = QString::fromUtf8(match.readAllStandardOutput()).split(u'\n');
    return {lines.value(0).toStdString(), lines.value(1).toUInt()};
}

} // namespace

TEST(FontProgram, TellsTrueTypeFromPostScriptOutlinesKeyedByCid) {
    const FontFace serif = systemFont("Liberation Serif");
    EXPECT_EQ(FontProgram(serif.path, serif.index).outlines(), FontProgram::Outlines::TrueType);
    const FontFace cjk = systemFont("Noto Sans CJK JP");
    ASSERT_NE(cjk.path.find("CJK"), std::string::npos) << cjk.path;
    EXPECT_EQ(FontProgram(cjk.path, cjk.index).outlines(), FontProgram::Outlines::PostScriptByCid);
}

// The radical "⼭" (U+2F2D) shares the glyph of the ideograph "山" (U+5C71) and comes first in
// the font's character map: the glyph reads back as the ideograph.
TEST(FontProgram, AGlyphStandsForTheIdeographNotItsRadical) {
    const FontFace cjk = systemFont("Noto Sans CJK JP");
    ASSERT_EQ(cjk.index, 0u) << "Qt opens a collection's first face only";
    const QList<quint32> indexes =
        QRawFont(QString::fromStdString(cjk.path), 12).glyphIndexesForString(u"山A"_qs);
    const std::vector<std::uint32_t> glyphs(indexes.begin(), indexes.end());
    ASSERT_EQ(glyphs.size(), 2u);
    const auto characters = FontProgram(cjk.path, cjk.index).charactersOf(glyphs);
    EXPECT_EQ(characters.at(glyphs[0]), U'山');
    EXPECT_EQ(characters.at(glyphs[1]), U'A');
}

// A face with neither TrueType nor CFF outlines (a bitmap font, variable PostScript outlines)
// cannot be embedded: the writer draws its glyphs as outlines instead.
TEST(FontProgram, AFontWithoutOutlinesAPdfEmbedsIsRefused) {
    const std::string path = cardpress::testing_support::makeTempDir() + "/bitmap-only.ttf";
    // An sfnt with a single 'head' table of 54 zero bytes.
    std::string file("\x00\x01\x00\x00\x00\x01\x00\x10\x00\x00\x00\x00", 12);
    file += std::string("head\x00\x00\x00\x00\x00\x00\x00\x1c\x00\x00\x00\x36", 16);
    file += std::string(54, '\0');
    std::ofstream(path, std::ios::binary) << file;
    EXPECT_THROW(FontProgram(path, 0), std::runtime_error);
}
