#include "platform/FolderScan.h"

#include "core/AppError.h"
#include "core/Utf8.h"
#include "platform/ErrorReport.h"
#include "platform/EventPump.h"
#include "platform/FileErrors.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <sys/stat.h>
#include <utility>

namespace cardpress {

namespace FolderScan {

namespace {

// Windows cannot name a path of this many characters; the collector keeps to that limit.
constexpr std::size_t MaxPathLength = 260;
constexpr int HiddenSystemFolder =
    files::Attribute::Hidden | files::Attribute::System | files::Attribute::Directory;
constexpr int HiddenSystemLink = HiddenSystemFolder | files::Attribute::ReparsePoint;
constexpr int WritableHiddenFile = files::Attribute::Hidden | files::Attribute::Archive;
// Rows added between two rounds of window events while a long folder is added.
constexpr int RowsPerPump = 200;

// Numbered steps of the collector, for its error reports.
constexpr int StepTestQueuedFolder = 108;
constexpr int StepTestFoundFolder = 116;

// The source the folder scan's error reports and listing faults name.
constexpr const char* ListingSource = "AddFolder.GetSubDirectories2016";

cardpress::TrapSite collectorSite() {
    return {ListingSource, cardpress::ReportForm::Long, "in OrvikTitle2021/08/31.", std::nullopt};
}

bool endsWithSeparator(const std::string& folder) {
    return !folder.empty() && folder.back() == files::NativeSeparator;
}

bool isDriveRoot(const std::string& folder) {
    const bool posixRoot = folder == std::string(1, files::NativeSeparator);
    const bool windowsRoot = folder.size() == 3 && folder[1] == ':' &&
                             folder[2] == files::NativeSeparator &&
                             std::isalpha(static_cast<unsigned char>(folder[0]));
    return posixRoot || windowsRoot;
}

// Hidden + system folders (and links carrying those bits) are the system's own.
bool isHiddenSystemFolder(const std::string& folder) {
    // Without the trailing separator the folder's own attributes are read, not its target's.
    std::string path = folder;
    while (path.size() > 1 && endsWithSeparator(path))
        path.pop_back();
    const int attributes = files::attributesOf(path);
    return attributes == HiddenSystemFolder || attributes == HiddenSystemLink;
}

bool isSearchable(const std::string& folder, cardpress::Trap& trap, int label) {
    bool excluded = false;
    // A folder whose attributes cannot be read is reported and still counts as searchable:
    // only a folder known to be hidden + system is left out.
    trap.step(label, [&] { excluded = !isDriveRoot(folder) && isHiddenSystemFolder(folder); });
    return !excluded;
}

bool isTakeableName(const std::string& name) {
    return utf8::characterCount(name) < MaxPathLength && !hasUnusableCharacters(name) &&
           name.find('?') == std::string::npos && name != "." && name != "..";
}

bool dropsFolderFromScan(const AppError& error) {
    return error.number() == ErrorNumber::PermissionDenied ||
           error.number() == ErrorNumber::PathNotFound;
}

// Lists one folder's sub-folders into found; false when the folder is to leave the scan.
bool listInto(const std::string& folder, FolderQueue& found,
              const SubFolderLister& listSubFolders) {
    try {
        listSubFolders(folder, [&](const std::string& name) {
            cardpress::pumpEvents();
            if (isTakeableName(name))
                found.push_back(folder + name + files::NativeSeparator);
        });
    } catch (const AppError& error) {
        return !dropsFolderFromScan(error);
    } catch (const std::exception&) {
        // Any other failure of the listing leaves the folder in the scan.
    }
    return true;
}

void dropFirstEqual(FolderQueue& queue, const std::string& folder) {
    const auto it = std::find(queue.begin(), queue.end(), folder);
    if (it != queue.end())
        queue.erase(it);
}

// Searches each queued folder for sub-folders; folders that cannot be listed leave the queue.
FolderQueue searchLevel(FolderQueue& queue, cardpress::Trap& trap,
                        const SubFolderLister& listSubFolders) {
    FolderQueue found;
    std::size_t i = 0;
    while (i < queue.size()) {
        const std::string folder = queue[i];
        if (utf8::characterCount(folder) >= MaxPathLength) {
            ++i;
            continue;
        }
        cardpress::pumpEvents();
        if (!isSearchable(folder, trap, StepTestQueuedFolder) ||
            listInto(folder, found, listSubFolders))
            ++i;
        else
            dropFirstEqual(queue, folder); // the entry at i is now the next folder
    }
    return found;
}

// A link to a folder is a link, not a folder: following one could lead back up the tree.
bool isFolderNotLink(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

void listSubFoldersOnDisk(const std::string& folder,
                          const std::function<void(const std::string& name)>& onName) {
    std::vector<std::string> names;
    std::optional<AppError> failure;
    try {
        files::forEachEntry(folder, ListingSource, [&](const std::string& name) {
            if (isFolderNotLink(folder + name))
                names.push_back(name);
        });
    } catch (const AppError& error) {
        failure = error;
    }
    std::sort(names.begin(), names.end(), files::listsBefore);
    // Names read before a failure still count, as the listing had delivered them.
    for (const std::string& name : names)
        onName(name);
    if (failure)
        throw *failure;
}

bool hasUnusableCharacters(const std::string& name) {
    for (std::size_t at = 0; at < name.size();) {
        const utf8::Character character = utf8::next(name, at);
        const char32_t code = character.code;
        if (!character.wellFormed || code < 32 || (code >= 127 && code <= 159) || code == '?')
            return true;
        at += character.length;
    }
    return false;
}

void queueSubfolders(FolderQueue& queue, bool recurse, cardpress::Dialogs& dialogs,
                     const SubFolderLister& listSubFolders) {
    cardpress::Trap trap(dialogs, collectorSite());
    // One level at a time: each level's folders are searched before the next level is.
    std::vector<FolderQueue> levels;
    FolderQueue found = searchLevel(queue, trap, listSubFolders);
    while (recurse && !found.empty()) {
        FolderQueue deeper = searchLevel(found, trap, listSubFolders);
        levels.push_back(std::move(found));
        found = std::move(deeper);
    }
    levels.push_back(std::move(found));
    for (const FolderQueue& level : levels) {
        for (const std::string& folder : level) {
            cardpress::pumpEvents();
            if (isSearchable(folder, trap, StepTestFoundFolder))
                queue.push_back(folder);
        }
    }
}

std::string patternForExtension(const std::string& extension) {
    const std::string pattern = "*." + extension;
    // "*.*" means every file, also one without a dot in its name.
    return pattern == "*.*" ? "*" : pattern;
}

namespace {

bool isAddableFile(const std::string& path) {
    return files::isExistingFile(path) && files::attributesOf(path) != WritableHiddenFile;
}

} // namespace

void addFilesOfQueue(const FolderQueue& queue, const std::string& pattern, const RowSink& appendRow,
                     const FailureSink& onFailure) {
    int rowsSincePump = 0;
    for (const std::string& folder : queue) {
        cardpress::pumpEvents();
        std::vector<std::string> names;
        try {
            names = files::listFiles(folder, pattern);
        } catch (...) {
            onFailure(std::current_exception());
            continue;
        }
        for (const std::string& name : names) {
            if (name.empty() || name.front() == '~')
                continue;
            try {
                const std::string path =
                    files::normalizedPath(files::withTrailingSeparator(folder) + name);
                if (!isAddableFile(path))
                    continue;
                appendRow(path);
            } catch (...) {
                onFailure(std::current_exception());
            }
            if (++rowsSincePump >= RowsPerPump) {
                rowsSincePump = 0;
                cardpress::pumpEvents();
            }
        }
    }
}

void addFolderTree(const std::string& folder, const std::string& pattern,
                   cardpress::Dialogs& dialogs, const RowSink& appendRow,
                   const FailureSink& onFailure) {
    FolderQueue queue{files::withTrailingSeparator(folder)};
    queueSubfolders(queue, true, dialogs);
    addFilesOfQueue(queue, pattern, appendRow, onFailure);
}

} // namespace FolderScan

} // namespace cardpress
