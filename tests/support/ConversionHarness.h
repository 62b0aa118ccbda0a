#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FakeDesktop.h"
#include "FakeDialogs.h"
#include "FakePrinters.h"
#include "FakeServices.h"
#include "RecordingPageLoader.h"
#include "conversion/ConversionContext.h"
#include "conversion/PlainRunView.h"
#include "platform/RegistryStore.h"
#include "platform/Services.h"
#include "platform/Settings.h"

namespace cardpress {

namespace testing_support {

// Makes the browser control from the harness's printers, registry store and dialogs, as
// cardpress::makeDocumentPageLoader does.
using LoaderFactory = std::unique_ptr<cardpress::PageLoader> (*)(cardpress::Printers&,
                                                                 cardpress::RegistryStore&,
                                                                 cardpress::Dialogs&);

// One conversion run's world for a test: a fresh folder, the registry store in it, the fake
// dialogs, printers (the PDF writer installed) and clock, a browser control (the recording
// one, or one the factory makes) and the window's controls, saving to <dir>/out.
struct ConversionHarness : FakeServices {
    explicit ConversionHarness(LoaderFactory makeLoader = nullptr);

    // Copies a fixture into <dir>/<subfolder>, under its own name or the one given.
    std::string addFixture(const std::string& fixture, const std::string& subfolder = "in",
                           const std::string& asName = "");
    // Adds the path to the file list.
    void list(const std::string& path) { view.rows.push_back(path); }

    std::string outDir;
    RecordingPageLoader recorder;
    std::unique_ptr<cardpress::PageLoader> document;
    cardpress::Services bundle;
    conversion::PlainRunView view;
    // Every share of the list the window's bar would have shown, in order.
    std::vector<double> progress;
    // Runs after each progress value, as the window's events would between two files.
    std::function<void()> onProgress;
    conversion::ConversionContext context;
};

} // namespace testing_support

} // namespace cardpress
