#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/Files.h"

namespace cardpress {

class Dialogs;

// Collecting a folder tree and the files in it, for the folder button and for dropped folders.
namespace FolderScan {

// Folder paths, each ending in the separator, in the order they are searched for files.
using FolderQueue = std::vector<std::string>;

// Calls onName with the name of each immediate sub-folder of a folder, in listing order.
// Throws AppError 70 (permission denied) or 76 (path not found) when the folder cannot be
// listed, other numbers for other failures.
using SubFolderLister = std::function<void(
    const std::string& folder, const std::function<void(const std::string& name)>& onName)>;

// The real sub-folders on disk, sorted by name as a Windows file system lists them. Symbolic
// links are not sub-folders: following one could lead back up the tree and never end.
void listSubFoldersOnDisk(const std::string& folder,
                          const std::function<void(const std::string& name)>& onName);

// True when a name holds a control character (below 32 or from 127 to 159), a "?", or bytes
// that are not UTF-8: such a folder could not be named in a row the program can read back.
bool hasUnusableCharacters(const std::string& name);

// Appends the sub-folders of the queued folders to the queue, level by level (breadth first),
// leaving out folders that are hidden + system, folders with unusable names and folders
// whose sub-folders cannot be listed. Pumps window events as it goes. Reports its own errors.
void queueSubfolders(FolderQueue& queue, bool recurse, cardpress::Dialogs& dialogs,
                     const SubFolderLister& listSubFolders = listSubFoldersOnDisk);

// The wildcard for the files of one extension as the user typed it; "*" selects every file.
std::string patternForExtension(const std::string& extension);

using RowSink = std::function<void(const std::string& path)>;
// Called inside the failure's handler with the error, so the caller reports it its own way.
using FailureSink = std::function<void(std::exception_ptr error)>;

// Appends, folder by folder in queue order, the files of each queued folder that match the
// pattern, leaving out names beginning with "~" and hidden files that are writable (exactly
// hidden + archive). A folder or file that fails goes to onFailure and the scan goes on.
void addFilesOfQueue(const FolderQueue& queue, const std::string& pattern, const RowSink& appendRow,
                     const FailureSink& onFailure);

// One folder and its whole tree: collect the tree, then add the matching files.
void addFolderTree(const std::string& folder, const std::string& pattern,
                   cardpress::Dialogs& dialogs, const RowSink& appendRow,
                   const FailureSink& onFailure);

} // namespace FolderScan

} // namespace cardpress
