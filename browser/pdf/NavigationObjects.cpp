/*
 * Builds each page's link annotations as an inline array and writes a flat document outline. In
 * the outline, each entry points to a page object and to a height on that page.
 */
#include "NavigationObjects.h"

#include "ObjectFile.h"
#include "PdfSyntax.h"

namespace cardpress::pdf {

// Each annotation is a direct dictionary inside the array rather than an object of its own. Its
// rectangle is given as left, bottom, right, top, and it runs a URI action; no links give "[]".
std::string linkAnnotations(const std::vector<Link>& links) {
    std::string annotations = "[";
    for (const Link& link : links) {
        // No frame drawn around the link.
        annotations += "<</Type/Annot/Subtype/Link/Border[0 0 0]/Rect";
        appendNumberArray(annotations,
                          {link.area.left, link.area.bottom, link.area.right, link.area.top});
        annotations += "/A<</S/URI/URI";
        appendByteString(annotations, link.address);
        annotations += ">>>>";
    }
    return annotations + "]";
}

int writeOutline(ObjectFile& file, const std::vector<Bookmark>& bookmarks,
                 const std::vector<int>& pages) {
    // Bookmarks whose page is outside the `pages` list are dropped, and when none remain no
    // outline is written and 0 is returned.
    std::vector<const Bookmark*> placed;
    for (const Bookmark& bookmark : bookmarks)
        if (bookmark.page >= 0 && static_cast<std::size_t>(bookmark.page) < pages.size())
            placed.push_back(&bookmark);
    if (placed.empty())
        return 0;
    // All numbers are reserved before any entry is written, so each entry can refer to its
    // previous and next neighbours.
    const int outline = file.reserve();
    std::vector<int> items;
    for (std::size_t i = 0; i < placed.size(); ++i)
        items.push_back(file.reserve());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        std::string item = "<</Title";
        appendTextString(item, std::string_view(placed[i]->title));
        item += "/Parent " + reference(outline);
        if (i > 0)
            item += "/Prev " + reference(items[i - 1]);
        if (i + 1 < items.size())
            item += "/Next " + reference(items[i + 1]);
        // Each destination is an XYZ at left 0 and the bookmark's top, with null zoom so the
        // reader keeps its current zoom.
        item += "/Dest[" + reference(pages[static_cast<std::size_t>(placed[i]->page)]) + "/XYZ 0 ";
        appendPdfNumber(item, placed[i]->top);
        item += " null]>>";
        file.addObject(items[i], std::move(item));
    }
    // All entries sit at one level, so three placed bookmarks give First items[0], Last items[2]
    // and Count 3.
    file.addObject(outline, "<</Type/Outlines/First " + reference(items.front()) + "/Last " +
                                reference(items.back()) + "/Count " + std::to_string(items.size()) +
                                ">>");
    return outline;
}

} // namespace cardpress::pdf
