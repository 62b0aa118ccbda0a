/*
 * Builds the harness's members in dependency order and wires the view's progress callback;
 * addFixture copies fixtures into the harness folder.
 */
#include "ConversionHarness.h"

#include <filesystem>

#include "Sandbox.h"
#include "conversion/ListProgress.h"

namespace cardpress {

namespace fs = std::filesystem;

namespace testing_support {

// Members initialise in header order, so document exists before bundle picks it over recorder, and
// view and bundle exist before context binds them; reordering the fields breaks this.
ConversionHarness::ConversionHarness(LoaderFactory makeLoader)
    : FakeServices(makeTempDir("convert")), outDir(dir + "/out"), recorder(registry, printers),
      document(makeLoader ? makeLoader(printers, registry, dialogs) : nullptr),
      bundle(servicesWith(document ? *document : static_cast<cardpress::PageLoader&>(recorder))),
      context{.view = view, .services = bundle} {
    fs::create_directories(outDir);
    view.chooseFolder(outDir);
    view.onFileProgress = [this](int row, int rowCount) {
        progress.push_back(conversion::progressPercent(row, rowCount));
        if (onProgress)
            onProgress();
    };
}

std::string ConversionHarness::addFixture(const std::string& fixture, const std::string& subfolder,
                                          const std::string& asName) {
    const fs::path folder = fs::path(dir) / subfolder;
    fs::create_directories(folder);
    // An empty asName keeps the fixture's name; overwriting lets a test copy one fixture twice.
    const fs::path target = folder / (asName.empty() ? fixture : asName);
    fs::copy_file(fixturePath(fixture), target, fs::copy_options::overwrite_existing);
    return target.string();
}

} // namespace testing_support

} // namespace cardpress
