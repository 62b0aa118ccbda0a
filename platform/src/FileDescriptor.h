#pragma once

#include <string_view>

namespace cardpress::detail {

// An open file or folder descriptor, closed when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    // Negative when the open failed.
    int get() const { return m_fd; }
    // Closes now, so that a failure to close is seen; returns errno or 0.
    int close();

private:
    int m_fd;
};

// Writes every byte, going on after partial writes and interruptions; returns errno or 0.
int writeAll(int fd, std::string_view bytes);

} // namespace cardpress::detail
