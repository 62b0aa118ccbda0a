#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "conversion/ConversionContext.h"
#include "conversion/ConversionView.h"
#include "core/Contact.h"

namespace cardpress {

namespace conversion {

// The file name of a contact's outputs without extension: its display name made fit for a file
// name (keepFileNameCharacters) and cut at a character boundary so that, with a " (n)" suffix
// and ".html" or ".pdf", it fits the file system's 255 bytes. A contact without a name takes
// the base name of its vCard file, and a file without a usable name gives "Contact".
std::string contactBaseName(const Contact& contact);

// The longest base name contactBaseName gives, in bytes.
inline constexpr std::size_t MaxBaseNameBytes =
    255 - (sizeof " (99999)" - 1) - (sizeof ".html" - 1);

// The folder the outputs go to: the typed folder with "Save results to this folder:", the
// source file's folder with "Save results in folder of original file", else none.
std::string destinationFolder(const ConversionView& view, const std::string& sourcePath);

// The source whose folder receives a page of all listed files: the path passed in, or, when
// the run passes none, the first listed file.
std::string manyToOneSource(const ConversionView& view, const std::string& sourcePath);

// folder + separator + name, with doubled separators collapsed.
std::string pathInFolder(const std::string& folder, const std::string& fileName);

// Where the page printed to a PDF is written: the run's folder in the private temporary
// folder, so no file of the user's, nor another run's page, is replaced or deleted on the way.
std::string intermediatePagePath(const std::string& fileName);

// The PDF path to write in this run: the path itself, or its first numbered form that an
// earlier contact of the run did not produce and that holds no file a conversion may not
// replace (mayReplaceWithPdf); a file kept that way is told to the view in one line. The
// result joins the context's producedPdfs.
std::string claimPdfPath(ConversionContext& context, const std::string& pdfPath);

} // namespace conversion

} // namespace cardpress
