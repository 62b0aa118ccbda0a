#include "platform/Desktop.h"
#include "platform/Printers.h"
#include "platform/RegistryStore.h"
#include "platform/Settings.h"
#include "ui/Form1.h"
#include "ui/QtDialogs.h"
#include "ui/Services.h"

#include <QApplication>
#include <memory>

namespace {

// The real implementations of the platform services, chosen here and nowhere else.
struct RealServices {
    QtDialogs dialogs;
    std::unique_ptr<cardpress::Settings> settings = cardpress::makeUserSettings();
    cardpress::RegistryStore registry;
    std::unique_ptr<cardpress::Printers> printers = cardpress::makeSystemPrinters(registry);
    cardpress::QtShell shell;
    cardpress::QtCursorPosition cursorPosition;
    cardpress::SystemClock clock;

    Services services() {
        return Services{.dialogs = dialogs,
                        .settings = *settings,
                        .printers = *printers,
                        .registry = registry,
                        .shell = shell,
                        .cursorPosition = cursorPosition,
                        .clock = clock,
                        // Test runs of the program never open the home page.
                        .homePageAllowed = !qEnvironmentVariableIsSet("CARDPRESS_TESTING"),
                        .makePageLoader = {}};
    }
};

int runWindow(RealServices& real) {
    Form1 window(real.services());
    real.dialogs.setOwner(&window);
    window.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    RealServices real;
    return runWindow(real);
}
