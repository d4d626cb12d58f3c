/*
 * Holds a table of ink records in memory, moves it to and from an INI file, and turns wave data
 * into a bit-sliced waveform image. File paths are rebuilt on every call from the current
 * head-board name, so the name has to be set before anything is loaded or saved. Edits to the
 * table stay in memory until SaveCfg writes them. For an image, WaveSizes_Get gives the buffer
 * sizes, ReadWaveData fills the wave data, and ExchangDataFromSeletedIndex combines it with one
 * selection per channel. That last step uses only its arguments, not the table.
 */
#include "CInkCfgMagr.h"

// Narrow text only: the file is not UTF-8 and no wide-character interface is wanted.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "BLW_Helper.h"
#include "CCustomBoostLog.h"
#include "FileHelper.h"
#include "StringUtils.h"

namespace
{
constexpr const char* IniFileName = "DataCfg.ini";
constexpr const char* CountSection = "nInkType";
constexpr const char* CountKey = "Counts";
constexpr int32_t DefaultBaseTemp = 20;
constexpr double DefaultConstant = 1.009;

// The number is the record's position in the table, counted from 0, so deleting a record renumbers
// the sections of all later ones at the next save.
std::string Section_Name(size_t index)
{
    return "Ink" + std::to_string(index);
}

// The index is part of the key text itself: name "WaveSel" and index 3 give the key "WaveSel[3]".
std::string Indexed_Key(const char* name, int index)
{
    return std::string(name) + "[" + std::to_string(index) + "]";
}

// SimpleIni reads integers as long (64 bits here); a value a 32-bit field cannot hold is as bad as one
// with characters left over and reads as the default.
int32_t Int32_Get(const CSimpleIniA& ini, const std::string& section, const char* key, int32_t defaultValue)
{
    const long value = ini.GetLongValue(section.c_str(), key, defaultValue);
    // For example, nBaseTemp = 3000000000 does not fit and reads as 20 instead of being cut to
    // some other number.
    return (value < INT32_MIN || value > INT32_MAX) ? defaultValue : static_cast<int32_t>(value);
}

// Taking the array by reference keeps its size in the type, so sizeof gives 256 and not the size
// of a pointer. At most 255 bytes are copied, and the last byte is set because strncpy adds no
// terminator to a text that fills its limit.
void Text_Get(const CSimpleIniA& ini, const std::string& section, const char* key, char (&out)[256])
{
    const char* value = ini.GetValue(section.c_str(), key, "");
    std::strncpy(out, value, sizeof(out) - 1);
    out[sizeof(out) - 1] = '\0';
}

// "%f" with six decimals, as the table is saved. SimpleIni's own double setter formats into 64 bytes, which
// a large value (from 1e57 on) overruns.
void Double_Set(CSimpleIniA& ini, const char* section, const char* key, double value)
{
    // The first pass only measures: 1.009 becomes "1.009000", so length is 8. A negative result,
    // which is an error, is treated as length 0 below.
    const int length = std::snprintf(nullptr, 0, "%f", value);
    std::string text(static_cast<size_t>(std::max(length, 0)), '\0');
    // The size includes one byte for the terminator, which lands on the string's own closing zero.
    std::snprintf(text.data(), text.size() + 1, "%f", value);
    ini.SetValue(section, key, text.c_str());
}

// Reads the whole file before parsing it. The stream is closed on return, so SaveCfg replaces the
// file without still holding it open.
bool File_Load(const std::wstring& path, CSimpleIniA& ini)
{
    std::ifstream in(FileHelper::fs_path(path), std::ios::binary);
    bool loaded = static_cast<bool>(in);
    if (loaded)
    {
        const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // SimpleIni reports errors as negative codes; zero and above mean success.
        loaded = !in.bad() && ini.LoadData(content) >= 0;
    }
    if (!loaded)
        KLOG(Error) << "failure: cannot load " << FileHelper::native_path_get(path);
    return loaded;
}

// The bits of one 36-byte slot per channel spread over 16 * slotBytes rows of two bytes: in row r, the
// bit of channel k is bit 7 - (r mod 8) of byte r / 16 of its slot (each byte fills 16 rows, its bits
// from the most significant down, twice over); channel k goes to byte k / 8, bit 7 - (k mod 8).
void Rows_Spread(const std::vector<std::vector<uint8_t>>& slots, size_t slotBytes, unsigned char* out)
{
    const size_t rows = slotBytes * 16;
    // The loop below only ORs bits in, so the output has to start at zero.
    std::memset(out, 0, rows * 2);
    for (size_t r = 0; r < rows; ++r)
        for (size_t k = 0; k < slots.size(); ++k)
        {
            // Row 21 takes byte 1, bit 2 of every slot; row 29 takes the same bit again, as 21 and
            // 29 leave the same remainder modulo 8.
            const uint8_t bit = static_cast<uint8_t>((slots[k][r / 16] >> (7 - (r % 8))) & 1u);
            // Channel 10 in row 21 lands in out[43], bit 5. A row has two bytes, so more than 16
            // slots would spill into the next row.
            out[2 * r + k / 8] = static_cast<uint8_t>(out[2 * r + k / 8] | (bit << (7 - (k % 8))));
        }
}
} // namespace

