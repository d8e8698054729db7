// Runs the loader's fuzz target over the files and folders it is given, without libFuzzer, so
// the corpus stays a regression test in every build.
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

void replay(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

} // namespace

int main(int argc, char** argv)
{
    std::size_t count = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path given(argv[i]);
        std::vector<std::filesystem::path> files;
        if (std::filesystem::is_directory(given)) {
            for (const auto& entry : std::filesystem::directory_iterator(given))
                files.push_back(entry.path());
        } else {
            files.push_back(given);
        }
        for (const auto& file : files) {
            replay(file);
            ++count;
        }
    }
    if (count == 0) {
        std::cerr << "no input to replay\n";
        return 1;
    }
    std::cout << count << " inputs replayed\n";
    return 0;
}
