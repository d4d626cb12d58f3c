// The seed replay of a fuzz target in the test build: a main in place of the fuzzer's, which calls the
// target's entry once with the empty input (as the fuzzer begins) and once on each file of the folders
// or files named on the command line, in name order, so that a target that no longer builds or fails on
// its own seeds fails the tests. A folder that cannot be read fails the run, rather than replay nothing.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Defined by the targets that prepare something once; null in the others.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

namespace seed_replay
{
bool Inputs_Collect(const std::filesystem::path& from, std::vector<std::filesystem::path>& inputs)
{
    std::error_code ec;
    if (std::filesystem::is_regular_file(from, ec))
    {
        inputs.push_back(from);
        return true;
    }
    std::vector<std::filesystem::path> found;
    for (std::filesystem::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec))
            found.push_back(it->path());
    if (ec)
    {
        std::fprintf(stderr, "seed replay: cannot read %s: %s\n", from.c_str(), ec.message().c_str());
        return false;
    }
    std::sort(found.begin(), found.end());
    inputs.insert(inputs.end(), found.begin(), found.end());
    return true;
}

bool File_Read(const std::filesystem::path& file, std::vector<uint8_t>& bytes)
{
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size >= 0)
    {
        bytes.resize(static_cast<size_t>(size));
        in.seekg(0);
        in.read(reinterpret_cast<char*>(bytes.data()), size);
    }
    if (size < 0 || in.gcount() != size)
    {
        std::fprintf(stderr, "seed replay: cannot read %s\n", file.c_str());
        return false;
    }
    return true;
}

// Like the fuzzer, hands the entry a heap block of exactly the input's size (never null, even when
// empty), so that a read past the end is caught by the address sanitizer.
void Entry_Call(const std::vector<uint8_t>& bytes)
{
    const std::unique_ptr<uint8_t[]> exact(new uint8_t[bytes.size()]);
    std::copy(bytes.begin(), bytes.end(), exact.get());
    LLVMFuzzerTestOneInput(exact.get(), bytes.size());
}
} // namespace seed_replay

int main(int argc, char** argv)
{
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i)
        if (!seed_replay::Inputs_Collect(argv[i], inputs))
            return 1;
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    // The empty input first, as the fuzzer begins.
    std::vector<uint8_t> bytes;
    seed_replay::Entry_Call(bytes);
    for (const auto& input : inputs)
    {
        if (!seed_replay::File_Read(input, bytes))
            return 1;
        seed_replay::Entry_Call(bytes);
    }
    std::printf("seed replay: %zu inputs\n", inputs.size() + 1);
    return 0;
}
