// Arbitrary bytes as the ink table "DataCfg.ini": the load and the save back end without a crash, and the waveform
// images of the records read are built from buffers of exactly the sizes the records ask for, so any
// access outside them shows.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "BLW_Helper.h"
#include "CInkCfgMagr.h"

namespace fs = std::filesystem;

namespace
{
constexpr const char* BoardName = "FuzzBoard";
// Large records are legal but slow to fill; they add nothing the small ones do not reach.
constexpr size_t MaxFuzzBytes = 1u << 20;

fs::path Folder()
{
    return fs::path(BLW_Helper::StartFolder_Get()) / "AssemblyData" / "Variable" / BoardName / "ToshbaCfg";
}

void Image_Build(CInkCfgMagr& table, _InkCfg_ ink, bool fixedSize, const uint8_t* data, size_t size)
{
    SInkWaveSizes sizes;
    if (!CInkCfgMagr::WaveSizes_Get(ink, fixedSize, sizes) || sizes.FirstFile > MaxFuzzBytes ||
        sizes.Image > MaxFuzzBytes)
        return;
    std::vector<unsigned char> wave(sizes.FirstFile);
    for (size_t i = 0; i < wave.size() && size > 0; ++i)
        wave[i] = data[i % size];
    std::vector<unsigned char> white(sizes.SecondFile);
    std::vector<unsigned char> image(sizes.Image);
    table.ExchangDataFromSeletedIndex(ink.WaveSel, ink.bWhite, wave.data(), white.data(), image.data(), fixedSize,
                                      ink.nRows, ink.nCols, CInkCfgMagr::ChannelCount, (size & 1) != 0);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fs::create_directories(Folder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        std::ofstream out(Folder() / "DataCfg.ini", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    CInkCfgMagr table;
    table.SetHeadBoardName(BoardName);
    if (!table.ReadCfg())
        return 0;
    const int count = table.GetInkTypeCount();
    for (int i = 0; i < count && i < 8; ++i)
    {
        // bool fields read from the file are 0 or 1, as the image builder expects of them.
        const _InkCfg_ ink = table.GetInkInfo(i);
        Image_Build(table, ink, true, data, size);
        Image_Build(table, ink, false, data, size);
    }
    // What was read is written back as the settings page does (any value read must format safely).
    table.SaveCfg();
    return 0;
}
