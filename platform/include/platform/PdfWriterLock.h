#pragma once

#include <string>

namespace cardpress {

// The PDF writer's orders ("OutputFile", "BypassSaveAs") and the default printer are one set
// of values shared by every process of the user: a run that changed them while another run's
// job was printing sent that job's PDF to its own path. While this lock lives no other
// process holds it: it is an exclusive lock on a file beside the registry store, which the
// system lets go of when the process ends, however it ends. Waiting for it lets the window
// handle its events. A process that holds it already (the window closing in the middle of its
// own job) has it again at once.
class PdfWriterLock {
public:
    // Waits until the lock is had. Throws AppError when the lock file cannot be opened.
    explicit PdfWriterLock(const std::string& registryFilePath);
    ~PdfWriterLock();
    PdfWriterLock(const PdfWriterLock&) = delete;
    PdfWriterLock& operator=(const PdfWriterLock&) = delete;

    // The lock file of a store: beside it, its name with ".lock" added.
    static std::string lockFilePath(const std::string& registryFilePath);
};

} // namespace cardpress
