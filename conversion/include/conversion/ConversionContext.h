#pragma once

#include <string>
#include <vector>

#include "conversion/ConversionView.h"
#include "conversion/NumberedPath.h"

namespace cardpress {

struct Services;

namespace conversion {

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

} // namespace conversion

} // namespace cardpress
