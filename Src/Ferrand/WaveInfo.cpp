/*
 * Turns waveform files into tables in memory and into the image for the board. The INI files
 * become head-type and GEN5 tables, which grow by one entry each per accepted file. A binary wave
 * file becomes level points in the wave parameters; BuildWaveTable then draws these out into
 * samples and lays them out as the image, so a successful read of wave data has to come first. The
 * derived classes change just the file names, while path building, checks and parsing are shared.
 * The head-board name must be set before either read, because the paths are built from it.
 */
#include "WaveInfo.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

// Narrow text as it stands, no UTF-8 handling: the files are GB2312 and only numbers and names are read.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include "BLW_Helper.h"
#include "CCustomBoostLog.h"
#include "FileHelper.h"
#include "StringUtils.h"

namespace
{
// The format must hold exactly one %d. Text beyond 63 characters would be cut off, so keep names
// and section titles short.
std::string Format(const char* format, int a)
{
    char text[64];
    std::snprintf(text, sizeof(text), format, a);
    return text;
}

std::string Format(const char* format, int a, int b)
{
    char text[64];
    std::snprintf(text, sizeof(text), format, a, b);
    return text;
}

// A name field: at most 259 characters and the terminating zero.
void Name_Copy(char (&field)[WaveInfo::NameLength], const char* text)
{
    // strncpy adds no terminator when it cuts a long text. Clearing the field and copying one
    // character less than its size keeps the last byte zero; a null text leaves the name empty.
    std::memset(field, 0, sizeof(field));
    if (text != nullptr)
        std::strncpy(field, text, sizeof(field) - 1);
}

// Puts the bytes together by hand, so the result does not depend on the machine's byte order:
// 0x34, 0x12 gives 0x1234.
uint16_t Le16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
} // namespace

// Both structures start zeroed, so BuildWaveTable called before any read sees no waves and gives
// an all-zero image.
WaveInfo::WaveInfo()
    : m_pWaveParams(std::make_unique<SWaveParams>()), m_pWaveTable(std::make_unique<SWaveTable>())
{
    std::memset(m_pWaveParams.get(), 0, sizeof(SWaveParams));
    std::memset(m_pWaveTable.get(), 0, sizeof(SWaveTable));
}

WaveInfo::~WaveInfo() = default;

// The head number is ignored, so ReadWaveFileInfo(4) parses the same file four times and adds four
// equal entries, one for each head index.
std::string WaveInfo::WaveFileName(int head, bool scrambled) const
{
    return scrambled ? "WaveForHeadU.wv" : "WaveForHead.wv";
}

std::string WaveInfo::BinFileName(int first, int second, bool scrambled) const
{
    return scrambled ? "WVDataU.bin" : "WVData.bin";
}

std::string WaveInfo_Divide::WaveFileName(int head, bool scrambled) const
{
    return Format(scrambled ? "WaveForHeadU%d.wv" : "WaveForHead%d.wv", head);
}

std::string WaveInfo_Divide::BinFileName(int first, int second, bool scrambled) const
{
    return Format(scrambled ? "WVDataU%d.bin" : "WVData%d.bin", first);
}

// Both numbers go into the name: first 1 and second 3 give WVData_1_3.bin. The information file
// still follows the per-head naming of WaveInfo_Divide.
std::string WaveInfo_Divide_G5i::BinFileName(int first, int second, bool scrambled) const
{
    return Format(scrambled ? "WVDataU_%d_%d.bin" : "WVData_%d_%d.bin", first, second);
}

std::filesystem::path WaveInfo::MachineDataFile(const std::string& name) const
{
    const std::wstring board = StringUtils::string_2_wstring(m_HeadBoardName, CCharSetName::GB2312);
    return FileHelper::fs_path(BLW_Helper::StartFolder_Get() + L"/AssemblyData/Variable/" + board +
                               L"/Machine Data/" + StringUtils::string_2_wstring(name));
}

