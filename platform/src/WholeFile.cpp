/*
 * Replaces a file as a whole through a hidden temporary file beside it. create() makes the
 * temporary, and writeData() collects bytes and writes them out in runs of BufferSize. commit()
 * flushes, syncs, closes and renames the temporary over the target, so the target changes only
 * when every step has succeeded. The first failure is kept as the device's error string; after it
 * every write fails and commit() removes the temporary. written() gives a view of the bytes
 * written so far, and later calls release that view; discard(), also run by the destructor,
 * removes an unfinished temporary.
 */
#include "platform/WholeFile.h"

#include "FileDescriptor.h"
#include "core/Utf8.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cardpress {

namespace {

// Large enough that a page of the PDF costs one system call, small enough to stay unnoticed.
constexpr std::size_t BufferSize = 256 * 1024;
// Each attempt draws a fresh random suffix, and only EEXIST leads to another try.
constexpr int CreationAttempts = 100;

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Hidden beside the target, so the rename stays within one file system.
std::string temporaryNameFor(const std::string& path) {
    static std::mt19937_64 random{std::random_device{}()};
    char suffix[20];
    std::snprintf(suffix, sizeof suffix, "%012llx",
                  static_cast<unsigned long long>(random() & 0xFFFFFFFFFFFFull));
    std::string folder = folderOf(path);
    if (folder == ".")
        folder.clear();
    // A name that fits the file system may not fit it with the marks around it: only as much of
    // it as fits is kept, cut where a character ends.
    constexpr std::size_t MaxNameBytes = 255;
    // 255 - 2 - 12 - 5 leaves 236 bytes for the name.
    const std::size_t room =
        MaxNameBytes - (sizeof ".." - 1) - std::strlen(suffix) - (sizeof ".part" - 1);
    std::string name = nameOf(path);
    utf8::cutToBytes(name, room);
    return folder + "." + name + "." + suffix + ".part";
}

} // namespace

WholeFile::WholeFile(std::string path) : m_path(std::move(path)) {}

WholeFile::~WholeFile() {
    discard();
}

bool WholeFile::create() {
    for (int attempt = 0; attempt < CreationAttempts; ++attempt) {
        m_temporaryPath = temporaryNameFor(m_path);
        // Readable too, so what was written can be read back in place (written()).
        m_fd = ::open(m_temporaryPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Any error other than EEXIST ends the loop at once, and errno still holds it for fail().
        if (m_fd >= 0 || errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        fail(errno);
        m_temporaryPath.clear();
        return false;
    }
    // A file replaced keeps the permissions the user gave it.
    struct stat existing {};
    // Only the permission bits of an existing regular file are copied. A new target keeps the 0666
    // mode given to open, less the umask.
    if (::stat(m_path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        ::fchmod(m_fd, existing.st_mode & 07777);
    m_buffer.reserve(BufferSize);
    // Unbuffered, so every write reaches writeData(), where this class does its own buffering.
    return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool WholeFile::commit() {
    // A mapping of the temporary is released before the file is closed and renamed.
    unmapWritten();
    if (m_fd < 0)
        return false;
    if (m_failure.empty())
        writeBuffered();
    // EINVAL means the file does not support syncing; that is not counted as a failure.
    if (m_failure.empty() && ::fdatasync(m_fd) != 0 && errno != EINVAL)
        fail(errno);
    detail::FileDescriptor closing(m_fd);
    // m_fd is cleared before the close result is checked, so discard() cannot close it a second
    // time.
    m_fd = -1;
    const int closeError = closing.close();
    if (m_failure.empty() && closeError != 0)
        fail(closeError);
    // The rename runs only after every earlier step succeeded, so any failure leaves the target
    // untouched.
    if (m_failure.empty() && ::rename(m_temporaryPath.c_str(), m_path.c_str()) != 0)
        fail(errno);
    QIODevice::close();
    if (!m_failure.empty()) {
        ::unlink(m_temporaryPath.c_str());
        m_temporaryPath.clear();
        return false;
    }
    m_temporaryPath.clear();
    return true;
}

void WholeFile::discard() {
    unmapWritten();
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporaryPath.empty()) {
        ::unlink(m_temporaryPath.c_str());
        m_temporaryPath.clear();
    }
    if (isOpen())
        QIODevice::close();
}

qint64 WholeFile::readData(char*, qint64) {
    // The device is opened write-only, so reads are refused.
    return -1;
}

qint64 WholeFile::writeData(const char* data, qint64 size) {
    unmapWritten();
    if (m_fd < 0 || !m_failure.empty())
        return -1;
    m_buffer.append(data, static_cast<std::size_t>(size));
    // Bytes gather until at least BufferSize are held and then go out in one writeAll call.
    if (m_buffer.size() >= BufferSize && !writeBuffered())
        return -1;
    return size;
}

bool WholeFile::writeBuffered() {
    const int error = detail::writeAll(m_fd, m_buffer);
    m_buffer.clear();
    if (error != 0)
        fail(error);
    return error == 0;
}

std::string_view WholeFile::written() {
    unmapWritten();
    // Buffered bytes are written first, so the file size covers everything handed in so far.
    if (m_fd < 0 || !m_failure.empty() || !writeBuffered())
        return {};
    struct stat info {};
    // An empty file gives an empty view, since a mapping of zero bytes is not attempted.
    if (::fstat(m_fd, &info) != 0 || info.st_size <= 0)
        return {};
    const auto size = static_cast<std::size_t>(info.st_size);
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, m_fd, 0);
    if (mapped != MAP_FAILED) {
        m_mapped = mapped;
        m_mappedSize = size;
        return {static_cast<const char*>(m_mapped), m_mappedSize};
    }
    // Where the file cannot be mapped it is read into memory instead.
    m_readBack.resize(size);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t count =
            ::pread(m_fd, m_readBack.data() + done, size - done, static_cast<off_t>(done));
        // An interrupted read is retried. A zero return means the file ended before the size fstat
        // gave, and is reported as EIO.
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            fail(count < 0 ? errno : EIO);
            m_readBack.clear();
            return {};
        }
        done += static_cast<std::size_t>(count);
    }
    return m_readBack;
}

void WholeFile::unmapWritten() {
    if (m_mapped)
        ::munmap(m_mapped, m_mappedSize);
    m_mapped = nullptr;
    m_mappedSize = 0;
    // Swapping with an empty string frees the read-back memory, not only its contents.
    std::string().swap(m_readBack);
}

void WholeFile::fail(int error) {
    // Only the first failure is kept; later calls just set the error string again.
    if (m_failure.empty())
        m_failure = std::strerror(error);
    setErrorString(QString::fromStdString(m_failure));
}

} // namespace cardpress
