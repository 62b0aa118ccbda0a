#include "conversion/ConvertToList.h"

#include "conversion/ContactBlock.h"
#include "conversion/ContactFields.h"
#include "conversion/OnePageConversion.h"
#include "conversion/Page.h"
#include "conversion/PhotoFile.h"

#include <array>

namespace cardpress {

namespace conversion {

namespace {

// A contact's part: its photo file, its block, the separator.
constexpr int PhotoStatement = 0;
constexpr int BlockStatement = PhotoStatement + PhotoStatementCount;
constexpr int SeparatorStatement = BlockStatement + BlockStatementCount;

// The statements as they run; the page's path is taken anew for each file.
constexpr std::array<PageStatement, 10> ListStatements = {{
    {PageStep::ReadFilter},
    {PageStep::StartPage},
    {PageStep::ChooseFolder},
    {PageStep::PdfPath},
    {PageStep::Progress},
    {PageStep::ReadFile},
    {PageStep::PagePath},
    {PageStep::Contact, SeparatorStatement + 1},
    {PageStep::EndPage},
    {PageStep::HandOff},
}};

// One block per contact, each kept whole on a page, with its photo when the filter writes it.
class BlockList final : public OnePageLayout {
public:
    const char* location() const override { return "modVCF.ConvertVCFToOnePDF"; }
    std::span<const PageStatement> statements() const override { return ListStatements; }
    std::string layoutStart() const override { return {}; }
    std::string header(const FieldFilter& /*filter*/, const Steps& /*steps*/) override {
        return {};
    }
    std::string contactPart(const Contact& contact, const std::string& filePath,
                            const FieldFilter& started, const FieldFilter& filter,
                            const Steps& steps) override;
    std::string_view layoutEnd() const override { return {}; }

private:
    PagePhotoPaths m_pagePhotos;
};

std::string BlockList::contactPart(const Contact& contact, const std::string& filePath,
                                   const FieldFilter& started, const FieldFilter& filter,
                                   const Steps& steps) {
    std::string photoPath;
    if (isPhotoWritten(started))
        photoPath = writePhotoFile(contact, filePath, m_pagePhotos, steps.from(PhotoStatement));
    std::string part = keptTogether(
        contactBlock(contact, filter, photoPath, steps.from(BlockStatement)), displayName(contact));
    steps.run(SeparatorStatement, [&] { part += BlockSeparator; });
    return part;
}

} // namespace

void convertToList(ConversionContext& context, const std::string& sourcePath) {
    BlockList layout;
    convertToOnePage(context, sourcePath, layout);
}

} // namespace conversion

} // namespace cardpress