// Only the name changes. Records already loaded stay in the table, and a SaveCfg without a new
// ReadCfg writes them to the new board's folder.
bool CInkCfgMagr::SetHeadBoardName(const std::string& name)
{
    m_headBoardName = name;
    return true;
}

std::string CInkCfgMagr::GetheadBoardName() const
{
    return m_headBoardName;
}

std::wstring CInkCfgMagr::TargetFile_get(std::wstring fileName) const
{
    // The board name is stored as GB2312 bytes and is widened before it becomes a folder name.
    const std::filesystem::path path = FileHelper::fs_path(BLW_Helper::StartFolder_Get()) / "AssemblyData" /
                                       "Variable" /
                                       FileHelper::fs_path(StringUtils::string_2_wstring(m_headBoardName, CCharSetName::GB2312)) /
                                       "ToshbaCfg" / FileHelper::fs_path(fileName);
    return FileHelper::wide_path_get(path);
}

bool CInkCfgMagr::ReadCfg()
{
    KLOG_SCOPE();
    CSimpleIniA ini;
    if (!File_Load(TargetFile_get(L"DataCfg.ini"), ini))
        return false;
    // A file without this key counts as zero inks: the load succeeds and empties the table.
    const long count = ini.GetLongValue(CountSection, CountKey, 0);
    if (count < 0 || count > MaxInkCount)
    {
        KLOG(Error) << "failure: " << IniFileName << " announces " << count << " inks, at most " << MaxInkCount;
        return false;
    }
    // Records are gathered in a local vector and moved into the table at the end, so a refused
    // file leaves the current table in place.
    std::vector<_InkCfg_> inks;
    inks.reserve(static_cast<size_t>(count));
    for (long i = 0; i < count; ++i)
    {
        const std::string section = Section_Name(static_cast<size_t>(i));
        const char* s = section.c_str();
        _InkCfg_ ink{};
        ink.nBaseTemp = Int32_Get(ini, section, "nBaseTemp", DefaultBaseTemp);
        ink.nBaseTempW = Int32_Get(ini, section, "nBaseTempW", DefaultBaseTemp);
        ink.dbXConstant = ini.GetDoubleValue(s, "dbXConstant", DefaultConstant);
        ink.dbXOffsetConstant = ini.GetDoubleValue(s, "dbXOffsetConstant", DefaultConstant);
        ink.dbVTCompant = ini.GetDoubleValue(s, "dbVTCompant", DefaultConstant);
        ink.dbXConstantW = ini.GetDoubleValue(s, "dbXConstantW", DefaultConstant);
        ink.dbXOffsetConstantW = ini.GetDoubleValue(s, "dbXOffsetConstantW", DefaultConstant);
        ink.dbVTCompantW = ini.GetDoubleValue(s, "dbVTCompantW", DefaultConstant);
        for (int n = 0; n < 32; ++n)
        {
            ink.bWhite[n] = ini.GetLongValue(s, Indexed_Key("bWhite", n).c_str(), 0) != 0;
            ink.WaveSel[n] = static_cast<uint8_t>(ini.GetLongValue(s, Indexed_Key("WaveSel", n).c_str(), 0));
        }
        Text_Get(ini, section, "strFileName", ink.strFileName);
        Text_Get(ini, section, "strWFileName", ink.strWFileName);
        // Negative dimensions are accepted here; WaveSizes_Get refuses them when a download is
        // sized.
        ink.nRows = Int32_Get(ini, section, "nRows", 0);
        ink.nCols = Int32_Get(ini, section, "nCols", 0);
        ink.nWRows = Int32_Get(ini, section, "nWRows", 0);
        ink.nWCols = Int32_Get(ini, section, "nWCols", 0);
        inks.push_back(ink);
    }
    m_inks = std::move(inks);
    return true;
}

