// Arbitrary bytes as a waveform information file and as a wave data file (plain or scrambled form):
// parsing, reading the wave data and drawing the board image end without a crash, and the image is
// drawn into a buffer of exactly its size, so any write outside it shows.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "BLW_Helper.h"
#include "WaveInfo.h"

namespace fs = std::filesystem;

namespace
{
constexpr const char* BoardName = "FuzzBoard";

fs::path Folder()
{
    return fs::path(BLW_Helper::StartFolder_Get()) / "AssemblyData" / "Variable" / BoardName / "Machine Data";
}

void File_Write(const char* name, const uint8_t* data, size_t size)
{
    std::ofstream out(Folder() / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fs::create_directories(Folder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const uint8_t control = size > 0 ? data[0] : 0;
    File_Write("WaveForHead.wv", data, size);
    // The scrambled form is read first when it exists: the control byte picks the form.
    fs::remove(Folder() / "WVData.bin");
    fs::remove(Folder() / "WVDataU.bin");
    File_Write((control & 1) ? "WVDataU.bin" : "WVData.bin", data, size);

    WaveInfo info;
    info.HeadBoardName_Set(BoardName);
    info.ReadWaveFileInfo(1 + (control >> 7));

    // The wave list as a head board makes it: ascending indices, -1 where empty.
    int32_t list[16];
    std::fill(std::begin(list), std::end(list), -1);
    int n = 0;
    for (int32_t wave = 0; wave < 16; ++wave)
        if ((control >> (wave % 7)) & 1)
            list[n++] = wave;
    const int levelOffset = static_cast<int8_t>(size > 1 ? data[1] : 0) * 64;
    const int first = static_cast<int>(control % 40) - 4;  // base-level numbers in and out of range
    info.ReadBinFileInfo(first, 0, levelOffset, list);

    std::vector<unsigned char> image(WaveInfo::ImageSize);
    info.BuildWaveTable(image.data());
    return 0;
}
