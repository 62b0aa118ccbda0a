#pragma once

#include <functional>
#include <string>
#include <vector>

namespace cardpress::pdf {

class ObjectFile;

// The document's logical structure as readers that follow it (screen readers) take it: nested
// elements of standard types, the outermost a "Document", each holding elements and marked
// pieces of the pages' content in reading order. An element is written to the file when it
// closes, so only the open ones and each page's list of owners stay in memory, however long
// the document.
class StructureTree {
public:
    // `pageObject` gives the object number of a page (numbered from 0), written or not.
    StructureTree(ObjectFile& file, std::function<int(int page)> pageObject);
    ~StructureTree();
    StructureTree(const StructureTree&) = delete;
    StructureTree& operator=(const StructureTree&) = delete;

    // A new element inside the current one, current until it is closed. `alternateText` (UTF-8)
    // is what readers say in place of a figure; `headsColumn` marks a table's header cell.
    void open(std::string type, std::string alternateText = {}, bool headsColumn = false);
    // Writes the current element; its parent becomes current again. The document stays open.
    void close();

    // The current element takes the next piece of content marked on `page`; returns its number
    // on that page.
    int markContent(int page);
    const std::string& currentType() const { return m_open.back().type; }
    // Whether any content of `page` is marked (the page then has a key into the parent tree).
    bool marksPage(int page) const;

    // Closes every element and writes the root and the parent tree; returns the root's number.
    int finish();

private:
    struct Open {
        std::string type;
        std::string alternateText;
        bool headsColumn = false;
        int number = 0;
        int page = -1;
        // Its children as the value of /K is written, each followed by a blank.
        std::string children;
        int childCount = 0;
    };

    int numberOf(Open& element);
    // Writes the parent tree; returns its root's number.
    int parentTree();
    std::string dictionary(Open& element, int parent) const;

    ObjectFile& m_file;
    std::function<int(int)> m_pageObject;
    int m_root;
    std::vector<Open> m_open;
    // For each page, the object number of the element each marked piece belongs to.
    std::vector<std::vector<int>> m_owners;
};

} // namespace cardpress::pdf
