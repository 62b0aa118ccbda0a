/*
 * Shortens the product title into the title that message boxes show, and passes it to the dialogs.
 */
#include "ui/Startup.h"

#include "platform/Dialogs.h"

namespace cardpress {

namespace Startup {

namespace {
constexpr std::size_t LongestTitle = 40;
}

std::string appTitleFrom(const std::string& productTitle) {
    std::string title = productTitle;
    bool removedOnce = false;
    // The first pass always runs, so "A B C" becomes "A B". Later passes run only while the title
    // is longer than 40 characters.
    while (!removedOnce || title.size() > LongestTitle) {
        const std::size_t lastBlank = title.rfind(' ');
        if (lastBlank == std::string::npos)
            break;
        title.erase(lastBlank);
        removedOnce = true;
    }
    return title;
}

void setAppTitle(cardpress::Dialogs& dialogs, const std::string& productTitle) {
    dialogs.setAppTitle(appTitleFrom(productTitle));
}

} // namespace Startup

} // namespace cardpress
