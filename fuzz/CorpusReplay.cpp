// Feeds every file of the given corpus folders (and single files) to a fuzz target's entry
// point once, so an input that once crashed a target stays a test in every build, with any
// compiler. Prints each file before it runs, so a crash names its input.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> inputsUnder(const fs::path& where) {
    std::vector<fs::path> inputs;
    if (fs::is_directory(where)) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(where))
            if (entry.is_regular_file())
                inputs.push_back(entry.path());
    } else if (fs::is_regular_file(where)) {
        inputs.push_back(where);
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

bool replay(const fs::path& input) {
    std::ifstream stream(input, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(stream)),
                            std::istreambuf_iterator<char>());
    if (!stream.good() && !stream.eof()) {
        std::cerr << "cannot read " << input << "\n";
        return false;
    }
    std::cerr << "replaying " << input << std::endl;
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: " << argv[0] << " CORPUS-FOLDER-OR-FILE...\n";
        return 2;
    }
    bool ok = true;
    std::size_t count = 0;
    for (int i = 1; i < argc; ++i) {
        const std::vector<fs::path> inputs = inputsUnder(argv[i]);
        // A corpus that has gone missing must not pass as an empty one.
        if (inputs.empty()) {
            std::cerr << "no inputs in " << argv[i] << "\n";
            ok = false;
        }
        for (const fs::path& input : inputs) {
            ok = replay(input) && ok;
            ++count;
        }
    }
    std::cerr << count << " inputs replayed\n";
    return ok ? 0 : 1;
}