std::filesystem::path WaveInfo::WaveFilePath(int head, bool scrambled) const
{
    return MachineDataFile(WaveFileName(head, scrambled));
}

std::filesystem::path WaveInfo::BinFilePath(int first, int second, bool scrambled) const
{
    return MachineDataFile(BinFileName(first, second, scrambled));
}

// A result of 0 can also mean that no base level has been stored for this number yet.
int32_t WaveInfo::BaseLevel_Get(int index) const
{
    return index >= 0 && index < BaseLevelCount ? m_BaseLevels[index] : 0;
}

// Prefers the scrambled file of a head and falls back to the plain one. Tables are appended and
// not cleared here, so a second call on the same object adds behind the entries of the first.
bool WaveInfo::ReadWaveFileInfo(int headCount)
{
    KLOG_SCOPE();
    for (int head = 0; head < headCount; ++head)
    {
        std::filesystem::path path = WaveFilePath(head, true);
        if (!FileHelper::path_exists(FileHelper::wide_path_get(path)))
        {
            path = WaveFilePath(head, false);
            if (!FileHelper::path_exists(FileHelper::wide_path_get(path)))
                continue;
        }
        WaveFile_Parse(path);
    }
    return true;
}

// One information file; nothing is added when it cannot be loaded or breaks the format's limits.
bool WaveInfo::WaveFile_Parse(const std::filesystem::path& path)
{
    KLOG_SCOPE();
    // Read here rather than by SimpleIni, which sizes its buffer from whatever the path opens.
    std::error_code error;
    // The overloads with an error code report trouble through it instead of throwing. Folders and
    // devices are ruled out before a size is asked for.
    const bool regular = std::filesystem::is_regular_file(path, error);
    const uintmax_t size = regular ? std::filesystem::file_size(path, error) : 0;
    if (!regular || error || size > MaxWaveFileSize)
    {
        KLOG(Error) << "failure: waveform information file is not a readable file of at most " << MaxWaveFileSize
                    << " bytes: " << path.string();
        return false;
    }
    std::string text(static_cast<size_t>(size), '\0');
    std::ifstream in(path, std::ios::binary);
    in.read(text.data(), static_cast<std::streamsize>(size));
    CSimpleIniA ini;
    // Comparing the count with the size catches a file that became shorter after it was measured.
    // SimpleIni reports its errors as negative values.
    if (!in || static_cast<uintmax_t>(in.gcount()) != size || ini.LoadData(text.data(), text.size()) < 0)
    {
        KLOG(Error) << "failure: waveform information file cannot be loaded: " << path.string();
        return false;
    }
    // The marker inside the file decides whether values are unscrambled, not the file name. The
    // marker, the counts, the head type IDs and the names are stored plainly.
    const bool scrambled = ini.GetLongValue("GENERAL_PARAMS_H", "nHeadTypeNums_H", 0) == WaveFileScramble::Marker;
    const long recordCount = ini.GetLongValue("GENERAL_PARAMS", "nHeadTypeNums", 0);
    const long gen5Count = ini.GetLongValue("GENERAL_GEN5_PARAMS", "GEN5_WAVE_NUM", 0);
    // Checked before the resize because the count comes from the file. At 5068 bytes a record, 256
    // records take about 1.3 MB.
    if (recordCount < 0 || recordCount > MaxHeadTypeRecords)
    {
        KLOG(Error) << "failure: nHeadTypeNums " << recordCount << " outside 0-" << MaxHeadTypeRecords << " in "
                    << path.string();
        return false;
    }
    // The table has 16 fixed slots. A negative count passes and acts as 0, since the loop over the
    // values then does not run.
    if (gen5Count > MaxGen5Values)
    {
        KLOG(Error) << "failure: GEN5_WAVE_NUM " << gen5Count << " above " << MaxGen5Values << " in " << path.string();
        return false;
    }

    // Parsing fills local tables first. A refusal part of the way through thus leaves the member
    // tables as they were.
    SHeadTypeTable table;
    table.Records.resize(static_cast<size_t>(recordCount));
    if (!table.Records.empty())
        std::memset(table.Records.data(), 0, table.Records.size() * sizeof(__PRINT_WAVE_PARAM));
    for (long r = 0; r < recordCount; ++r)
    {
        __PRINT_WAVE_PARAM& record = table.Records[static_cast<size_t>(r)];
        const std::string section = Format("PRINT_WAVE_PARAM_%d", static_cast<int>(r));
        record.nHeadTypeID = static_cast<int32_t>(ini.GetLongValue(section.c_str(), "nHeadTypeID", 0));
        const long dotModes = ini.GetLongValue(section.c_str(), "nPrintDotModeNum", 0);
        // nodes has 16 fixed entries, so this test must stay ahead of the loop that fills them.
        if (dotModes > MaxDotModes)
        {
            KLOG(Error) << "failure: nPrintDotModeNum " << dotModes << " above " << MaxDotModes << " in [" << section
                        << "] of " << path.string();
            return false;
        }
        record.nPrintDotModeNum = static_cast<int32_t>(dotModes);
        Name_Copy(record.szHeadName, ini.GetValue(section.c_str(), "szHeadName", ""));

        for (long m = 0; m < dotModes; ++m)
        {
            __PRINT_WAVE_PARAM_NODE& node = record.nodes[m];
            const std::string dot = Format("PRINT_WAVE_PARAM_%d_DOT_MODE_%d", static_cast<int>(r), static_cast<int>(m));
            const char* s = dot.c_str();
            // An absent key reads as 0. The casts below keep just the low bits that fit the field,
            // so 0x1FF in a byte field becomes 0xFF.
            auto number = [&](const char* key) { return ini.GetLongValue(s, key, 0); };
            node.byWaveNum = static_cast<uint8_t>(number("byWaveNum"));
            node.byWaveChmask = static_cast<uint8_t>(number("byWaveChmask"));
            node.wWaveLevel = static_cast<uint16_t>(number("wWaveLevel"));
            node.dwWaveSel_0 = static_cast<uint32_t>(number("dwWaveSel_0"));
            node.dwWaveSel_1 = static_cast<uint32_t>(number("dwWaveSel_1"));
            node.dwWaveConfBits = static_cast<uint32_t>(number("dwWaveConfBits"));
            node.byWaveNumBA = static_cast<uint8_t>(number("byWaveNumBA"));
            node.byWaveChmaskBA = static_cast<uint8_t>(number("byWaveChmaskBA"));
            node.wWaveLevelA = static_cast<uint16_t>(number("wWaveLevelA"));
            node.wWaveLevelB = static_cast<uint16_t>(number("wWaveLevelB"));
            node.dwWaveSelBA = static_cast<uint32_t>(number("dwWaveSelBA"));
            node.dwWaveConfBitsBA = static_cast<uint32_t>(number("dwWaveConfBitsBA"));
            node.dwWaveConfBitsA = static_cast<uint32_t>(number("dwWaveConfBitsA"));
            node.dwWaveConfBitsB = static_cast<uint32_t>(number("dwWaveConfBitsB"));
            Name_Copy(node.szWaveName, ini.GetValue(s, "szWaveName", ""));
            // XOR with the same mask undoes the scrambling: a stored byWaveNum of 0x19 becomes
            // 0x43. A scrambled file needs every key, because an absent one reads as 0 and ends up
            // as the mask itself.
            if (scrambled)
            {
                node.byWaveNum ^= WaveFileScramble::ByteMask;
                node.byWaveChmask ^= WaveFileScramble::ByteMask;
                node.byWaveNumBA ^= WaveFileScramble::ByteMask;
                node.byWaveChmaskBA ^= WaveFileScramble::ByteMask;
                node.wWaveLevel ^= WaveFileScramble::LevelMask;
                node.wWaveLevelA ^= WaveFileScramble::LevelMask;
                node.wWaveLevelB ^= WaveFileScramble::LevelMask;
                node.dwWaveSel_0 ^= WaveFileScramble::WordMask;
                node.dwWaveSel_1 ^= WaveFileScramble::WordMask;
                node.dwWaveConfBits ^= WaveFileScramble::WordMask;
                node.dwWaveSelBA ^= WaveFileScramble::WordMask;
                node.dwWaveConfBitsBA ^= WaveFileScramble::WordMask;
                node.dwWaveConfBitsA ^= WaveFileScramble::WordMask;
                node.dwWaveConfBitsB ^= WaveFileScramble::WordMask;
            }
        }
    }

    Gen5Table gen5{};
    for (long g = 0; g < gen5Count; ++g)
    {
        const std::string section = Format("PRINT_GEN5_WAVE_PARAM_%d", static_cast<int>(g));
        uint64_t value = 0;
        for (int k = 1; k <= 8; ++k)
        {
            const auto byte = static_cast<uint8_t>(ini.GetLongValue(section.c_str(), Format("BYTE_DOT_%d", k).c_str(), 0));
            // The byte is widened to 64 bits before the shift, which goes up to 56. BYTE_DOT_1 =
            // 0x12 and BYTE_DOT_2 = 0x34 give 0x3412 when the rest are 0.
            value |= static_cast<uint64_t>(byte) << (8 * (k - 1));
        }
        gen5[static_cast<size_t>(g)] = value;
    }

    // Both tables grow together, so the same index in each refers to the same file.
    m_HeadTypeTables.push_back(std::move(table));
    m_Gen5Tables.push_back(gen5);
    return true;
}