// Loads the existing file and sets the table's keys over it, so sections and keys that the table
// does not own survive the save.
bool CInkCfgMagr::SaveCfg()
{
    KLOG_SCOPE();
    CSimpleIniA ini;
    const std::wstring path = TargetFile_get(L"DataCfg.ini");
    // The table is only ever updated: a folder without the file stays without it.
    if (!File_Load(path, ini))
        return false;
    // The count decides what is read back. After going from five inks to four, section "Ink4" is
    // still in the file, but ReadCfg stops at "Ink3".
    ini.SetLongValue(CountSection, CountKey, static_cast<long>(m_inks.size()));
    for (size_t i = 0; i < m_inks.size(); ++i)
    {
        const _InkCfg_& ink = m_inks[i];
        const std::string section = Section_Name(i);
        const char* s = section.c_str();
        ini.SetLongValue(s, "nBaseTemp", ink.nBaseTemp);
        Double_Set(ini, s, "dbXConstant", ink.dbXConstant);
        Double_Set(ini, s, "dbXOffsetConstant", ink.dbXOffsetConstant);
        Double_Set(ini, s, "dbVTCompant", ink.dbVTCompant);
        ini.SetLongValue(s, "nBaseTempW", ink.nBaseTempW);
        Double_Set(ini, s, "dbXConstantW", ink.dbXConstantW);
        Double_Set(ini, s, "dbXOffsetConstantW", ink.dbXOffsetConstantW);
        Double_Set(ini, s, "dbVTCompantW", ink.dbVTCompantW);
        for (int n = 0; n < 32; ++n)
        {
            ini.SetLongValue(s, Indexed_Key("WaveSel", n).c_str(), ink.WaveSel[n]);
            ini.SetLongValue(s, Indexed_Key("bWhite", n).c_str(), ink.bWhite[n] ? 1 : 0);
        }
        // The record's buffers may lack their terminator when filled by a caller.
        ini.SetValue(s, "strFileName", std::string(ink.strFileName, strnlen(ink.strFileName, 255)).c_str());
        ini.SetValue(s, "strWFileName", std::string(ink.strWFileName, strnlen(ink.strWFileName, 255)).c_str());
        ini.SetLongValue(s, "nRows", ink.nRows);
        ini.SetLongValue(s, "nCols", ink.nCols);
        ini.SetLongValue(s, "nWRows", ink.nWRows);
        ini.SetLongValue(s, "nWCols", ink.nWCols);
    }
    std::string content;
    // The text is built completely in memory first; if that fails, the file on disk is not
    // touched.
    if (ini.Save(content) < 0 || !FileHelper::write_file_atomic(path, content.data(), content.size()))
    {
        KLOG(Error) << "failure: cannot write " << FileHelper::native_path_get(path);
        return false;
    }
    return true;
}

// A length of 0 with a non-null pointer passes the check and asks for an empty file.
bool CInkCfgMagr::SaveWaveData(std::wstring fileName, const unsigned char* data, int length)
{
    KLOG_SCOPE();
    if (data == nullptr || length < 0)
    {
        KLOG(Error) << "failure: no data or a negative length";
        return false;
    }
    // Like the table, through the flushed temporary-and-rename: a crash never leaves half a waveform.
    if (!FileHelper::write_file_atomic(TargetFile_get(fileName), data, static_cast<size_t>(length)))
    {
        KLOG(Error) << "failure: cannot write " << FileHelper::native_path_get(TargetFile_get(fileName));
        return false;
    }
    return true;
}

bool CInkCfgMagr::ReadWaveData(std::wstring fileName, unsigned char* buffer, int length)
{
    KLOG_SCOPE();
    if (buffer == nullptr || length < 0)
    {
        KLOG(Error) << "failure: no buffer or a negative length";
        return false;
    }
    // A folder opens for reading here but is no wave data file (an empty file name names the folder).
    const std::filesystem::path path = FileHelper::fs_path(TargetFile_get(fileName));
    // With an error code the directory test does not throw; if it cannot tell, the open below
    // decides.
    std::error_code error;
    std::ifstream in;
    if (!std::filesystem::is_directory(path, error))
        in.open(path, std::ios::binary);
    if (!in.is_open())
    {
        KLOG(Error) << "failure: cannot open " << FileHelper::native_path_get(TargetFile_get(fileName));
        return false;
    }
    // Clearing first gives a short file a defined tail: 300 bytes read into a 480-byte buffer
    // leave 180 zeros. A longer file is cut at length.
    std::memset(buffer, 0, static_cast<size_t>(length));
    in.read(reinterpret_cast<char*>(buffer), length);
    // Reaching the end early sets the fail and end flags but not the bad flag, so a short file
    // still counts as success.
    return !in.bad();
}

