/*
 * Builds a tagged PDF on an ObjectFile as pages arrive, keeping all shared state in Parts. The
 * page tree and font resource objects are reserved up front, because every page names them before
 * they are written. Pages, their content streams and pictures are written at once. Fonts, the page
 * tree, the outline, the structure tree and the catalog wait for finish(), since subsetting needs
 * every used glyph and the tree needs every page. Callers add fonts, pictures, links and structure
 * for a page before addPage(), and call finish() last.
 */
#include "Document.h"

#include "FontObjects.h"
#include "Metadata.h"
#include "NavigationObjects.h"
#include "ObjectFile.h"
#include "PdfSyntax.h"
#include "PictureObjects.h"

#include <map>
#include <stdexcept>
#include <utility>

namespace cardpress::pdf {

namespace {

// The array is [0 0 width height]; every page shares it.
std::string mediaBox(double width, double height) {
    std::string box;
    appendNumberArray(box, {0, 0, width, height});
    return box;
}

} // namespace

struct Document::Parts {
    // The structure tree calls back into pageObject so its entries can name pages not yet written.
    explicit Parts(Write write)
        : file(std::move(write)), structure(file, [this](int page) { return pageObject(page); }) {}

    // A page's object number, reserved before the page is written (its content's structure
    // and its bookmarks name it first).
    int pageObject(int page) {
        // Reserves numbers for every page up to `page`: asking for page 3 with one page known
        // reserves three more, so the numbers stay in page order.
        while (pages.size() <= static_cast<std::size_t>(page))
            pages.push_back(file.reserve());
        return pages[static_cast<std::size_t>(page)];
    }

