#include "StructureObjects.h"

#include <map>
#include <string>

namespace cardpress::pdf {

namespace {

using Object = QPDFObjectHandle;

// The names of the structure types and the numbers of marked content, one object each,
// shared by every element that uses it: the tree of a long list has hundreds of thousands
// of elements.
class SharedValues {
public:
    const Object& type(const std::string& type) {
        auto found = m_types.find(type);
        if (found == m_types.end())
            found = m_types.emplace(type, Object::newName("/" + type)).first;
        return found->second;
    }
    const Object& number(int value) {
        while (static_cast<int>(m_numbers.size()) <= value)
            m_numbers.push_back(Object::newInteger(static_cast<long long>(m_numbers.size())));
        return m_numbers[static_cast<std::size_t>(value)];
    }

private:
    std::map<std::string, Object> m_types;
    std::vector<Object> m_numbers;
};

// A header cell's attributes: it heads its column.
Object columnScope() {
    Object attributes = Object::newDictionary();
    attributes.replaceKey("/O", Object::newName("/Table"));
    attributes.replaceKey("/Scope", Object::newName("/Column"));
    return attributes;
}

// The first page an element's content is on, for its /Pg: marked content on that page needs
// no page of its own.
int firstPage(const StructureTree::Element& element) {
    for (const StructureTree::Child& child : element.children)
        if (child.element < 0)
            return child.page;
    return -1;
}

Object childObject(const StructureTree::Child& child, const std::vector<Object>& elements,
                   const std::vector<Object>& pages, int elementPage, SharedValues& shared) {
    if (child.element >= 0)
        return elements[static_cast<std::size_t>(child.element)];
    if (child.page == elementPage)
        return shared.number(child.mcid);
    Object reference = Object::newDictionary();
    reference.replaceKey("/Type", Object::newName("/MCR"));
    reference.replaceKey("/Pg", pages[static_cast<std::size_t>(child.page)]);
    reference.replaceKey("/MCID", shared.number(child.mcid));
    return reference;
}

void fillElement(Object& object, const StructureTree::Element& element, const Object& parent,
                 const std::vector<Object>& elements, const std::vector<Object>& pages,
                 SharedValues& shared) {
    object.replaceKey("/S", shared.type(element.type));
    object.replaceKey("/P", parent);
    const int page = firstPage(element);
    if (page >= 0)
        object.replaceKey("/Pg", pages[static_cast<std::size_t>(page)]);
    if (!element.alternateText.empty())
        object.replaceKey("/Alt", Object::newUnicodeString(element.alternateText));
    if (element.headsColumn)
        object.replaceKey("/A", columnScope());
    if (element.children.size() == 1) {
        object.replaceKey("/K",
                          childObject(element.children.front(), elements, pages, page, shared));
        return;
    }
    Object kids = Object::newArray();
    for (const StructureTree::Child& child : element.children)
        kids.appendItem(childObject(child, elements, pages, page, shared));
    object.replaceKey("/K", kids);
}

// Page i's marked content is listed under key i.
Object parentTree(const StructureTree& tree, const std::vector<Object>& elements,
                  const std::vector<Object>& pages) {
    Object numbers = Object::newArray();
    const auto& owners = tree.ownersByPage();
    for (std::size_t page = 0; page < owners.size() && page < pages.size(); ++page) {
        if (owners[page].empty())
            continue;
        Object marked = Object::newArray();
        for (int element : owners[page])
            marked.appendItem(elements[static_cast<std::size_t>(element)]);
        numbers.appendItem(Object::newInteger(static_cast<long long>(page)));
        numbers.appendItem(marked);
        Object pageObject = pages[page];
        pageObject.replaceKey("/StructParents", Object::newInteger(static_cast<long long>(page)));
    }
    Object root = Object::newDictionary();
    root.replaceKey("/Nums", numbers);
    return root;
}

} // namespace

void addStructureTree(QPDF& pdf, const StructureTree& tree, const std::vector<Object>& pages) {
    const auto& elements = tree.elements();
    std::vector<Object> objects;
    objects.reserve(elements.size());
    // An element with nothing in it (a table's empty cell) stands inside its parent: only
    // elements that own content or other elements are referred to from elsewhere.
    for (const StructureTree::Element& element : elements)
        objects.push_back(element.children.empty()
                              ? Object::newDictionary()
                              : pdf.makeIndirectObject(Object::newDictionary()));
    Object root = pdf.makeIndirectObject(Object::newDictionary());
    SharedValues shared;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const int parent = elements[i].parent;
        fillElement(objects[i], elements[i],
                    parent < 0 ? root : objects[static_cast<std::size_t>(parent)], objects, pages,
                    shared);
    }
    root.replaceKey("/Type", Object::newName("/StructTreeRoot"));
    root.replaceKey("/K", objects.front());
    root.replaceKey("/ParentTree", pdf.makeIndirectObject(parentTree(tree, objects, pages)));
    root.replaceKey("/ParentTreeNextKey",
                    Object::newInteger(static_cast<long long>(tree.ownersByPage().size())));

    Object catalog = pdf.getRoot();
    catalog.replaceKey("/StructTreeRoot", root);
    Object markInfo = Object::newDictionary();
    markInfo.replaceKey("/Marked", Object::newBool(true));
    catalog.replaceKey("/MarkInfo", markInfo);
}

} // namespace cardpress::pdf