void CInkCfgMagr::AddInkInfo(_InkCfg_ record)
{
    m_inks.push_back(record);
}

// Changes to the returned copy reach the table only through SetAt.
_InkCfg_ CInkCfgMagr::GetInkInfo(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_inks.size())
        return _InkCfg_{};
    return m_inks[static_cast<size_t>(index)];
}

// Each stored name is widened for the comparison, with its length bounded by the buffer in case
// the terminator is missing. Only strFileName is compared, not strWFileName.
_InkCfg_ CInkCfgMagr::GetInkInfoFromName(const std::wstring& name) const
{
    for (const _InkCfg_& ink : m_inks)
    {
        const std::string text(ink.strFileName, strnlen(ink.strFileName, sizeof(ink.strFileName)));
        if (StringUtils::string_2_wstring(text, CCharSetName::GB2312) == name)
            return ink;
    }
    return _InkCfg_{};
}

// An index outside the table is ignored without a log entry or a result; SetAt never appends.
void CInkCfgMagr::SetAt(int index, _InkCfg_ record)
{
    if (index >= 0 && static_cast<size_t>(index) < m_inks.size())
        m_inks[static_cast<size_t>(index)] = record;
}

// Later records move down by one, so indices taken before the call no longer match them.
void CInkCfgMagr::DeleteAt(int index)
{
    if (index >= 0 && static_cast<size_t>(index) < m_inks.size())
        m_inks.erase(m_inks.begin() + index);
}

int CInkCfgMagr::GetInkTypeCount() const
{
    return static_cast<int>(m_inks.size());
}

bool CInkCfgMagr::WaveSizes_Get(const _InkCfg_& record, bool fixedSize, SInkWaveSizes& sizes)
{
    KLOG_SCOPE();
    if (fixedSize)
    {
        // The second file has size 0 because the 480 bytes already hold both halves, ordinary and
        // white.
        sizes = {SelectedWaveDataBytes, 0, SelectedImageBytes};
        return true;
    }
    if (record.nRows < 0 || record.nCols < 0 || record.nWRows < 0 || record.nWCols < 0)
    {
        KLOG(Error) << "failure: negative wave data dimension " << record.nRows << " x " << record.nCols << ", "
                    << record.nWRows << " x " << record.nWCols;
        return false;
    }
    // Widening before multiplying keeps the product of two 32-bit values from overflowing. With
    // nRows 100 and nCols 14, this is 1400 bytes and the image is 101 * 64 = 6464.
    const uint64_t first = static_cast<uint64_t>(record.nCols) * static_cast<uint64_t>(record.nRows);
    const uint64_t second = static_cast<uint64_t>(record.nWCols) * static_cast<uint64_t>(record.nWRows);
    const uint64_t image = (static_cast<uint64_t>(record.nRows) + 1) * 64;
    if (first > MaxWaveBytes || second > MaxWaveBytes || image > MaxWaveBytes)
    {
        KLOG(Error) << "failure: wave data of " << first << " and " << second << " bytes, image of " << image
                    << " bytes, at most " << MaxWaveBytes;
        return false;
    }
    sizes = {static_cast<size_t>(first), static_cast<size_t>(second), static_cast<size_t>(image)};
    return true;
}