    ObjectFile file;
    DocumentInfo info;
    std::string mediaBox;
    int pageTree = 0;
    int fontResources = 0;
    std::map<std::pair<std::string, unsigned>, std::size_t> fontByFile;
    std::vector<std::unique_ptr<EmbeddedFont>> fonts;
    std::vector<int> fontObjects;
    std::vector<int> pictures;
    std::vector<int> pages;
    int pagesWritten = 0;
    std::vector<Link> links;
    std::vector<Bookmark> bookmarks;
    StructureTree structure;
};

// The page tree and font resource numbers are reserved before any page, because each page's
// dictionary refers to both.
Document::Document(const DocumentInfo& info, double pageWidth, double pageHeight, Write write)
    : m_parts(std::make_unique<Parts>(std::move(write))) {
    m_parts->info = info;
    m_parts->mediaBox = mediaBox(pageWidth, pageHeight);
    m_parts->pageTree = m_parts->file.reserve();
    m_parts->fontResources = m_parts->file.reserve();
}

Document::~Document() = default;

EmbeddedFont* Document::font(const std::string& path, unsigned index, std::string_view head) {
    const auto key = std::make_pair(path, index);
    if (const auto found = m_parts->fontByFile.find(key); found != m_parts->fontByFile.end())
        return m_parts->fonts[found->second].get();
    std::unique_ptr<EmbeddedFont> font;
    try {
        // The number is the font's place plus one, so the first font is "/F1".
        font = std::make_unique<EmbeddedFont>(path, index,
                                              static_cast<int>(m_parts->fonts.size()) + 1);
    } catch (const std::exception&) {
        return nullptr;
    }
    // This check runs before the object number is reserved, so fontObjects and fonts stay
    // parallel, entry for entry.
    if (!head.empty() && font->program().table("head") != head)
        return nullptr;
    // The font is written once the pages have named every glyph it must keep.
    m_parts->fontObjects.push_back(m_parts->file.reserve());
    m_parts->fontByFile.emplace(key, m_parts->fonts.size());
    return m_parts->fonts.emplace_back(std::move(font)).get();
}

int Document::addPicture(const Picture& picture, bool smoothed) {
    m_parts->pictures.push_back(writePicture(m_parts->file, picture, smoothed));
    // The index is what pictureName and addPage take; picture 0 is drawn as "/Im1".
    return static_cast<int>(m_parts->pictures.size()) - 1;
}

std::string Document::pictureName(int picture) const {
    return "/Im" + std::to_string(picture + 1);
}

void Document::addPage(std::string_view content, const std::vector<int>& pictures) {
    Parts& parts = *m_parts;
    // Pages are numbered in the order they are written; the index is also the page's StructParents
    // key.
    const int index = parts.pagesWritten;
    const int contents = parts.file.reserve();
    parts.file.addStream(contents, {}, content);
    std::string page = "<</Type/Page/Parent " + reference(parts.pageTree) + "/MediaBox" +
                       parts.mediaBox + "/Resources<</Font " + reference(parts.fontResources);
    if (!pictures.empty()) {
        page += "/XObject<<";
        for (int picture : pictures)
            page += pictureName(picture) + ' ' +
                    reference(parts.pictures[static_cast<std::size_t>(picture)]);
        page += ">>";
    }
    page += ">>/Contents " + reference(contents);
    if (parts.structure.marksPage(index))
        page += "/StructParents " + std::to_string(index);
    // The page's links, taken off the list as the page is written.
    std::vector<Link> onPage;
    // Links for this page are moved out of the list, so later pages search fewer of them.
    std::erase_if(parts.links, [&](Link& link) {
        if (link.page != index)
            return false;
        onPage.push_back(std::move(link));
        return true;
    });
    if (!onPage.empty())
        page += "/Annots" + linkAnnotations(onPage);
    // The object number may already have been reserved by the structure tree or a bookmark;
    // otherwise it is reserved here.
    parts.file.addObject(parts.pageObject(index), page + ">>");
    ++parts.pagesWritten;
}

void Document::addLink(int page, const Box& area, const std::string& address) {
    m_parts->links.push_back({page, area, address});
}

void Document::addBookmark(const std::string& title, int page, double top) {
    m_parts->bookmarks.push_back({title, page, top});
}

StructureTree& Document::structure() {
    return m_parts->structure;
}

void Document::finish() {
    Parts& parts = *m_parts;
    ObjectFile& file = parts.file;
    std::string fonts = "<<";
    for (std::size_t i = 0; i < parts.fonts.size(); ++i) {
        // Fonts go out only now, subset to the glyphs every page has used; one resource dictionary
        // serves all pages.
        writeType0Font(file, parts.fontObjects[i], *parts.fonts[i]);
        fonts += parts.fonts[i]->resourceName() + ' ' + reference(parts.fontObjects[i]);
    }
    file.addObject(parts.fontResources, fonts + ">>");

    // Drops numbers reserved for pages never written: a bookmark to page 5 after four pages leaves
    // six entries, cut back to four.
    parts.pages.resize(static_cast<std::size_t>(parts.pagesWritten));
    std::string kids;
    for (int page : parts.pages)
        kids += reference(page) + ' ';
    if (!kids.empty())
        kids.pop_back();
    file.addObject(parts.pageTree, "<</Type/Pages/Kids[" + kids + "]/Count " +
                                       std::to_string(parts.pages.size()) + ">>");

    std::string catalog = "<</Type/Catalog/Pages " + reference(parts.pageTree);
    // writeOutline returns 0 when there is nothing to write, and then the catalog names no
    // outline.
    if (const int outline = writeOutline(file, parts.bookmarks, parts.pages); outline != 0)
        catalog += "/Outlines " + reference(outline) + "/PageMode/UseOutlines";
    catalog += "/StructTreeRoot " + reference(parts.structure.finish());
    catalog += "/MarkInfo<</Marked true>>";
    if (!parts.info.language.empty()) {
        catalog += "/Lang";
        appendByteString(catalog, parts.info.language);
    }
    const Metadata metadata = writeMetadata(file, parts.info);
    // Readers show the title, not the file's name.
    catalog +=
        "/Metadata " + reference(metadata.xmp) + "/ViewerPreferences<</DisplayDocTitle true>>>>";
    // The catalog is reserved last and passed to file.finish as the root, together with the
    // information dictionary.
    const int root = file.reserve();
    file.addObject(root, catalog);
    file.finish(root, metadata.information);
}

} // namespace cardpress::pdf
