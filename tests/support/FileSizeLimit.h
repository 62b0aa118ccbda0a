#pragma once

#include <sys/resource.h>

namespace cardpress::testing_support {

// A disk that fills up after a few bytes, without privileges: while this lives, no file of the
// process may grow beyond `bytes`, so writes past it fail as on a full disk (EFBIG instead of
// ENOSPC). The signal the system sends for it is ignored meanwhile.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_before{};
    void (*m_signalBefore)(int) = nullptr;
};

} // namespace cardpress::testing_support
