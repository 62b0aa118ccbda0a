/*
 * Builds the PDF structure tree as content is painted. open pushes an element on a stack,
 * markContent records each marked piece against the current element and page, and close writes the
 * top element as an object and appends its reference to the parent's pending /K text. The Document
 * at the bottom of the stack is written only by finish, which also writes the parent tree and the
 * StructTreeRoot whose number the constructor reserved. Calls follow reading order, with finish
 * called once at the end.
 */
#include "StructureTree.h"

#include "ObjectFile.h"
#include "PdfSyntax.h"

#include <algorithm>

namespace cardpress::pdf {

StructureTree::StructureTree(ObjectFile& file, std::function<int(int)> pageObject)
    : m_file(file), m_pageObject(std::move(pageObject)), m_root(file.reserve()) {
    // The stack starts with the Document, which close never pops, so back() always has an element
    // for markContent and currentType.
    m_open.push_back({"Document", {}, false, 0, -1, {}, 0});
}

StructureTree::~StructureTree() = default;

void StructureTree::open(std::string type, std::string alternateText, bool headsColumn) {
    m_open.push_back({std::move(type), std::move(alternateText), headsColumn, 0, -1, {}, 0});
}

// An element gets its number when something first refers to it: a child, its content, or its
// parent once it is written.
int StructureTree::numberOf(Open& element) {
    if (element.number == 0)
        element.number = m_file.reserve();
    return element.number;
}

// Consumes element.children. With one child the trailing blank is dropped and /K holds the child
// alone, as in /K 3. With several children the last blank becomes the closing bracket, as in /K[3
// 4 12 0 R]. With none, no /K is written.
std::string StructureTree::dictionary(Open& element, int parent) const {
    std::string text = "<</S/" + element.type + "/P " + reference(parent);
    if (element.page >= 0)
        text += "/Pg " + reference(m_pageObject(element.page));
    if (!element.alternateText.empty()) {
        text += "/Alt";
        appendTextString(text, std::string_view(element.alternateText));
    }
    if (element.headsColumn)
        text += "/A<</O/Table/Scope/Column>>";
    if (element.childCount == 1) {
        element.children.pop_back();
        text += "/K " + element.children;
    } else if (element.childCount > 1) {
        element.children.back() = ']';
        text += "/K[" + element.children;
    }
    return text + ">>";
}

// The element's /P needs its parent's number, so the parent is numbered here if nothing had
// numbered it yet. The child's reference then waits in the parent's /K text until the parent
// closes.
void StructureTree::close() {
    if (m_open.size() < 2)
        return;
    Open element = std::move(m_open.back());
    m_open.pop_back();
    Open& parent = m_open.back();
    const int parentNumber = numberOf(parent);
    const int number = numberOf(element);
    m_file.addObject(number, dictionary(element, parentNumber));
    parent.children += reference(number) + ' ';
    ++parent.childCount;
}

// MCIDs count from 0 per page in marking order and match the index into that page's owners. The
// third piece marked on page 2 gets MCID 2, and owners[2][2] is its element's number. Pages
// skipped in between get empty lists.
int StructureTree::markContent(int page) {
    if (page >= static_cast<int>(m_owners.size()))
        m_owners.resize(static_cast<std::size_t>(page) + 1);
    std::vector<int>& owners = m_owners[static_cast<std::size_t>(page)];
    const int mcid = static_cast<int>(owners.size());
    Open& element = m_open.back();
    owners.push_back(numberOf(element));
    // The first page an element marks becomes its /Pg, and pieces on that page are written as bare
    // MCIDs.
    if (element.page < 0)
        element.page = page;
    // Content on the element's own page is its number alone; elsewhere it names its page.
    if (page == element.page)
        element.children += std::to_string(mcid) + ' ';
    else
        element.children += "<</Type/MCR/Pg " + reference(m_pageObject(page)) + "/MCID " +
                            std::to_string(mcid) + ">> ";
    ++element.childCount;
    return mcid;
}

// Negative pages and pages after the last marked one count as unmarked.
bool StructureTree::marksPage(int page) const {
    return page >= 0 && static_cast<std::size_t>(page) < m_owners.size() &&
           !m_owners[static_cast<std::size_t>(page)].empty();
}

// Anything still open is closed innermost first. ParentTreeNextKey is one past the highest marked
// page, so content marked up to page 9 gives 10.
int StructureTree::finish() {
    while (m_open.size() > 1)
        close();
    Open& document = m_open.front();
    const int documentNumber = numberOf(document);
    m_file.addObject(documentNumber, dictionary(document, m_root));
    m_file.addObject(m_root, "<</Type/StructTreeRoot/K " + reference(documentNumber) +
                                 "/ParentTree " + reference(parentTree()) + "/ParentTreeNextKey " +
                                 std::to_string(m_owners.size()) + ">>");
    return m_root;
}

// Page i's marked content is listed under key i, in leaves of a number tree a few hundred
// pages each, so that no one object holds the whole document's owners.
int StructureTree::parentTree() {
    // With 600 owner lists, pages 0 to 255, 256 to 511 and 512 to 599 go to three leaves, and a
    // leaf whose pages are all unmarked is skipped. low starts at end so that it stays end when
    // nothing is found. /Limits gives the lowest and highest marked page in the leaf, as number
    // tree keys require.
    constexpr std::size_t PagesPerLeaf = 256;
    std::vector<int> leaves;
    std::string limits;
    for (std::size_t first = 0; first < m_owners.size(); first += PagesPerLeaf) {
        const std::size_t end = std::min(m_owners.size(), first + PagesPerLeaf);
        std::string numbers = "[";
        std::size_t low = end;
        std::size_t high = first;
        for (std::size_t page = first; page < end; ++page) {
            if (m_owners[page].empty())
                continue;
            low = std::min(low, page);
            high = page;
            numbers += std::to_string(page) + '[';
            for (int owner : m_owners[page])
                numbers += reference(owner) + ' ';
            numbers.back() = ']';
        }
        if (low == end)
            continue;
        // Each leaf is written as soon as it is built, so only one leaf's text is held at a time.
        leaves.push_back(m_file.reserve());
        m_file.addObject(leaves.back(), "<</Limits[" + std::to_string(low) + ' ' +
                                            std::to_string(high) + "]/Nums" + numbers + "]>>");
    }
    std::string kids = "[";
    for (int leaf : leaves)
        kids += reference(leaf) + ' ';
    if (!leaves.empty())
        kids.pop_back();
    const int root = m_file.reserve();
    // The root holds only /Kids, or an empty /Nums when no page is marked.
    m_file.addObject(root, leaves.empty() ? std::string("<</Nums[]>>") : "<</Kids" + kids + "]>>");
    return root;
}

} // namespace cardpress::pdf
