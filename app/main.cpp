#include "core/AppError.h"
#include "platform/Desktop.h"
#include "platform/Printers.h"
#include "platform/RegistryStore.h"
#include "platform/Settings.h"
#include "ui/BatchConvert.h"
#include "ui/CommandLine.h"
#include "ui/Form1.h"
#include "ui/GivenPaths.h"
#include "ui/QtDialogs.h"
#include "ui/Services.h"

#include <QApplication>
#include <QStringList>
#include <cstdlib>
#include <iostream>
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

int runWindow(RealServices& real, const std::vector<std::string>& paths) {
    Form1 window(real.services());
    real.dialogs.setOwner(&window);
    window.show();
    listGivenPaths(window, real.dialogs, paths);
    return QApplication::exec();
}

// A conversion without a window reads and writes no setting of the window: it has no
// settings store at all.
int runBatch(const BatchConvert::Request& request) {
    cardpress::RegistryStore registry;
    const std::unique_ptr<cardpress::Printers> printers = cardpress::makeSystemPrinters(registry);
    cardpress::SystemClock clock;
    return BatchConvert::run(request, {*printers, registry, clock},
                             {std::cout, std::cerr, BatchConvert::standardErrorIsTerminal()});
}

std::vector<std::string> argumentsAfterProgramName() {
    const QStringList all = QCoreApplication::arguments();
    std::vector<std::string> arguments;
    for (qsizetype i = 1; i < all.size(); ++i)
        arguments.push_back(all[i].toStdString());
    return arguments;
}

} // namespace

int main(int argc, char* argv[]) {
    CommandLine::preferOffscreenWithoutWindow(argc, argv);
    QApplication app(argc, argv);
    CommandLine::Arguments arguments;
    try {
        arguments = CommandLine::parse(argumentsAfterProgramName());
    } catch (const AppError& wrong) {
        CommandLine::printWrongArguments(std::cerr, wrong.description());
        return BatchConvert::WrongArguments;
    }
    switch (arguments.action) {
    case CommandLine::Action::ShowHelp:
        std::cout << CommandLine::usageText();
        return EXIT_SUCCESS;
    case CommandLine::Action::Convert:
        return runBatch(arguments.request);
    case CommandLine::Action::OpenWindow:
        break;
    }
    RealServices real;
    return runWindow(real, arguments.request.paths);
}
