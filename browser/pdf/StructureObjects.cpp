/*
 * Writes a structure tree held whole in memory as PDF objects. TreeWriter reserves the root's
 * number and one for each element that has children, then writes those elements, with childless
 * ones nested inline in their parent's /K. It ends with a flat parent tree and the StructTreeRoot.
 * Because all numbers are reserved before anything is written, each element can refer to its
 * parent and children whatever order they are written in. Page indexes become page object numbers
 * through the pages vector.
 */
#include "StructureObjects.h"

#include "ObjectFile.h"
#include "PdfSyntax.h"

namespace cardpress::pdf {

namespace {

// The first page an element's content is on, for its /Pg: marked content on that page needs
// no page of its own.
int firstPage(const StructureTree::Element& element) {
    for (const StructureTree::Child& child : element.children)
        if (child.element < 0)
            return child.page;
    // Returns -1 when the element holds only other elements, so element() writes no /Pg for it.
    return -1;
}

class TreeWriter {
public:
    // The first element always gets a number, even when empty, because the root's /K refers to it.
    // A later childless element gets 0, and childText writes it in place.
    TreeWriter(ObjectFile& file, const StructureTree& tree, const std::vector<int>& pages)
        : m_file(file), m_tree(tree), m_pages(pages), m_root(file.reserve()) {
        // An element with nothing in it (a table's empty cell) stands inside its parent: only
        // elements that hold something are referred to from elsewhere.
        for (const StructureTree::Element& element : tree.elements())
            m_numbers.push_back(element.children.empty() && !m_numbers.empty() ? 0
                                                                               : file.reserve());
    }

    // The tree must have at least one element, since the root's /K is the first element's number.
    // ParentTreeNextKey counts every page in ownersByPage, one past the last key that could be
    // listed.
    int write() {
        const auto& elements = m_tree.elements();
        for (std::size_t i = 0; i < elements.size(); ++i)
            if (m_numbers[i] != 0)
                m_file.addObject(m_numbers[i], element(i));
        const int parents = m_file.reserve();
        m_file.addObject(parents, parentTree());
        m_file.addObject(m_root, "<</Type/StructTreeRoot/K " + reference(m_numbers.front()) +
                                     "/ParentTree " + reference(parents) + "/ParentTreeNextKey " +
                                     std::to_string(m_tree.ownersByPage().size()) + ">>");
        return m_root;
    }

private:
    // A parent of -1 means the root. Written inline, an element still names its parent's object in
    // /P; a childless element cannot itself be a parent, so that parent always has a number.
    std::string element(std::size_t index) const {
        const StructureTree::Element& element = m_tree.elements()[index];
        const int parent = element.parent;
        std::string text =
            "<</S/" + element.type + "/P " +
            reference(parent < 0 ? m_root : m_numbers[static_cast<std::size_t>(parent)]);
        const int page = firstPage(element);
        if (page >= 0)
            text += "/Pg " + reference(pageObject(page));
        if (!element.alternateText.empty()) {
            text += "/Alt";
            appendTextString(text, std::string_view(element.alternateText));
        }
        if (element.headsColumn)
            text += "/A<</O/Table/Scope/Column>>";
        // Each child is followed by a blank, and the last blank becomes the closing bracket. For
        // example, MCID 3 and element 12 give /K[3 12 0 R].
        if (!element.children.empty()) {
            text += "/K[";
            for (const StructureTree::Child& child : element.children)
                text += childText(child, page) + ' ';
            text.back() = ']';
        }
        return text + ">>";
    }

    // Marked content on the element's /Pg page is written as its bare MCID. Content on another
    // page needs an MCR dictionary naming that page, so an element split across pages keeps all
    // its pieces.
    std::string childText(const StructureTree::Child& child, int elementPage) const {
        if (child.element >= 0) {
            const int number = m_numbers[static_cast<std::size_t>(child.element)];
            return number != 0 ? reference(number)
                               : element(static_cast<std::size_t>(child.element));
        }
        if (child.page == elementPage)
            return std::to_string(child.mcid);
        return "<</Type/MCR/Pg " + reference(pageObject(child.page)) + "/MCID " +
               std::to_string(child.mcid) + ">>";
    }

    // Keys are page indexes, and pages with no marked content are skipped. Pages beyond the pages
    // vector are left out, so pageObject is never asked for them. Each key's array lists, in MCID
    // order, the element that owns each marked piece.
    std::string parentTree() const {
        std::string numbers = "<</Nums[";
        const auto& owners = m_tree.ownersByPage();
        for (std::size_t page = 0; page < owners.size() && page < m_pages.size(); ++page) {
            if (owners[page].empty())
                continue;
            numbers += std::to_string(page) + '[';
            for (int element : owners[page])
                numbers += reference(m_numbers[static_cast<std::size_t>(element)]) + ' ';
            numbers.back() = ']';
        }
        return numbers + "]>>";
    }

    // at() throws std::out_of_range for a page index outside the pages vector instead of reading
    // past it.
    int pageObject(int page) const { return m_pages.at(static_cast<std::size_t>(page)); }

    ObjectFile& m_file;
    const StructureTree& m_tree;
    const std::vector<int>& m_pages;
    int m_root;
    // Holds the object number for each element index, or 0 for an element written inline in its
    // parent.
    std::vector<int> m_numbers;
};

} // namespace

int writeStructureTree(ObjectFile& file, const StructureTree& tree, const std::vector<int>& pages) {
    return TreeWriter(file, tree, pages).write();
}

} // namespace cardpress::pdf
