/*
 * Builds paths inside the run's temporary folder, joining them with a slash.
 */
#include "RunTempPath.h"

#include "platform/TempFolder.h"

namespace cardpress {

namespace testing_support {

std::string privatePath(const std::string& name) {
    return cardpress::runTempFolder() + "/" + name;
}

} // namespace testing_support

} // namespace cardpress
