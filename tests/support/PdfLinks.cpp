/*
 * Runs qpdf as a child process and reads its version-2 JSON for links per page, the catalog's
 * language, tagging and XMP metadata, outline titles, and structure-tree figure and table-header
 * details; qpdfProblems reports what qpdf --check finds. PdfObjects holds the JSON's objects by
 * their "N G R" key, and its field method follows references, so the walkers below never handle
 * indirection themselves.
 */
#include "PdfLinks.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace cardpress {

namespace testing_support {

namespace {

struct ToolRun {
    int exitCode = -1;
    QByteArray output;
};

ToolRun runQpdf(const QStringList& arguments) {
    QProcess process;
    // Merged so that qpdf's warnings and errors on stderr land in output, where error messages
    // carry them and qpdfProblems looks for "WARNING".
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("qpdf"), arguments);
    // Waits at most two minutes; a timeout, a failed start or a crash throws rather than returning
    // partial output.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        throw std::runtime_error("qpdf did not finish on " + arguments.join(' ').toStdString());
    return {process.exitCode(), process.readAll()};
}

// qpdf's JSON of the file under these keys, with the data of its streams when asked.
QJsonObject qpdfJson(const std::string& pdfPath, const QStringList& keys,
                     bool withStreamData = false) {
    QStringList arguments{QStringLiteral("--json=2")};
    // Inline stream data comes base64-encoded under each stream's "data" key, which pdfNavigation
    // decodes for the metadata.
    if (withStreamData)
        arguments << QStringLiteral("--json-stream-data=inline");
    for (const QString& key : keys)
        arguments << QStringLiteral("--json-key=") + key;
    const ToolRun run = runQpdf(arguments << QString::fromStdString(pdfPath));
    if (run.exitCode != 0)
        throw std::runtime_error("qpdf cannot read " + pdfPath + ": " + run.output.toStdString());
    // Text that is not JSON gives a null document whose object is empty, so later lookups find
    // nothing.
    return QJsonDocument::fromJson(run.output).object();
}

// The objects of qpdf's JSON, by reference ("3 0 R"): references in values are resolved.
class PdfObjects {
public:
    explicit PdfObjects(QJsonObject objects) : m_objects(std::move(objects)) {}

    QJsonValue resolve(const QJsonValue& value) const {
        // Only a whole string such as "12 0 R" counts; it maps to m_objects["obj:12 0
        // R"]["value"], and an unknown object gives an undefined value.
        static const QRegularExpression reference(QStringLiteral("^\\d+ \\d+ R$"));
        if (value.isString() && reference.match(value.toString()).hasMatch())
            return m_objects.value(QStringLiteral("obj:") + value.toString())
                .toObject()
                .value(QStringLiteral("value"));
        return value;
    }

    QJsonValue field(const QJsonValue& dictionary, const QString& key) const {
        // Resolves the dictionary first, then the entry, so an /A given as "7 0 R" yields the
        // action dictionary itself; a non-dictionary yields undefined.
        return resolve(resolve(dictionary).toObject().value(key));
    }

private:
    QJsonObject m_objects;
};

// qpdf writes text strings as "u:text".
std::string textOf(const QJsonValue& value) {
    const QString text = value.toString();
    // E.g. "u:en-US" gives "en-US"; other strings pass unchanged, and a missing value gives "".
    return (text.startsWith(u"u:") ? text.sliced(2) : text).toStdString();
}

} // namespace

std::vector<PdfLink> pdfLinks(const std::string& pdfPath) {
    const QJsonObject json = qpdfJson(pdfPath, {QStringLiteral("pages"), QStringLiteral("qpdf")});
    // In version-2 JSON, "qpdf" is an array whose second element maps "obj:N G R" keys, and
    // "trailer", to objects.
    const PdfObjects objects(json.value(QStringLiteral("qpdf")).toArray().at(1).toObject());
    std::vector<PdfLink> links;
    const QJsonArray pages = json.value(QStringLiteral("pages")).toArray();
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const QJsonValue page = pages.at(p).toObject().value(QStringLiteral("object"));
        for (const QJsonValue annotation :
             objects.field(page, QStringLiteral("/Annots")).toArray()) {
            if (objects.field(annotation, QStringLiteral("/Subtype")).toString() != u"/Link")
                continue;
            const QJsonValue action = objects.field(annotation, QStringLiteral("/A"));
            const QJsonArray rect = objects.field(annotation, QStringLiteral("/Rect")).toArray();
            PdfLink link;
            link.page = static_cast<int>(p) + 1;
            link.address = textOf(objects.field(action, QStringLiteral("/URI")));
            // Rect corners may come in any order; e.g. [200 700 100 650] gives left 100, right
            // 200, bottom 650, top 700.
            link.left = std::min(rect.at(0).toDouble(), rect.at(2).toDouble());
            link.right = std::max(rect.at(0).toDouble(), rect.at(2).toDouble());
            link.bottom = std::min(rect.at(1).toDouble(), rect.at(3).toDouble());
            link.top = std::max(rect.at(1).toDouble(), rect.at(3).toDouble());
            links.push_back(link);
        }
    }
    return links;
}

