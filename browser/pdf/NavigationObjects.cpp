#include "NavigationObjects.h"

#include "PdfNumbers.h"

namespace cardpress::pdf {

namespace {

using Object = QPDFObjectHandle;

Object number(double value) {
    std::string text;
    appendPdfNumber(text, value);
    return Object::newReal(text);
}

// The values every link shares, made once: qpdf writes a shared direct value in full
// wherever it stands.
struct LinkParts {
    Object annotation = Object::newName("/Annot");
    Object link = Object::newName("/Link");
    Object uri = Object::newName("/URI");
    // No frame drawn around the link.
    Object noBorder =
        Object::newArray({Object::newInteger(0), Object::newInteger(0), Object::newInteger(0)});
};

Object linkAnnotation(const Link& link, const LinkParts& parts) {
    Object rect = Object::newArray();
    for (double edge : {link.area.left, link.area.bottom, link.area.right, link.area.top})
        rect.appendItem(number(edge));
    Object action = Object::newDictionary();
    action.replaceKey("/S", parts.uri);
    action.replaceKey("/URI", Object::newString(link.address));
    Object annotation = Object::newDictionary();
    annotation.replaceKey("/Type", parts.annotation);
    annotation.replaceKey("/Subtype", parts.link);
    annotation.replaceKey("/Rect", rect);
    annotation.replaceKey("/Border", parts.noBorder);
    annotation.replaceKey("/A", action);
    return annotation;
}

Object destination(const Bookmark& bookmark, const std::vector<Object>& pages,
                   const Object& placed) {
    return Object::newArray({pages[static_cast<std::size_t>(bookmark.page)], placed,
                             Object::newInteger(0), number(bookmark.top), Object::newNull()});
}

} // namespace

void addLinks(const std::vector<Link>& links, const std::vector<Object>& pages) {
    const LinkParts parts;
    std::vector<Object> annotations(pages.size());
    for (const Link& link : links) {
        if (link.page < 0 || static_cast<std::size_t>(link.page) >= pages.size())
            continue;
        Object& onPage = annotations[static_cast<std::size_t>(link.page)];
        if (!onPage.isInitialized())
            onPage = Object::newArray();
        onPage.appendItem(linkAnnotation(link, parts));
    }
    for (std::size_t page = 0; page < pages.size(); ++page)
        if (annotations[page].isInitialized()) {
            Object pageObject = pages[page];
            pageObject.replaceKey("/Annots", annotations[page]);
        }
}

void addOutline(QPDF& pdf, const std::vector<Bookmark>& bookmarks,
                const std::vector<Object>& pages) {
    std::vector<Object> items;
    for (const Bookmark& bookmark : bookmarks)
        if (bookmark.page >= 0 && static_cast<std::size_t>(bookmark.page) < pages.size())
            items.push_back(pdf.makeIndirectObject(Object::newDictionary()));
    if (items.empty())
        return;
    Object outline = pdf.makeIndirectObject(Object::newDictionary());
    const Object placed = Object::newName("/XYZ");
    std::size_t i = 0;
    for (const Bookmark& bookmark : bookmarks) {
        if (bookmark.page < 0 || static_cast<std::size_t>(bookmark.page) >= pages.size())
            continue;
        Object& item = items[i];
        item.replaceKey("/Title", Object::newUnicodeString(bookmark.title));
        item.replaceKey("/Parent", outline);
        if (i > 0)
            item.replaceKey("/Prev", items[i - 1]);
        if (i + 1 < items.size())
            item.replaceKey("/Next", items[i + 1]);
        item.replaceKey("/Dest", destination(bookmark, pages, placed));
        ++i;
    }
    outline.replaceKey("/Type", Object::newName("/Outlines"));
    outline.replaceKey("/First", items.front());
    outline.replaceKey("/Last", items.back());
    outline.replaceKey("/Count", Object::newInteger(static_cast<long long>(items.size())));
    Object catalog = pdf.getRoot();
    catalog.replaceKey("/Outlines", outline);
    catalog.replaceKey("/PageMode", Object::newName("/UseOutlines"));
}

} // namespace cardpress::pdf
