#pragma once

#include <string>

#include "conversion/PagePhotoPaths.h"
#include "conversion/Steps.h"
#include "core/Contact.h"

namespace cardpress {

namespace conversion {

// The number of statements writePhotoFile runs: form the path, clear it, write the file.
inline constexpr int PhotoStatementCount = 3;

// Writes the contact's photo into the private temporary folder, named after the source file
// ("Ann Lee.jpg"; "Ann Lee (2).jpg" when the page already shows a photo of that name), and
// returns its path; returns an empty path, writing nothing, when the contact has no photo
// bytes or its kind is none of "gif", "jpg" and "png". The path joins pagePhotos. A photo the
// page already holds in a file is not written again: that file's path is returned.
std::string writePhotoFile(const Contact& contact, const std::string& sourcePath,
                           PagePhotoPaths& pagePhotos, const Steps& steps = {});

} // namespace conversion

} // namespace cardpress
