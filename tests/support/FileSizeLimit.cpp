/*
 * Caps file size for the object's life, restoring the limit and the SIGXFSZ handler afterwards.
 */
#include "FileSizeLimit.h"

#include <csignal>

namespace cardpress::testing_support {

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    m_signalBefore = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_before);
    rlimit limit = m_before;
    // Only the soft limit changes; the hard limit stays, so the destructor can raise it back
    // without privileges.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &m_before);
    std::signal(SIGXFSZ, m_signalBefore);
}

} // namespace cardpress::testing_support
