#include "PageTextShaper.h"

#include <QFont>
#include <QImage>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

using namespace cardpress;

namespace {

struct ShaperCase {
    const char* what;
    const char* text; // words separated by single blanks
};

void PrintTo(const ShaperCase& c, std::ostream* os) {
    *os << c.what;
}

// Plain text is set from the font's glyph table, the rest through the full layout; both
// must agree on what a line can hold.
const ShaperCase shaperCases[] = {
    {"plain Latin text", "Display Name: Anna Müller-Lee"},
    {"a character the main font lacks", "Star \u2605 rating \u2605\u2605 five"},
    {"right-to-left text", "\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd Zo\u00eb"},
    {"a combining accent", "Rene\u0301 Ce\u0301sar"},
};

// The pages' serif font at a size in pixels.
QFont serifFont(int pixels) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(pixels);
    return font;
}

// A small image for a shaper to measure on, made before the shaper that holds it.
struct SmallImage {
    QImage device{10, 10, QImage::Format_RGB32};
};

// A shaper of the serif font at a size in pixels, measuring on a small image.
class SerifShaper : private SmallImage, public cardpress::PageTextShaper {
public:
    explicit SerifShaper(int pixels) : PageTextShaper(serifFont(pixels), &device) {}
};

class PageTextShaperTest : public ::testing::TestWithParam<ShaperCase> {
protected:
    PageTextShaperTest() : m_device(10, 10, QImage::Format_RGB32), m_shaper(font(), &m_device) {}

    static QFont font() {
        QFont font = serifFont(200);
        font.setHintingPreference(QFont::PreferNoHinting);
        return font;
    }

    QImage m_device;
    cardpress::PageTextShaper m_shaper;
};

TEST_P(PageTextShaperTest, KeepsTheWholeTextOnOneLineAtItsWidestWidth) {
    const QString text = QString::fromUtf8(GetParam().text);
    const cardpress::TextExtent extent = m_shaper.measure(text);
    EXPECT_GT(extent.minimum, 0) << GetParam().what;
    EXPECT_GT(extent.maximum, extent.minimum) << GetParam().what;
    const auto lines = m_shaper.wrap(text, extent.maximum);
    ASSERT_EQ(lines.size(), 1u) << GetParam().what;
    EXPECT_NEAR(lines.front().width, extent.maximum, 1.0);
}

TEST_P(PageTextShaperTest, BreaksOnlyBetweenWordsAtItsNarrowestWidth) {
    const QString text = QString::fromUtf8(GetParam().text);
    const cardpress::TextExtent extent = m_shaper.measure(text);
    const auto lines = m_shaper.wrap(text, extent.minimum);
    // No more lines than words: no word was broken; and the text did need breaking.
    EXPECT_LE(lines.size(), static_cast<std::size_t>(text.count(u' ') + 1)) << GetParam().what;
    EXPECT_GE(lines.size(), 2u) << GetParam().what;
    for (const cardpress::TextLine& line : lines)
        EXPECT_LE(line.width, extent.minimum + 1.0) << GetParam().what;
}

// A link's box is found from where its characters stand on their wrapped line.
TEST_P(PageTextShaperTest, WrappedLinesKnowTheirTextAndWhereItsCharactersStand) {
    const QString text = QString::fromUtf8(GetParam().text);
    const auto lines = m_shaper.wrap(text, m_shaper.measure(text).minimum);
    QStringList shown;
    qsizetype previousEnd = 0;
    for (const cardpress::TextLine& line : lines) {
        EXPECT_GE(line.start, previousEnd) << GetParam().what;
        previousEnd = line.end;
        const QString lineText = text.sliced(line.start, line.end - line.start).trimmed();
        shown << lineText;
        const std::vector<qreal> edges = m_shaper.characterEdges(lineText);
        ASSERT_EQ(edges.size(), static_cast<std::size_t>(lineText.size()) + 1);
        const auto [left, right] = std::minmax_element(edges.begin(), edges.end());
        EXPECT_NEAR(*left, 0, 1.0) << GetParam().what;
        EXPECT_NEAR(*right - *left, line.width, 1.0) << GetParam().what;
    }
    EXPECT_EQ(shown.join(u' '), text) << GetParam().what;
}

