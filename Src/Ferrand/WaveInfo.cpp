#include "WaveInfo.h"

#include <cstring>

WaveInfo::WaveInfo()
    : m_pWaveParams(std::make_unique<SWaveParams>()), m_pWaveTable(std::make_unique<SWaveTable>())
{
    std::memset(m_pWaveParams.get(), 0, sizeof(SWaveParams));
    std::memset(m_pWaveTable.get(), 0, sizeof(SWaveTable));
}

WaveInfo::~WaveInfo() = default;

bool WaveInfo::ReadWaveFileInfo(int headCount) { return true; }
std::string WaveInfo::WaveFileName(int head, bool scrambled) const { return scrambled ? "WaveForHeadU.wv" : "WaveForHead.wv"; }
std::string WaveInfo::BinFileName(int first, int second, bool scrambled) const { return scrambled ? "WVDataU.bin" : "WVData.bin"; }
std::filesystem::path WaveInfo::WaveFilePath(int head, bool scrambled) const { return MachineDataFile(WaveFileName(head, scrambled)); }
std::filesystem::path WaveInfo::BinFilePath(int first, int second, bool scrambled) const { return MachineDataFile(BinFileName(first, second, scrambled)); }
std::filesystem::path WaveInfo::MachineDataFile(const std::string& name) const { return name; }
bool WaveInfo::WaveFile_Parse(const std::filesystem::path&) { return false; }
bool WaveInfo::ReadBinFileInfo(int, int, int, const int32_t*) { return false; }
bool WaveInfo::BinaryToParam(const std::filesystem::path&, int, int, const int32_t*, bool) { return false; }
void WaveInfo::BuildWaveTable(unsigned char* image) { std::memset(image, 0, ImageSize); }
int32_t WaveInfo::BaseLevel_Get(int index) const { return index >= 0 && index < BaseLevelCount ? m_BaseLevels[index] : 0; }

std::string WaveInfo_Divide::WaveFileName(int head, bool scrambled) const { return (scrambled ? "WaveForHeadU" : "WaveForHead") + std::to_string(head) + ".wv"; }
std::string WaveInfo_Divide::BinFileName(int first, int, bool scrambled) const { return (scrambled ? "WVDataU" : "WVData") + std::to_string(first) + ".bin"; }
std::string WaveInfo_Divide_G5i::BinFileName(int first, int second, bool scrambled) const
{
    return (scrambled ? "WVDataU_" : "WVData_") + std::to_string(first) + "_" + std::to_string(second) + ".bin";
}