// The name that exists on disk sets the scrambled flag handed to BinaryToParam; the contents are
// not consulted for it.
bool WaveInfo::ReadBinFileInfo(int first, int second, int levelOffset, const int32_t* waveList)
{
    KLOG_SCOPE();
    bool scrambled = true;
    std::filesystem::path path = BinFilePath(first, second, true);
    if (!FileHelper::path_exists(FileHelper::wide_path_get(path)))
    {
        scrambled = false;
        path = BinFilePath(first, second, false);
        if (!FileHelper::path_exists(FileHelper::wide_path_get(path)))
            return false;
    }
    if (!BinaryToParam(path, first, levelOffset, waveList, scrambled))
    {
        KLOG(Error) << "failure: wave data file " << path.string();
        return false;
    }
    return true;
}

bool WaveInfo::BinaryToParam(const std::filesystem::path& path, int first, int levelOffset, const int32_t* waveList,
                             bool scrambled)
{
    KLOG_SCOPE();
    // The old waves go first, so after a failure the parameters hold no waves rather than those of
    // the previous file.
    std::memset(m_pWaveParams.get(), 0, sizeof(SWaveParams));

    std::ifstream in(path, std::ios::binary);
    std::error_code error;
    const bool regular = std::filesystem::is_regular_file(path, error);
    const uintmax_t size = regular ? std::filesystem::file_size(path, error) : 0;
    if (!in || !regular || error)
    {
        KLOG(Error) << "failure: wave data file cannot be opened: " << path.string();
        return false;
    }
    if (size > DataFileSize)
    {
        KLOG(Error) << "failure: wave data file of " << size << " bytes, at most " << DataFileSize << ": "
                    << path.string();
        return false;
    }
    std::array<uint8_t, DataFileSize> file{};
    in.read(reinterpret_cast<char*>(file.data()), static_cast<std::streamsize>(size));
    if (static_cast<uintmax_t>(in.gcount()) != size)
    {
        KLOG(Error) << "failure: wave data file cannot be read: " << path.string();
        return false;
    }

    // The plain bytes; the scrambled form carries them in bytes 1-2048.
    std::array<uint8_t, DataFileSize> data{};
    size_t dataSize = static_cast<size_t>(size);
    // The payload is unscrambled only at the full size of 2050 bytes; its first and last byte are
    // left out, which gives 2048 bytes of data. A file of another size is used as it stands.
    if (scrambled && size == DataFileSize)
    {
        dataSize = DataFileSize - 2;
        for (size_t i = 0; i < dataSize; ++i)
            data[i] = file[i + 1] ^ WaveFileScramble::DataByte;
    }
    else
        data = file;

    SWaveParams& params = *m_pWaveParams;
    bool baseStored = false;
    int32_t base = 0;
    // The points follow the 16 wave heads of 4 bytes each, so they start at byte 64. In the image
    // the descriptors take the same 64 bytes, which is why samples start at word 32.
    size_t pointOffset = 4 * WaveCount;
    size_t imageWords = FirstWord;
    int listIndex = 0;
    for (int j = 0; j < WaveCount; ++j)
    {
        const uint8_t* head = &data[4 * static_cast<size_t>(j)];
        const int points = head[1];
        // A wave with no points or more than 32 counts as absent and takes up no point data. In a
        // short file the heads past its end are zero and so count as absent too.
        if (points < 1 || points > MaxPoints)
            continue;
        // Each point takes 6 bytes. The test uses the size of the data actually read, as the
        // buffer behind it is just zero filling.
        if (pointOffset + 6 * static_cast<size_t>(points) > dataSize)
        {
            KLOG(Error) << "failure: points of wave " << j << " run past the end of the data (" << dataSize
                        << " bytes): " << path.string();
            std::memset(m_pWaveParams.get(), 0, sizeof(SWaveParams));
            return false;
        }
        SWaveRecord& wave = params.Waves[j];
        ++params.WaveNum;
        std::snprintf(wave.Name, sizeof(wave.Name), "Wave%d", j + 1);
        wave.DescriptorOffset = 4 * j;
        wave.PointOffset = static_cast<int32_t>(pointOffset);
        std::memcpy(wave.Head, head, sizeof(wave.Head));

        // The list is walked along with the waves and moves on only at a match, so it must ascend:
        // {2, 5} shifts both waves, while {5, 2} never reaches the 2.
        const bool shifted = waveList != nullptr && listIndex < 8 && waveList[listIndex] == j;
        uint16_t waveBase = 0;
        size_t samples = 0;
        for (int p = 0; p < points; ++p)
        {
            const uint8_t* point = &data[pointOffset + 6 * static_cast<size_t>(p)];
            uint16_t level = Le16(point);
            wave.Lengths[p] = Le16(point + 2);
            wave.Thirds[p] = Le16(point + 4);
            // A length belongs to the segment ending at its point, so the first point adds no
            // samples. BuildWaveTable also starts at point 1; the two must agree, or the size
            // checks below no longer fit the image.
            if (p > 0)
                samples += wave.Lengths[p];
            if (shifted)
            {
                if (p == 0)
                    waveBase = level;
                // Shifts each point that lies on the wave's first level and keeps the others. With
                // an offset of 50, levels 1000, 1500, 1000 become 1050, 1500, 1050.
                if (level == waveBase)
                    level = static_cast<uint16_t>(level + levelOffset);
            }
            wave.Levels[p] = level;
        }
        if (samples > static_cast<size_t>(MaxSamples))
        {
            KLOG(Error) << "failure: wave " << j << " has " << samples << " samples, at most " << MaxSamples << ": "
                        << path.string();
            std::memset(m_pWaveParams.get(), 0, sizeof(SWaveParams));
            return false;
        }
        imageWords += samples;
        // The image holds 8192 words, of which 32 go to descriptors. Seven waves of 1024 samples
        // end at word 7200 and fit; an eighth would need 8224 and is refused.
        if (2 * imageWords > ImageSize)
        {
            KLOG(Error) << "failure: waves up to wave " << j << " do not fit the " << ImageSize
                        << "-byte image: " << path.string();
            std::memset(m_pWaveParams.get(), 0, sizeof(SWaveParams));
            return false;
        }
        if (shifted)
        {
            ++listIndex;
            // The base level comes from the first shifted wave other than wave 0. For the list {0,
            // 3} it is the first level of wave 3, before the shift.
            if (j != 0 && !baseStored)
            {
                baseStored = true;
                base = waveBase;
            }
        }
        pointOffset += 6 * static_cast<size_t>(points);
    }
    // A base-level number outside the table is not stored.
    if (baseStored && first >= 0 && first < BaseLevelCount)
        m_BaseLevels[static_cast<size_t>(first)] = base;
    return true;
}

