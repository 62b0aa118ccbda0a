#pragma once

#include <QIODevice>

#include <string>
#include <string_view>

namespace cardpress {

// A file that appears at its path only whole. Bytes go to a temporary file beside it; every
// write is checked, and commit() flushes the data to the disk before renaming it into place.
// Until then — and for good when any write fails — whatever was at the path stays untouched,
// and the temporary file is removed. Qt's own save file renames a file whose last writes
// failed (a full disk), which is why the program writes the files a user keeps through this.
class WholeFile final : public QIODevice {
public:
    explicit WholeFile(std::string path);
    ~WholeFile() override;
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    // Creates the temporary file; false when it cannot be created (see failure()).
    bool create();
    // True when every byte reached the disk and the file now stands at its path.
    bool commit();
    // Removes the temporary file; the path keeps what it had.
    void discard();
    // The bytes written so far, read back from the temporary file, mapped rather than copied
    // into memory where the system allows; valid until the next write, commit() or discard().
    // Empty after a failure, which then stands in failure() and makes commit() fail.
    std::string_view written();
    // The system's reason for the first failure ("No space left on device"), else empty.
    const std::string& failure() const { return m_failure; }
    const std::string& path() const { return m_path; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool writeBuffered();
    void unmapWritten();
    void fail(int error);

    std::string m_path;
    std::string m_temporaryPath;
    std::string m_buffer;
    std::string m_failure;
    int m_fd = -1;
    void* m_mapped = nullptr;
    std::size_t m_mappedSize = 0;
    std::string m_readBack; // what written() gives where the file cannot be mapped
};

} // namespace cardpress