// Both forms fill one slot of bytes per channel for each image half, then let Rows_Spread turn the
// slots into rows of channel bits. All checks come before the first write to image. The row form
// ignores white and swapHalves.
bool CInkCfgMagr::ExchangDataFromSeletedIndex(unsigned char* waveSel, bool* white, unsigned char* waveData,
                                              unsigned char* /*whiteData*/, unsigned char* image, bool selectedForm,
                                              int rows, int cols, int count, bool swapHalves)
{
    KLOG_SCOPE();
    if (image == nullptr || waveData == nullptr || waveSel == nullptr || (selectedForm && white == nullptr))
    {
        KLOG(Error) << "failure: missing buffer";
        return false;
    }
    if (selectedForm)
    {
        if (count < 1 || count > ChannelCount)
        {
            KLOG(Error) << "failure: " << count << " channels, 1 to " << ChannelCount << " allowed";
            return false;
        }
        constexpr size_t SlotBytes = 36;
        constexpr size_t BlockBytes = 40;
        constexpr size_t HalfBytes = SelectedWaveDataBytes / 2;
        // All 16 slots exist even when count is smaller, so the missing channels come out as zero
        // bits.
        std::vector<std::vector<uint8_t>> a(ChannelCount, std::vector<uint8_t>(SlotBytes, 0));
        std::vector<std::vector<uint8_t>> b = a;
        for (int n = 0; n < count; ++n)
        {
            const int d = waveSel[n];
            // A selection outside 1 to 6 leaves the channel's slots zero, and the test also keeps
            // the block address inside the 480 bytes.
            if (d < 1 || d > 6)
                continue;
            // Selection 3 on a white channel starts at 240 + 80 = 320; the last white block covers
            // 440 to 479.
            const uint8_t* block = waveData + (white[n] ? HalfBytes : 0) + BlockBytes * static_cast<size_t>(d - 1);
            // common 0-12, group one variants 13-14 / 15-16, common 17-35, group two variants 36-37 / 38-39
            const auto slot_fill = [block](std::vector<uint8_t>& slot, size_t v1, size_t v2) {
                std::copy(block, block + 13, slot.begin());
                std::copy(block + v1, block + v1 + 2, slot.begin() + 13);
                std::copy(block + 17, block + 36, slot.begin() + 15);
                std::copy(block + v2, block + v2 + 2, slot.begin() + 34);
            };
            const bool even = (n % 2) == 0;
            // Neighbouring channels take opposite variants, and b reverses the choice made in a.
            // Channel 0 has bytes 13-14 and 36-37 in a, then 15-16 and 38-39 in b.
            slot_fill(a[static_cast<size_t>(n)], even ? 13 : 15, even ? 36 : 38);
            slot_fill(b[static_cast<size_t>(n)], even ? 15 : 13, even ? 38 : 36);
        }
        // Each half is 36 * 16 rows of two bytes, 1152 in all, so the two calls fill the image
        // exactly, whichever comes first.
        const size_t half = SelectedImageBytes / 2;
        Rows_Spread(a, SlotBytes, image + (swapHalves ? half : 0));
        Rows_Spread(b, SlotBytes, image + (swapHalves ? 0 : half));
        return true;
    }
    if (count != ChannelCount || rows < 0 || cols < 0)
    {
        KLOG(Error) << "failure: row form with " << count << " channels, " << rows << " rows, " << cols << " columns";
        return false;
    }
    // Selection c reads wave data up to (2c + 2) * rows - 1; the data holds rows * cols bytes.
    for (int n = 0; n < count; ++n)
    {
        const int c = waveSel[n];
        // Selections outside 1 to cols / 2 mean no waveform and are skipped. With 8 columns, pair
        // 3 reads columns 6 and 7 and passes, while pair 4 would need columns 8 and 9 and is
        // refused.
        if (c >= 1 && c <= cols / 2 && 2 * static_cast<int64_t>(c) + 2 > cols && rows > 0)
        {
            KLOG(Error) << "failure: channel " << n << " selects column pair " << c << " of " << cols << " columns";
            return false;
        }
    }
    // One byte more than the rows, for the leading byte of each slot.
    const size_t length = static_cast<size_t>(rows) + 1;
    std::vector<std::vector<uint8_t>> p(ChannelCount, std::vector<uint8_t>(length, 0));
    std::vector<std::vector<uint8_t>> q = p;
    const size_t r = static_cast<size_t>(rows);
    for (int n = 0; n < count; ++n)
    {
        const int c = waveSel[n];
        if (c < 1 || c > cols / 2)
            continue;
        const size_t cc = static_cast<size_t>(c);
        // Only a selected channel gets this leading byte, and only in the first half; in q it
        // stays zero.
        p[static_cast<size_t>(n)][0] = 8;
        // Wave data is stored column after column. With 100 rows, selection 2 copies bytes 400-499
        // to p and 500-599 to q.
        std::copy(waveData + 2 * cc * r, waveData + 2 * cc * r + r, p[static_cast<size_t>(n)].begin() + 1);
        std::copy(waveData + (2 * cc + 1) * r, waveData + (2 * cc + 1) * r + r, q[static_cast<size_t>(n)].begin() + 1);
    }
    Rows_Spread(p, length, image);
    // The first half takes 16 * length rows of two bytes. With 100 rows the second starts at 3232
    // and ends at 6464, the image size from WaveSizes_Get.
    Rows_Spread(q, length, image + 32 * length);
    return true;
}