// The plain path's positions add up the characters' advances, one after another.
TEST(PageTextShaper, CharacterEdgesOfPlainTextGrowByEachCharactersWidth) {
    SerifShaper shaper(100);
    const QString text = QStringLiteral("ann@example.com");
    const std::vector<qreal> edges = shaper.characterEdges(text);
    ASSERT_EQ(edges.size(), 16u);
    EXPECT_EQ(edges.front(), 0);
    for (qsizetype i = 0; i < text.size(); ++i)
        EXPECT_NEAR(edges[static_cast<std::size_t>(i) + 1] - edges[static_cast<std::size_t>(i)],
                    shaper.measure(text.sliced(i, 1)).maximum, 1e-6)
            << i;
    EXPECT_NEAR(edges.back(), shaper.wrap(text, 1e9).front().width, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Texts, PageTextShaperTest, ::testing::ValuesIn(shaperCases));

TEST(PageTextShaper, BreaksAWordWiderThanALineWhereTheLineIsFull) {
    SerifShaper shaper(200);
    const QString word(40, u'x');
    const qreal width = shaper.measure(word).maximum / 4;
    const auto lines = shaper.wrap(QStringLiteral("a ") + word + QStringLiteral(" b"), width);
    ASSERT_GE(lines.size(), 4u);
    for (const cardpress::TextLine& line : lines)
        EXPECT_LE(line.width, width + 1.0);
    EXPECT_EQ(shaper.wrap(QString(), width).size(), 1u);
}

struct BreakCase {
    const char* word;
    const char* pieces; // the word cut at every place it may break, with "|"
};

void PrintTo(const BreakCase& c, std::ostream* os) {
    *os << c.word;
}

class NaturalBreaks : public ::testing::TestWithParam<BreakCase> {};

TEST_P(NaturalBreaks, AreBeforeAtAndDotsAfterSlashesAndDashesNeverInsideDigits) {
    const QString word = QString::fromUtf8(GetParam().word);
    const QString text = QStringLiteral("x ") + word + QStringLiteral(" y");
    QString pieces = word;
    const std::vector<qsizetype> breaks = naturalBreaks(text, 2, 2 + word.size());
    for (auto at = breaks.rbegin(); at != breaks.rend(); ++at)
        pieces.insert(*at - 2, u'|');
    EXPECT_EQ(pieces.toStdString(), GetParam().pieces);
}

const BreakCase breakCases[] = {
    {"anna.lee@example-corporation.org", "anna|.lee|@example-|corporation|.org"},
    {"https://www.example.com/people/anna-lee", "https://|www|.example|.com/|people/|anna-|lee"},
    {"www.example.se", "www|.example|.se"},
    {"+46-8-555-12049", "+46-|8-|555-|12049"},
    {"555.120.49", "555|.120|.49"},
    {"(030)5550-4411", "(030)5550-|4411"},
    {"Lindenstra\u00dfe-Nord", "Lindenstra\u00dfe-Nord"},
    {"2024-03-07T10", "2024-03-07T10"},
};

INSTANTIATE_TEST_SUITE_P(Words, NaturalBreaks, ::testing::ValuesIn(breakCases));

TEST(PageTextShaper, BreaksAnAddressTooWideForALineAtItsNaturalBreaks) {
    SerifShaper shaper(100);
    const QString address = QStringLiteral("anna.lee@example-corporation.org");
    const qreal width = shaper.measure(QStringLiteral("anna.lee@example-co")).maximum;
    const auto lines = shaper.wrap(address, width);
    ASSERT_EQ(lines.size(), 2u);
    // Each line ends at a natural break, not where the line is full: its glyphs hold the
    // pieces of the address.
    const std::vector<QString> pieces{QStringLiteral("anna.lee@example-"),
                                      QStringLiteral("corporation.org")};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_NEAR(lines[i].width, shaper.measure(pieces[i]).maximum, 0.01) << i;
        EXPECT_LE(lines[i].width, width);
    }
}

TEST(PageTextShaper, NotesTheCharactersNoInstalledFontHas) {
    SerifShaper shaper(20);
    shaper.wrap(QStringLiteral("Zo\u00eb \u0939\u093f\u0928\u094d\u0926\u0940 \u65e5\u672c"), 1000);
    EXPECT_TRUE(shaper.missingCharacters().empty());
    shaper.wrap(QStringLiteral("a\ue000b \ue001 \u0378"), 1000);
    EXPECT_EQ(shaper.missingCharacters(), (std::set<char32_t>{0x378, 0xE000, 0xE001}));
}

} // namespace
