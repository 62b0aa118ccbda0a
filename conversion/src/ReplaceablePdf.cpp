#include "conversion/ReplaceablePdf.h"

#include "core/Version.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <exception>
#include <filesystem>
#include <string>

namespace cardpress {

namespace conversion {

namespace {

namespace fs = std::filesystem;

// The PDF's document information names the program as its creator ("cardpress 1.0"), in
// whatever form its writer stored it and wherever in the file: read through libqpdf. A file
// that does not read as a PDF is not the program's.
bool namesCardpressAsCreator(const std::string& path) {
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.setAttemptRecovery(false);
        pdf.processFile(path.c_str());
        QPDFObjectHandle info = pdf.getTrailer().getKey("/Info");
        if (!info.isDictionary())
            return false;
        QPDFObjectHandle creator = info.getKey("/Creator");
        return creator.isString() &&
               creator.getUTF8Value().rfind(std::string(ProgramName) + ' ', 0) == 0;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

bool mayReplaceWithPdf(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (status.type() == fs::file_type::not_found)
        return true;
    // A link is the user's: the writer's rename would replace it with a file.
    if (error || status.type() != fs::file_type::regular)
        return false;
    // Read-only is the owner's write permission, as the user sets it (the superuser's access
    // ignores it).
    if ((status.permissions() & fs::perms::owner_write) == fs::perms::none)
        return false;
    return namesCardpressAsCreator(path);
}

} // namespace conversion

} // namespace cardpress
