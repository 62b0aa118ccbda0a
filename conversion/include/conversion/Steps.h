#pragma once

#include <utility>

#include "platform/ErrorReport.h"

namespace cardpress {

namespace conversion {

// A stretch of numbered statements of a trapped routine. Statement k carries the label
// first + 2k, so a piece shared by several routines (a contact's block, the print hand-off)
// reports its errors under the calling routine's labels and, like every trapped statement,
// lets the next statement run. Without a trap the statements run plainly and an error passes
// to the caller.
class Steps {
public:
    Steps() = default;
    Steps(cardpress::Trap& trap, int firstLabel) : m_trap(&trap), m_first(firstLabel) {}

    int label(int statement) const { return m_first + 2 * statement; }
    // The statements from this one on, for a piece that numbers its own from zero.
    Steps from(int statement) const { return Steps(m_trap, label(statement)); }

    template <typename Body> void run(int statement, Body&& body) const {
        if (m_trap)
            m_trap->step(label(statement), std::forward<Body>(body));
        else
            std::forward<Body>(body)();
    }

private:
    Steps(cardpress::Trap* trap, int firstLabel) : m_trap(trap), m_first(firstLabel) {}

    cardpress::Trap* m_trap = nullptr;
    int m_first = 100;
};

} // namespace conversion

} // namespace cardpress
