#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// Stands in for libFuzzer in ordinary builds: feeds a fuzzer every file of its corpus, and fails if there is none.
int main(int argc, char** argv)
{
    if (argc != 2) {
        fmt::print(stderr, "usage: {} CORPUS_FOLDER\n", argv[0]);
        return 2;
    }

    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
        fmt::print(stderr, "{}\n", entry.path().filename().string());
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> input(std::istreambuf_iterator<char>(file), {});
        LLVMFuzzerTestOneInput(input.data(), input.size());
        ++count;
    }
    return count > 0 ? 0 : 1;
}
