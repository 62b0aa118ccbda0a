#include "platform/PdfWriterLock.h"

#include "core/AppError.h"
#include "platform/EventPump.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace cardpress {

namespace {

AppError lockError(const std::string& lockPath, const std::string& reason) {
    return AppError(ErrorNumber::PathFileAccessError,
                    "Cannot use the lock file " + lockPath + " of the registry store: " + reason,
                    "RegistryStore");
}

int openLockFile(const std::string& lockPath) {
    // The store's folder is made by its first write; the lock comes before that write.
    QDir().mkpath(QFileInfo(QString::fromStdString(lockPath)).absolutePath());
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        throw lockError(lockPath, std::strerror(errno));
    return fd;
}

// The descriptor holding the lock, and how many holders of this process share it.
int g_heldFd = -1;
int g_holders = 0;

} // namespace

PdfWriterLock::PdfWriterLock(const std::string& registryFilePath) {
    if (g_holders > 0) {
        ++g_holders;
        return;
    }
    const std::string lockPath = lockFilePath(registryFilePath);
    const int fd = openLockFile(lockPath);
    // Not a blocking wait: the window stays responsive while another run prints.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            const int error = errno;
            ::close(fd);
            throw lockError(lockPath, std::strerror(error));
        }
        pumpEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    g_heldFd = fd;
    g_holders = 1;
}

PdfWriterLock::~PdfWriterLock() {
    if (--g_holders > 0)
        return;
    // Closing the descriptor lets go of the lock.
    ::close(g_heldFd);
    g_heldFd = -1;
}

std::string PdfWriterLock::lockFilePath(const std::string& registryFilePath) {
    return registryFilePath + ".lock";
}

} // namespace cardpress
