/*
 * Builds a PDF in memory: a header, three numbered objects, optional comment padding, then a
 * cross-reference table of the objects' byte offsets and a trailer pointing at that table.
 */
#include "MinimalPdf.h"

#include <vector>

namespace cardpress::testing_support {

std::string minimalPdf(const std::string& creator, std::size_t padding) {
    std::string pdf = "%PDF-1.5\n";
    std::vector<std::size_t> offsets;
    const std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>",
                                              "<< /Type /Pages /Kids [] /Count 0 >>",
                                              "<< /Title (A) /Creator " + creator + " >>"};
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // Taken before appending, so it is the byte where "N 0 obj" begins.
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    // Each padding line is 64 bytes, so padding rounds up to whole lines: 100 adds two lines, 128
    // bytes.
    for (std::size_t written = 0; written < padding; written += 64)
        pdf += "%" + std::string(62, 'x') + "\n";
    const std::size_t xref = pdf.size();
    pdf += "xref\n0 4\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        const std::string number = std::to_string(offset);
        // Offsets are zero-filled to ten digits, e.g. 9 gives "0000000009".
        pdf += std::string(10 - number.size(), '0') + number + " 00000 n \n";
    }
    return pdf + "trailer\n<< /Size 4 /Root 1 0 R /Info 3 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
}

} // namespace cardpress::testing_support
