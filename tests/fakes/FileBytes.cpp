/*
 * Reads or overwrites whole files in binary mode, so bytes pass unchanged; a failed stream throws
 * runtime_error naming the path.
 */
#include "FileBytes.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace cardpress {

namespace testing_support {

std::string readFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Checked after the write, so both a file that cannot be opened and a failed write throw.
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

} // namespace testing_support

} // namespace cardpress
