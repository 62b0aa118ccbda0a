#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace cardpress {

// Path and file routines shared by the whole program. Paths are UTF-8 texts; the path-text
// routines take the separator as a parameter so that Windows-style paths work everywhere.
namespace files {

inline constexpr char NativeSeparator =
    static_cast<char>(std::filesystem::path::preferred_separator);

// Windows attribute bits, mapped from POSIX facts.
namespace Attribute {
inline constexpr int ReadOnly = 1;
inline constexpr int Hidden = 2;
inline constexpr int System = 4;
inline constexpr int Directory = 16;
inline constexpr int Archive = 32;
inline constexpr int ReparsePoint = 1024;
} // namespace Attribute

std::string fileNameOf(const std::string& path, char sep = NativeSeparator);
std::string folderOf(const std::string& path, char sep = NativeSeparator);
std::string withoutExtension(const std::string& name);
std::string normalizedPath(const std::string& path, char sep = NativeSeparator);
// The folder path ending in the separator, added when missing.
std::string withTrailingSeparator(const std::string& folder, char sep = NativeSeparator);

bool isFilePresent(const std::string& path);
bool folderExists(const std::string& path);
bool isExistingFile(const std::string& path);
// Attribute bits of a path (symbolic links are not followed); throws AppError when the
// path cannot be examined.
int attributesOf(const std::string& path);

// The order in which a Windows file system lists names: case-insensitive, ties by bytes.
// Linux lists them in no useful order, so listings are sorted into this one.
bool listsBefore(const std::string& a, const std::string& b);

// Calls onName with the bare name of each entry of one folder ("." and ".." left out), in the
// order the system lists them: every listing of a folder goes through here. Throws AppError (76
// path not found, 70 permission denied, ...) naming the folder, with `source` as the error's
// source, when the folder cannot be listed, after the names read before the failure.
void forEachEntry(const std::string& folder, const std::string& source,
                  const std::function<void(const std::string& name)>& onName);

// Bare names of the files in one folder matching a wildcard pattern ("*", "?",
// case-insensitive), in listing order (listsBefore), hidden files included, folders left out; empty
// when none match. Throws AppError (76 path not found, 70 permission denied) naming the folder when
// it cannot be listed.
std::vector<std::string> listFiles(const std::string& folder, const std::string& pattern,
                                   char sep = NativeSeparator);

// Creates or truncates the file and writes the content's bytes followed by CR LF.
void writeTextFile(const std::string& path, const std::string& content);
void deleteFileQuietly(const std::string& path);
void forceDeleteFile(const std::string& path);

// The user's desktop folder followed by the separator; the home folder when there is none.
std::string desktopFolder();
// The folder of the running program, where its resources (Samples, cursors, the skin) live;
// no trailing separator.
std::string programFolder();

} // namespace files

} // namespace cardpress
