#include "Console.h"
#include "QtMessages.h"
#include "RealServices.h"
#include "RuntimeFolder.h"
#include "app/BatchConvert.h"
#include "app/CommandLine.h"
#include "app/StreamDialogs.h"
#include "core/AppError.h"
#include "core/Version.h"
#include "platform/HeapTuning.h"
#include "platform/Settings.h"
#include "platform/StopSignals.h"
#include "ui/GivenPaths.h"
#include "ui/MainWindow.h"
#include "ui/QtDialogs.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStringList>
#include <cstdlib>
#include <iostream>
#include <memory>

namespace cardpress {

namespace {

// A signal ends the window as closing it does: a run stops after its file, the user's
// printer comes back, and the program ends with the signal's status.
int runWindow(const std::vector<std::string>& paths) {
    QtDialogs dialogs;
    RealServices real(dialogs, cardpress::makeUserSettings());
    // Test runs of the program never open the home page.
    const bool homePageAllowed = !qEnvironmentVariableIsSet("CARDPRESS_TESTING");
    MainWindow window(real.services(), homePageAllowed);
    const StopSignals stopSignals([&window](int) { window.close(); });
    dialogs.setOwner(&window);
    window.show();
    listGivenPaths(window, dialogs, paths);
    // Closed while the given folders were scanned, by the user or a signal: the event loop
    // would wait for a window that is gone.
    const int status = window.isVisible() ? QApplication::exec() : EXIT_SUCCESS;
    const int signal = stopSignals.caught();
    return signal ? exitStatusForSignal(signal) : status;
}

// A conversion without a window reads and writes no setting of the window: its settings
// store lives in memory only, and its paper goes to the PDF writer, not into the registry.
int runBatch(const BatchConvert::Request& request) {
    const StopSignals stopSignals;
    StreamDialogs dialogs = BatchConvert::makeDialogs(std::cerr, request.quiet);
    RealServices real(dialogs, std::make_unique<cardpress::MemorySettings>(), request.paper);
    std::ostream* progress = Console::standardErrorIsTerminal() ? &std::cerr : nullptr;
    return BatchConvert::run(request, real.services(), dialogs, {std::cout, progress},
                             [&stopSignals] { return stopSignals.caught(); });
}

std::vector<std::string> argumentsAfterProgramName() {
    const QStringList all = QCoreApplication::arguments();
    std::vector<std::string> arguments;
    for (qsizetype i = 1; i < all.size(); ++i)
        arguments.push_back(all[i].toStdString());
    return arguments;
}

} // namespace

} // namespace cardpress

int main(int argc, char* argv[]) {
    using namespace cardpress;
    try {
        recordStopSignalsFromStart();
    } catch (const AppError& failure) {
        std::cerr << ProgramName << ": " << failure.description() << '\n';
        return BatchConvert::SomethingReported;
    }
    tuneHeapForLargeDocuments();
    QtMessages::route();
    provideRuntimeFolder();
    CommandLine::preferOffscreenWithoutWindow(argc, argv);
    QApplication app(argc, argv);
    // The desktop entry's name (packaging/), so the desktop shows the window with its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.cardpress.Cardpress"));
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
    case CommandLine::Action::ShowVersion:
        std::cout << ProgramNameAndVersion << '\n';
        return EXIT_SUCCESS;
    case CommandLine::Action::Convert:
    case CommandLine::Action::OpenWindow:
        break;
    }
    try {
        return arguments.action == CommandLine::Action::Convert
                   ? runBatch(arguments.request)
                   : runWindow(arguments.request.paths);
    } catch (const AppError& failure) {
        // Only what fails before anything is shown reaches here, such as the signal watch.
        std::cerr << ProgramName << ": " << failure.description() << '\n';
        return BatchConvert::SomethingReported;
    }
}
