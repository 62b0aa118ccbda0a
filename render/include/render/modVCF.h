#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/clsVCF.h"
#include "render/ConversionView.h"

namespace cardpress {
class Clock;
class Dialogs;
class Printers;
class RegistryStore;
} // namespace cardpress

namespace modVCF {

struct FieldFilter {
    bool emails = false;
    bool phones = false;
    bool names = false;
    bool addresses = false;
    bool active = false;
};

// Everything one conversion run needs besides the window: the platform services and what
// the run has produced so far.
struct ConversionContext {
    ConversionView& view;
    cardpress::Dialogs& dialogs;
    cardpress::Printers& printers;
    cardpress::RegistryStore& registry;
    cardpress::Clock& clock;
    // PDF paths written in this run, in order; a later contact of the same name gets a
    // numbered path instead of overwriting an earlier one.
    std::vector<std::string> producedPdfs;
    // How long the wait for a PDF lasts before the user is told it was not created.
    double pdfWaitLimitSeconds = 30.0;
};

FieldFilter ReadFieldFilter(const ConversionView& view);
std::string JoinListValues(const std::vector<std::string>& values);
std::string RenderContactBlock(const clsVCF& contact, const FieldFilter& filter,
                               const std::string& photoPath);

void ConvertVCFFileToPDF(ConversionContext& context, const std::string& sourcePath);
void ConvertVCFToOnePDF(ConversionContext& context, const std::string& sourcePath);
void ConvertVCFToTable(ConversionContext& context, const std::string& sourcePath);

void PrintHtmlToPdf(ConversionContext& context, const std::string& page,
                    const std::string& htmlPath, const std::string& pdfPath);
void DoItByFile(ConversionContext& context, const std::string& htmlPath);
void WaitSeconds(const cardpress::Clock& clock, double seconds);

} // namespace modVCF
