#pragma once

#include <set>
#include <string>
#include <vector>

#include "conversion/ConversionView.h"
#include "conversion/NumberedPath.h"
#include "conversion/Steps.h"
#include "core/Contact.h"

namespace cardpress {

class Clock;
struct Services;

namespace conversion {

struct FieldFilter {
    bool emails = false;
    bool phones = false;
    bool names = false;
    bool addresses = false;
    bool active = false;
};

// Everything one conversion run needs besides the window: the services and what the run has
// produced so far.
struct ConversionContext {
    ConversionView& view;
    cardpress::Services& services;
    // PDF paths written in this run, in order.
    std::vector<std::string> producedPdfs = {};
    // The same paths, looked up: a later contact of the same name gets a numbered path instead
    // of overwriting an earlier one.
    PathClaims claimedPdfs = PathClaims();
    // Set once the registry store refused the printer's orders: that is said once per run, and
    // nothing is printed without them.
    bool handOffRefused = false;
    // The last line told aside, which the window's progress text keeps when the run ends.
    std::string lastAside = {};
    // How long the wait for a PDF lasts before the user is told it was not created.
    double pdfWaitLimitSeconds = 30.0;
    // How many event passes the browser control gets to finish loading a page before it is
    // printed as it stands.
    long readyStatePassLimit = 10'000'000;
};

FieldFilter readFieldFilter(const ConversionView& view);
std::string joinListValues(const std::vector<std::string>& values);
std::string contactBlock(const Contact& contact, const FieldFilter& filter,
                         const std::string& photoPath);
// The same block with every line a statement of the calling routine: a line whose value
// cannot be read is reported and left out.
std::string contactBlock(const Contact& contact, const FieldFilter& filter,
                         const std::string& photoPath, const Steps& steps);

void convertEachContact(ConversionContext& context, const std::string& sourcePath);
void convertToList(ConversionContext& context, const std::string& sourcePath);
void convertToTable(ConversionContext& context, const std::string& sourcePath);

// Untrapped: the first failing statement's error passes to the caller.
void printPageToPdf(ConversionContext& context, std::string page, const std::string& htmlPath,
                    const std::string& pdfPath);
// Runs the hand-off as statements of the calling routine's trap. The page's text is let go
// once it is written, before the page is printed: a page of every contact is large.
void printPageToPdf(ConversionContext& context, const Steps& steps, std::string page,
                    const std::string& htmlPath, const std::string& pdfPath);
void convertListedFiles(ConversionContext& context, const std::string& htmlPath);
void waitSeconds(const cardpress::Clock& clock, double seconds);

} // namespace conversion

} // namespace cardpress