std::vector<std::string> pdfLinkAddresses(const std::string& pdfPath) {
    // The set merges repeats and sorts by byte order, so two links to one address give one entry,
    // and page order is lost.
    std::set<std::string> addresses;
    for (const PdfLink& link : pdfLinks(pdfPath))
        addresses.insert(link.address);
    return {addresses.begin(), addresses.end()};
}

namespace {

void collectStructure(const PdfObjects& objects, const QJsonValue& element,
                      PdfNavigation& navigation) {
    const QJsonValue resolved = objects.resolve(element);
    // Structure elements may be references or inline dictionaries; numeric kids and absent values
    // are not objects and end the walk there.
    if (!resolved.isObject())
        return;
    const QString type = objects.field(resolved, QStringLiteral("/S")).toString();
    // A figure without /Alt adds an empty string, so the list still has one entry per figure.
    if (type == u"/Figure")
        navigation.figureDescriptions.push_back(
            textOf(objects.field(resolved, QStringLiteral("/Alt"))));
    if (type == u"/TH")
        navigation.headerScopes.push_back(textOf(objects.field(
            objects.field(resolved, QStringLiteral("/A")), QStringLiteral("/Scope"))));
    // /K may be an array of kids or a single kid; either way the walk recurses, so its depth
    // follows the tree's.
    const QJsonValue kids = objects.field(resolved, QStringLiteral("/K"));
    if (kids.isArray()) {
        for (const QJsonValue kid : kids.toArray())
            collectStructure(objects, kid, navigation);
    } else {
        collectStructure(objects, kids, navigation);
    }
}

} // namespace

PdfNavigation pdfNavigation(const std::string& pdfPath) {
    const QJsonObject json =
        qpdfJson(pdfPath, {QStringLiteral("qpdf"), QStringLiteral("outlines")}, true);
    const QJsonObject all = json.value(QStringLiteral("qpdf")).toArray().at(1).toObject();
    const PdfObjects objects(all);
    const QJsonValue catalog = objects.field(
        all.value(QStringLiteral("trailer")).toObject().value(QStringLiteral("value")),
        QStringLiteral("/Root"));
    PdfNavigation navigation;
    navigation.language = textOf(objects.field(catalog, QStringLiteral("/Lang")));
    navigation.tagged =
        objects
            .field(objects.field(catalog, QStringLiteral("/MarkInfo")), QStringLiteral("/Marked"))
            .toBool();
    // Read without resolving, to get the reference text that names the stream's "obj:" key; with
    // no /Metadata the result is empty.
    const QString metadata = catalog.toObject().value(QStringLiteral("/Metadata")).toString();
    navigation.metadata = QByteArray::fromBase64(all.value(QStringLiteral("obj:") + metadata)
                                                     .toObject()
                                                     .value(QStringLiteral("stream"))
                                                     .toObject()
                                                     .value(QStringLiteral("data"))
                                                     .toString()
                                                     .toLatin1())
                              .toStdString();
    // Only top-level outline titles are collected.
    for (const QJsonValue item : json.value(QStringLiteral("outlines")).toArray())
        navigation.outline.push_back(
            item.toObject().value(QStringLiteral("title")).toString().toStdString());
    collectStructure(objects,
                     objects.field(objects.field(catalog, QStringLiteral("/StructTreeRoot")),
                                   QStringLiteral("/K")),
                     navigation);
    return navigation;
}

std::string qpdfProblems(const std::string& pdfPath) {
    const ToolRun run = runQpdf({QStringLiteral("--check"), QString::fromStdString(pdfPath)});
    const std::string output = run.output.toStdString();
    // A clean check returns ""; otherwise it returns qpdf's text, or the exit code when qpdf
    // printed nothing.
    if (run.exitCode != 0 || output.find("WARNING") != std::string::npos)
        return output.empty() ? "exit code " + std::to_string(run.exitCode) : output;
    return {};
}

} // namespace testing_support

} // namespace cardpress
