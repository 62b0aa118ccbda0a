#include "StructureTree.h"

namespace cardpress::pdf {

StructureTree::StructureTree() {
    m_elements.push_back({"Document", {}, false, -1, {}});
}

void StructureTree::open(std::string type, std::string alternateText, bool headsColumn) {
    const int element = static_cast<int>(m_elements.size());
    m_elements.push_back({std::move(type), std::move(alternateText), headsColumn, m_current, {}});
    m_elements[static_cast<std::size_t>(m_current)].children.push_back({element, -1, -1});
    m_current = element;
}

void StructureTree::close() {
    if (m_current != 0)
        m_current = m_elements[static_cast<std::size_t>(m_current)].parent;
}

int StructureTree::markContent(int page) {
    if (page >= static_cast<int>(m_owners.size()))
        m_owners.resize(static_cast<std::size_t>(page) + 1);
    std::vector<int>& owners = m_owners[static_cast<std::size_t>(page)];
    const int mcid = static_cast<int>(owners.size());
    owners.push_back(m_current);
    m_elements[static_cast<std::size_t>(m_current)].children.push_back({-1, page, mcid});
    return mcid;
}

} // namespace cardpress::pdf
