#include "PageTextShaper.h"

#include <QFont>
#include <QImage>
#include <gtest/gtest.h>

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

class PageTextShaperTest : public ::testing::TestWithParam<ShaperCase> {
protected:
    PageTextShaperTest() : m_device(10, 10, QImage::Format_RGB32), m_shaper(font(), &m_device) {}

    static QFont font() {
        QFont font(QStringLiteral("Times New Roman"));
        font.setPixelSize(200);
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

INSTANTIATE_TEST_SUITE_P(Texts, PageTextShaperTest, ::testing::ValuesIn(shaperCases));

TEST(PageTextShaper, BreaksAWordWiderThanALineWhereTheLineIsFull) {
    QImage device(10, 10, QImage::Format_RGB32);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(200);
    cardpress::PageTextShaper shaper(font, &device);
    const QString word(40, u'x');
    const qreal width = shaper.measure(word).maximum / 4;
    const auto lines = shaper.wrap(QStringLiteral("a ") + word + QStringLiteral(" b"), width);
    ASSERT_GE(lines.size(), 4u);
    for (const cardpress::TextLine& line : lines)
        EXPECT_LE(line.width, width + 1.0);
    EXPECT_EQ(shaper.wrap(QString(), width).size(), 1u);
}

} // namespace
