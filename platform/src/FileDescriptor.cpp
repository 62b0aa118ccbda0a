/*
 * Owns a descriptor, closing it when it goes out of scope or at close(), and writes byte ranges
 * whole.
 */
#include "FileDescriptor.h"

#include <cerrno>
#include <unistd.h>

namespace cardpress::detail {

FileDescriptor::~FileDescriptor() {
    if (m_fd >= 0)
        ::close(m_fd);
}

int writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // A short write only moves done forward, and the loop sends the rest; EINTR retries
        // without moving it.
        done += static_cast<std::size_t>(written);
    }
    return 0;
}

int FileDescriptor::close() {
    const int result = ::close(m_fd);
    // Reset before errno is read, so the destructor never closes it a second time, even after a
    // failed close.
    m_fd = -1;
    return result == 0 ? 0 : errno;
}

} // namespace cardpress::detail
