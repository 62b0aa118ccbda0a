/*
 * Turns the program's arguments into an Arguments value in one pass of a small parser, and prints
 * usage and refusals. A help or version option before "--" wins outright. Otherwise each argument
 * is a path, "--convert", a value option (inline after '=' or as the next argument) or a switch.
 * Every refusal throws AppError with WrongArgumentError. preferOffscreenWithoutWindow must run
 * before the QApplication exists and reuses the same option names and parse to decide whether Qt
 * draws offscreen.
 */
#include "app/CommandLine.h"

#include "Console.h"

#include "core/AppError.h"
#include "core/Version.h"

#include <QDir>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <ostream>
#include <sstream>
#include <string_view>
#include <vector>

namespace cardpress {

namespace CommandLine {

namespace {

// After "--" every argument is a path, and the help, version and offscreen scans stop looking
// there too.
constexpr std::string_view EndOfOptions = "--";
constexpr std::string_view ConvertOption = "--convert";
constexpr std::string_view ModeOption = "--mode";
constexpr std::string_view OnlyOption = "--only";
constexpr std::string_view OutOption = "--out";
constexpr std::string_view PaperOption = "--paper";
constexpr std::string_view OpenOption = "--open";
constexpr std::string_view QuietOption = "--quiet";
constexpr std::string_view VersionOption = "--version";
constexpr std::array<std::string_view, 2> HelpOptions = {"--help", "-h"};
constexpr std::array<std::string_view, 4> ValueOptions = {ModeOption, OnlyOption, OutOption,
                                                          PaperOption};
// Options of --convert that take no value.
constexpr std::array<std::string_view, 2> SwitchOptions = {OpenOption, QuietOption};

// main turns this exception into the problem line, the usage text and exit status 2.
[[noreturn]] void refuse(const std::string& problem) {
    throw AppError(WrongArgumentError, problem, "CommandLine.parse");
}

template <std::size_t N>
bool isOneOf(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool isHelp(std::string_view argument) {
    return isOneOf(HelpOptions, argument);
}

bool isVersion(std::string_view argument) {
    return argument == VersionOption;
}

bool isValueOption(std::string_view name) {
    return isOneOf(ValueOptions, name);
}

// "--mode=table" and "--mode" followed by "table" name the same option.
std::string_view optionName(std::string_view argument) {
    // Without '=' find gives npos and substr keeps the whole argument, so "--mode=table" and
    // "--mode" both give "--mode".
    return argument.substr(0, argument.find('='));
}

bool namesProgramOption(std::string_view argument) {
    const std::string_view name = optionName(argument);
    // Help and version are matched on the whole argument, so "--help=x" names no program option.
    return isHelp(argument) || isVersion(argument) || name == ConvertOption ||
           isValueOption(name) || isOneOf(SwitchOptions, name);
}

// A file or folder as the list holds it: a full path, as a drop gives it.
std::string fullPath(const std::string& given) {
    // A relative path is resolved against the current folder and cleaned: "a/../b" taken in /tmp
    // becomes /tmp/b, with native separators.
    const QString absolute = QDir::current().absoluteFilePath(QString::fromStdString(given));
    return QDir::toNativeSeparators(QDir::cleanPath(absolute)).toStdString();
}

conversion::ConversionMode modeNamed(const std::string& value) {
    if (value == "one")
        return conversion::ConversionMode::EachContact;
    if (value == "many")
        return conversion::ConversionMode::List;
    if (value == "table")
        return conversion::ConversionMode::Table;
    refuse("unknown mode \"" + value + "\" (one, many or table)");
}

BatchConvert::FieldChoice fieldsNamed(const std::string& list) {
    BatchConvert::FieldChoice choice;
    std::istringstream names(list);
    std::string name;
    // "names,,emails" yields an empty name and is refused as an unknown field; getline drops a
    // trailing empty piece, which the check below catches.
    while (std::getline(names, name, ',')) {
        if (name == "names")
            choice.names = true;
        else if (name == "addresses")
            choice.addresses = true;
        else if (name == "phones")
            choice.phones = true;
        else if (name == "emails")
            choice.emails = true;
        else
            refuse("unknown field \"" + name + "\" in --only (names, addresses, phones, emails)");
    }
    // An empty list skips the loop entirely, so it is refused here as well.
    if (list.empty() || list.back() == ',')
        refuse("--only needs a comma-separated list of names, addresses, phones, emails");
    return choice;
}

Paper paperNamed(const std::string& value) {
    // Matching ignores case, so "A4" and "Letter" are accepted.
    const QString name = QString::fromStdString(value).toLower();
    if (name == u"a4")
        return Paper::A4;
    if (name == u"letter")
        return Paper::Letter;
    refuse("unknown paper \"" + value + "\" (a4 or letter)");
}

// Reads the options one by one; whatever is not an option is a path.
class Parser {
public:
    explicit Parser(const std::vector<std::string>& arguments) : m_arguments(arguments) {}

    Arguments parse() {
        // Help is checked before version, so help wins when both are given, even alongside options
        // that would be refused.
        if (std::any_of(m_arguments.begin(), endOfOptions(), isHelp))
            return Arguments{.action = Action::ShowHelp, .request = {}};
        if (std::any_of(m_arguments.begin(), endOfOptions(), isVersion))
            return Arguments{.action = Action::ShowVersion, .request = {}};
        // valueOf can advance m_next as well, when an option's value is the next argument.
        while (m_next < m_arguments.size())
            take(m_arguments[m_next++]);
        return finish();
    }

private:
    std::vector<std::string>::const_iterator endOfOptions() const {
        return std::find(m_arguments.begin(), m_arguments.end(), EndOfOptions);
    }

    void take(const std::string& argument) {
        // A lone "-" is a path, and after "--" a second "--" is a path too, since this branch
        // comes first.
        if (m_pathsOnly || argument == "-" || !argument.starts_with('-'))
            m_paths.push_back(argument);
        else if (argument == EndOfOptions)
            m_pathsOnly = true;
        else if (argument == ConvertOption)
            m_convert = true;
        else if (isValueOption(optionName(argument)))
            takeValue(std::string(optionName(argument)), valueOf(argument));
        else if (isOneOf(SwitchOptions, optionName(argument)))
            takeSwitch(argument);
        else
            refuse("unknown option " + argument);
    }

    void takeSwitch(const std::string& argument) {
        const std::string name(optionName(argument));
        // "--open=yes" is refused because a switch takes no value.
        if (name != argument)
            refuse(name + " takes no value");
        // Switches are recorded so finish can name them without --convert; repeating a switch is
        // not refused.
        m_given.push_back(name);
        if (name == OpenOption)
            m_request.openPdfs = true;
        else
            m_request.quiet = true;
    }

    std::string valueOf(const std::string& argument) {
        const std::size_t equals = argument.find('=');
        if (equals != std::string::npos)
            return argument.substr(equals + 1);
        // An argument starting with "--" is not taken as a value, so "--out --quiet" is refused,
        // while "-x" would be taken as a value.
        if (m_next >= m_arguments.size() || m_arguments[m_next].starts_with("--"))
            refuse(argument + " needs a value");
        return m_arguments[m_next++];
    }

    void takeValue(const std::string& name, const std::string& value) {
        // A value option given twice is refused, in either form.
        if (std::find(m_given.begin(), m_given.end(), name) != m_given.end())
            refuse(name + " is given more than once");
        m_given.push_back(name);
        if (name == ModeOption)
            m_request.mode = modeNamed(value);
        else if (name == OnlyOption)
            m_request.only = fieldsNamed(value);
        else if (name == PaperOption)
            m_request.paper = paperNamed(value);
        else if (value.empty())
            refuse("--out needs a folder");
        else
            m_request.outFolder = fullPath(value);
    }

    Arguments finish() {
        // The first option given is named, e.g. "--quiet a" without --convert gives "--quiet is an
        // option of --convert".
        if (!m_convert && !m_given.empty())
            refuse(m_given.front() + " is an option of --convert");
        if (m_convert && m_paths.empty())
            refuse("--convert needs at least one file or folder");
        // Paths become full paths only after every option has been accepted.
        for (const std::string& path : m_paths)
            m_request.paths.push_back(fullPath(path));
        return Arguments{.action = m_convert ? Action::Convert : Action::OpenWindow,
                         .request = m_request};
    }

    // Held by reference, so the parser must not outlive the vector it was given.
    const std::vector<std::string>& m_arguments;
    std::size_t m_next = 0;
    bool m_pathsOnly = false;
    bool m_convert = false;
    std::vector<std::string> m_given;
    std::vector<std::string> m_paths;
    BatchConvert::Request m_request;
};

} // namespace

Arguments parse(const std::vector<std::string>& arguments) {
    return Parser(arguments).parse();
}

namespace {

// Runs the full parse only to learn whether it throws; the result is discarded.
bool understood(const std::vector<std::string>& arguments) {
    try {
        parse(arguments);
        return true;
    } catch (const AppError&) {
        return false;
    }
}

} // namespace

std::string usageText() {
    return "Usage: cardpress [PATH...]\n"
           "       cardpress --convert [--mode one|many|table] [--only FIELDS] [--out DIR]\n"
           "                 [--paper a4|letter] [--open] [--quiet] [--] PATH...\n"
           "\n"
           "Without --convert the window opens with the files listed. Folders are scanned for\n"
           "all their files, as a drop onto the list adds them.\n"
           "\n"
           "  --convert      convert without a window, print each PDF written, then exit\n"
           "  --mode MODE    one: one PDF per file, named after the contact (default)\n"
           "                 many: all files in one contacts.pdf as a list\n"
           "                 table: all files in one contacts.pdf as a table\n"
           "  --only FIELDS  keep only these fields, comma-separated: "
           "names,addresses,phones,emails\n"
           "  --out DIR      save the PDFs in DIR (default: beside each original file; for many\n"
           "                 and table, in the first file's folder)\n"
           "  --paper PAPER  a4 or letter (default: the paper of the locale)\n"
           "  --open         open the PDFs written with the desktop's viewer at the end\n"
           "  --quiet        no progress lines and no closing \"Done.\"\n"
           "  --             everything after it is a path, even when it starts with -\n"
           "  --help         show this text\n"
           "  --version      show the program's version\n"
           "\n"
           "Messages go to standard error. Exit status: 0 every PDF written and nothing\n"
           "reported, 1 something reported or a PDF missing, 2 wrong arguments, 128+N\n"
           "stopped by signal N after the file at hand (130 SIGINT, 143 SIGTERM, 129 SIGHUP).\n"
           "See cardpress(1) for more.\n";
}

void printWrongArguments(std::ostream& err, const std::string& problem) {
    err << ProgramName << ": " << problem << "\n\n" << usageText();
}

void preferOffscreenWithoutWindow(int argc, char** argv) {
    // A platform the user chose is never overridden.
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    // argv[0] is skipped; with argc 0 the range is empty.
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    const auto optionsEnd = std::find(arguments.begin(), arguments.end(), EndOfOptions);
    // Only the program's own options count: others may be Qt's, meant for the window.
    const bool asksForNoWindow = std::any_of(arguments.begin(), optionsEnd, namesProgramOption);
    const bool opensPdfs = std::find(arguments.begin(), optionsEnd, OpenOption) != optionsEnd;
    // With a display, "--convert a" goes offscreen and "--convert --open a" keeps the desktop's
    // platform. Without one, a program option or unparseable arguments such as "--bogus" go
    // offscreen so the refusal can print; "a" alone is left as it is.
    const bool offscreen = Console::displayMissing() ? asksForNoWindow || !understood(arguments)
                                                     : asksForNoWindow && !opensPdfs;
    if (offscreen)
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace CommandLine

} // namespace cardpress
