#include "Document.h"

#include "FontObjects.h"
#include "Metadata.h"
#include "NavigationObjects.h"
#include "PictureObjects.h"
#include "StructureObjects.h"

#include <qpdf/Pipeline.hh>
#include <qpdf/Pl_Flate.hh>
#include <qpdf/Pl_String.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <map>
#include <stdexcept>
#include <utility>

namespace cardpress::pdf {

namespace {

using Object = QPDFObjectHandle;

// zlib's quickest level: it compresses page content almost as well as its default, in a
// fraction of the time.
constexpr int FlateLevel = 1;

// Hands qpdf's output on as it is made.
class WritePipeline final : public Pipeline {
public:
    explicit WritePipeline(const Document::Write& write)
        : Pipeline("cardpress output", nullptr), m_write(write) {}
    void write(unsigned char const* data, size_t length) override {
        if (!m_write(std::string_view(reinterpret_cast<const char*>(data), length)))
            throw std::runtime_error("the file could not be written");
    }
    void finish() override {}

private:
    const Document::Write& m_write;
};

// A page's content compressed as soon as the page is done, so that a long document's pages
// wait in memory at a fraction of their size; the writer leaves compressed streams as they
// are.
Object contentStream(QPDF& pdf, const std::string& content) {
    std::string compressed;
    Pl_String collected("page content", nullptr, compressed);
    Pl_Flate deflate("page content", &collected, Pl_Flate::a_deflate);
    deflate.write(reinterpret_cast<const unsigned char*>(content.data()), content.size());
    deflate.finish();
    Object stream = Object::newStream(&pdf);
    stream.replaceStreamData(compressed, Object::newName("/FlateDecode"), Object::newNull());
    return stream;
}

Object mediaBox(double width, double height) {
    Object box = Object::newArray();
    for (double edge : {0.0, 0.0, width, height})
        box.appendItem(Object::newReal(edge, 3, true));
    return box;
}

} // namespace

struct Document::Parts {
    QPDF pdf;
    DocumentInfo info;
    Object mediaBox;
    Object fontResources;
    std::map<std::pair<std::string, unsigned>, std::size_t> fontByFile;
    std::vector<std::unique_ptr<EmbeddedFont>> fonts;
    std::vector<Object> fontObjects;
    std::vector<Object> pictures;
    std::vector<Object> pages;
    std::vector<Link> links;
    std::vector<Bookmark> bookmarks;
    StructureTree structure;
};

Document::Document(const DocumentInfo& info, double pageWidth, double pageHeight)
    : m_parts(std::make_unique<Parts>()) {
    Pl_Flate::setCompressionLevel(FlateLevel);
    m_parts->pdf.setSuppressWarnings(true);
    m_parts->pdf.emptyPDF();
    m_parts->info = info;
    m_parts->mediaBox = mediaBox(pageWidth, pageHeight);
    m_parts->fontResources = m_parts->pdf.makeIndirectObject(Object::newDictionary());
}

Document::~Document() = default;

EmbeddedFont* Document::font(const std::string& path, unsigned index) {
    const auto key = std::make_pair(path, index);
    if (const auto found = m_parts->fontByFile.find(key); found != m_parts->fontByFile.end())
        return m_parts->fonts[found->second].get();
    std::unique_ptr<EmbeddedFont> font;
    try {
        font = std::make_unique<EmbeddedFont>(path, index,
                                              static_cast<int>(m_parts->fonts.size()) + 1);
    } catch (const std::exception&) {
        return nullptr;
    }
    // The font is filled in once the pages have named every glyph it must keep.
    Object type0 = m_parts->pdf.makeIndirectObject(Object::newDictionary());
    m_parts->fontResources.replaceKey(font->resourceName(), type0);
    m_parts->fontObjects.push_back(type0);
    m_parts->fontByFile.emplace(key, m_parts->fonts.size());
    return m_parts->fonts.emplace_back(std::move(font)).get();
}

int Document::addPicture(const Picture& picture, bool smoothed) {
    m_parts->pictures.push_back(pictureObject(m_parts->pdf, picture, smoothed));
    return static_cast<int>(m_parts->pictures.size()) - 1;
}

std::string Document::pictureName(int picture) const {
    return "/Im" + std::to_string(picture + 1);
}

void Document::addPage(std::string content, const std::vector<int>& pictures) {
    QPDF& pdf = m_parts->pdf;
    Object resources = Object::newDictionary();
    resources.replaceKey("/Font", m_parts->fontResources);
    if (!pictures.empty()) {
        Object images = Object::newDictionary();
        for (int picture : pictures)
            images.replaceKey(pictureName(picture),
                              m_parts->pictures[static_cast<std::size_t>(picture)]);
        resources.replaceKey("/XObject", images);
    }
    Object page = Object::newDictionary();
    page.replaceKey("/Type", Object::newName("/Page"));
    page.replaceKey("/MediaBox", m_parts->mediaBox);
    page.replaceKey("/Resources", resources);
    page.replaceKey("/Contents", pdf.makeIndirectObject(contentStream(pdf, content)));
    page = pdf.makeIndirectObject(page);
    pdf.addPage(page, false);
    m_parts->pages.push_back(page);
}

int Document::pageCount() const {
    return static_cast<int>(m_parts->pages.size());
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

void Document::write(const Write& write) {
    Parts& parts = *m_parts;
    QPDF& pdf = parts.pdf;
    try {
        for (std::size_t i = 0; i < parts.fonts.size(); ++i)
            fillType0Font(pdf, parts.fontObjects[i], *parts.fonts[i]);
        addLinks(parts.links, parts.pages);
        addOutline(pdf, parts.bookmarks, parts.pages);
        addStructureTree(pdf, parts.structure, parts.pages);
        addMetadata(pdf, parts.info);
        Object catalog = pdf.getRoot();
        if (!parts.info.language.empty())
            catalog.replaceKey("/Lang", Object::newString(parts.info.language));
        // Readers show the title, not the file's name.
        catalog.replaceKey("/ViewerPreferences", Object::parse("<< /DisplayDocTitle true >>"));

        WritePipeline out(write);
        QPDFWriter writer(pdf);
        writer.setOutputPipeline(&out);
        writer.setObjectStreamMode(qpdf_o_generate);
        writer.setCompressStreams(true);
        writer.write();
    } catch (const std::exception& failure) {
        throw std::runtime_error(failure.what());
    }
}

} // namespace cardpress::pdf