// Works in two passes: the first draws the samples into the table and assigns word ranges, the
// second copies both into the image. The caller's buffer must have room for ImageSize bytes.
void WaveInfo::BuildWaveTable(unsigned char* image)
{
    SWaveTable& table = *m_pWaveTable;
    std::memset(&table, 0, sizeof(SWaveTable));
    const SWaveParams& params = *m_pWaveParams;
    table.WaveNum = std::clamp(params.WaveNum, 0, WaveCount);
    uint16_t nextWord = FirstWord;
    for (int k = 0; k < table.WaveNum; ++k)
    {
        const SWaveRecord& wave = params.Waves[k];
        SWaveTableEntry& entry = table.Waves[k];
        entry.DescriptorOffset = 4 * k;
        entry.FirstWord = nextWord;
        entry.DataOffset = 2 * entry.FirstWord;
        const int points = std::min<int>(wave.Head[1], MaxPoints);
        int count = 0;
        for (int p = 1; p < points; ++p)
        {
            const int n = wave.Lengths[p];
            const double from = std::min<int>(wave.Levels[p - 1], MaxLevel);
            const double to = std::min<int>(wave.Levels[p], MaxLevel);
            // Draws a straight line that leaves out the start level and includes the end level:
            // from 100 to 200 over 4 samples gives 125, 150, 175, 200. A length of 0 skips the
            // loop, so there is no division by zero.
            for (int s = 1; s <= n && count < MaxSamples; ++s)
                entry.Samples[count++] = static_cast<uint16_t>(from + s * (to - from) / n);
        }
        entry.SampleCount = count;
        // The range is inclusive: 100 samples from word 32 end at word 131, and the next wave
        // starts at 132. A wave without samples ends one word before its start, so the next one
        // gets the same first word.
        entry.LastWord = static_cast<uint16_t>(entry.FirstWord + count - 1);
        nextWord = static_cast<uint16_t>(entry.LastWord + 1);
    }

    // Clearing first leaves zeros in unused descriptors and behind the last sample, whatever the
    // buffer held before.
    std::memset(image, 0, ImageSize);
    for (int k = 0; k < table.WaveNum; ++k)
    {
        const SWaveTableEntry& entry = table.Waves[k];
        uint8_t* descriptor = image + entry.DescriptorOffset;
        // Descriptor and samples are stored low byte first: word 132 is written as 0x84, 0x00.
        descriptor[0] = static_cast<uint8_t>(entry.FirstWord);
        descriptor[1] = static_cast<uint8_t>(entry.FirstWord >> 8);
        descriptor[2] = static_cast<uint8_t>(entry.LastWord);
        descriptor[3] = static_cast<uint8_t>(entry.LastWord >> 8);
        // The reader keeps every image inside ImageSize; the bound only guards the buffer.
        for (int s = 0; s < entry.SampleCount; ++s)
        {
            const size_t at = static_cast<size_t>(entry.DataOffset) + 2 * static_cast<size_t>(s);
            if (at + 1 >= ImageSize)
                break;
            image[at] = static_cast<uint8_t>(entry.Samples[s]);
            image[at + 1] = static_cast<uint8_t>(entry.Samples[s] >> 8);
        }
    }
}
