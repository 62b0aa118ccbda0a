#pragma once

#include <string>
#include <vector>

namespace cardpress::pdf {

// The document's logical structure as readers that follow it (screen readers) take it: nested
// elements of standard types, the outermost a "Document", each holding elements and marked
// pieces of the pages' content in reading order.
class StructureTree {
public:
    // An element's child: another element, or the content marked `mcid` on `page`.
    struct Child {
        int element = -1;
        int page = -1;
        int mcid = -1;
    };
    struct Element {
        std::string type;
        // What readers say in place of a figure (UTF-8).
        std::string alternateText;
        // A table's header cell that heads its column.
        bool headsColumn = false;
        int parent = -1;
        std::vector<Child> children;
    };

    StructureTree();

    // A new element inside the current one, current until it is closed.
    void open(std::string type, std::string alternateText = {}, bool headsColumn = false);
    // The current element's parent becomes current again; the document stays open.
    void close();

    // The current element takes the next piece of content marked on `page` (numbered from
    // 0); returns its number on that page.
    int markContent(int page);
    const std::string& currentType() const {
        return m_elements[static_cast<std::size_t>(m_current)].type;
    }

    const std::vector<Element>& elements() const { return m_elements; }
    // For each page, the element each of its marked pieces belongs to, by number.
    const std::vector<std::vector<int>>& ownersByPage() const { return m_owners; }

private:
    std::vector<Element> m_elements;
    std::vector<std::vector<int>> m_owners;
    int m_current = 0;
};

} // namespace cardpress::pdf
