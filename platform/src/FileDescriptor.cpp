#include "FileDescriptor.h"

#include <cerrno>
#include <unistd.h>

namespace cardpress::detail {

FileDescriptor::~FileDescriptor() {
    if (m_fd >= 0)
        ::close(m_fd);
}

int FileDescriptor::close() {
    const int result = ::close(m_fd);
    m_fd = -1;
    return result == 0 ? 0 : errno;
}

} // namespace cardpress::detail
