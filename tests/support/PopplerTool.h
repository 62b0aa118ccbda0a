#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace cardpress {

namespace testing_support {

// What a poppler tool writes to standard output. A tool that fails, crashes, does not finish
// within two minutes or reports a syntax error or warning in the file raises, naming the tool,
// its arguments and what it said.
std::string popplerOutput(const QString& tool, const QStringList& arguments);

// The rows of a tool's listing (pdfimages -list, pdffonts) below its two heading lines.
std::vector<std::string> listingRows(const std::string& listing);

} // namespace testing_support

} // namespace cardpress
