// Upload of a user-drawn Epson waveform into the head boards' wave-data RAM, point by point through
// head register 11 with a verifying read through registers 11 and 12, and the conversion of levels
// into DA values.
#include "DLL_Helper.h"

#include <cstdint>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>

#include <boost/numeric/conversion/cast.hpp>

#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "DLL_Internal.h"
#include "FileHelper.h"
#include "Serialize_Waveform_Epson.h"
#include "StaticHelper.h"

namespace
{
constexpr unsigned WaveData_ReadTimeoutMs = 2000;
constexpr unsigned MaxPoints = 2048;
constexpr unsigned Bit_Write = 0x80000000u;
constexpr unsigned Bit_Mark = 0x400u;

void WaveData_Progress_Post(float percent)
{
    CM_Helper::post_message(EBrannochId::Progress_Value, &percent, sizeof(percent));
}

bool Marked(const std::vector<SCh7Param>& ranges, int64_t address)
{
    for (const SCh7Param& r : ranges)
        if (r.first <= address && address < static_cast<int64_t>(r.first) + r.count)
            return true;
    return false;
}

// The DA value of point i of a line, in the order of operations the boards' tools use.
int Line_DA(const SWaveform_Line& line, float voltage, int i)
{
    float step = (line.endLevel - line.startLevel) / static_cast<float>(line.pointCount);
    step = step * voltage;
    step = step / 100.0f;
    const float base = line.startLevel * voltage / 100.0f;
    return DLL_Helper::WaveData_Voltage_2_DAValue(static_cast<float>(i) * step + base);
}

// Reads a point of a board on the given device: address request on register 11, reply on register 12
// carrying the requested address bits.
bool Point_Read(int device, int headBoard, unsigned address, unsigned& value, bool& mark)
{
    const unsigned field = (address & 0x7FFu) << 16;
    if (!DDL_Helper::Reg_Write(device, BoardType_Head, headBoard, RegHead_WaveData_Address, field))
    {
        KLOG(Error) << "failure: read request of point " << address;
        return false;
    }
    unsigned reply = 0;
    if (!DDL_Helper::Reg_Read(device, BoardType_Head, headBoard, RegHead_WaveData_Read, reply, WaveData_ReadTimeoutMs))
    {
        KLOG(Error) << "failure: read register 12 of head board " << headBoard;
        return false;
    }
    if ((reply & field) != field)
    {
        KLOG(Error) << "failure: reply 0x" << std::hex << reply << " is not of point " << std::dec << address;
        return false;
    }
    value = reply & 0x3FFu;
    mark = (reply & Bit_Mark) != 0;
    return true;
}

bool Address_Valid(unsigned address)
{
    return address < MaxPoints;
}

void WaveData_Error_Text(std::wstring& errorText, const std::wstring& text)
{
    errorText = text;
    KLOG(Error) << std::string(text.begin(), text.end());
}
} // namespace

int DLL_Helper::WaveData_Voltage_2_DAValue(float volts)
{
    const float x = (volts - 1.48f) / 0.03625f;
    const int n = boost::numeric_cast<int>(x);  // cut toward zero
    if (n <= 0)
        return 0;
    return n >= 1023 ? 1023 : n;
}

bool DLL_Helper::WaveData_DA_Read(int firstAddress, const SWaveform_Line& line, const Serialize_Waveform_Epson& set,
                                  std::vector<unsigned>& words)
{
    const float voltage = set.WaveformCommon().standardVoltage;
    for (int i = 0; i < line.pointCount; ++i)
    {
        const unsigned da = static_cast<unsigned>(Line_DA(line, voltage, i));
        words.push_back(da + (Marked(set.VecCh7Param(), int64_t(firstAddress) + i) ? 1024u : 0u));
    }
    return true;
}

bool DLL_Helper::WaveData_Write(int device, int headBoard, unsigned address, unsigned value, bool mark)
{
    KLOG_SCOPE();
    if (!Address_Valid(address))
    {
        KLOG(Error) << "failure: point address " << address << " (0-2047)";
        return false;
    }
    const unsigned word = (value & 0x3FFu) | (mark ? Bit_Mark : 0u) | (address << 16) | Bit_Write;
    if (!DDL_Helper::Reg_Write(device, BoardType_Head, headBoard, RegHead_WaveData_Address, word))
    {
        KLOG(Error) << "failure: write point " << address << " of head board " << headBoard;
        return false;
    }
    unsigned back = 0;
    bool backMark = false;
    if (!Point_Read(device, headBoard, address, back, backMark) || back != value || backMark != mark)
    {
        KLOG(Error) << "failure: point " << address << " of head board " << headBoard << " on device " << device
                    << " reads " << back << (backMark ? " marked" : "") << ", written " << value
                    << (mark ? " marked" : "");
        return false;
    }
    return true;
}

bool DLL_Helper::WaveData_Write(unsigned address, unsigned value, bool mark)
{
    KLOG_SCOPE();
    if (!brisquet_detail::HeadBoards_ForEach([address, value, mark](int device, int headBoard) {
            return WaveData_Write(device, headBoard, address, value, mark);
        }))
    {
        KLOG(Error) << "failure: point " << address;
        return false;
    }
    return true;
}

bool DLL_Helper::WaveData_Read(int headBoard, unsigned address, unsigned& value, bool& mark)
{
    KLOG_SCOPE();
    if (!Address_Valid(address))
    {
        KLOG(Error) << "failure: point address " << address << " (0-2047)";
        return false;
    }
    return Point_Read(0, headBoard, address, value, mark);
}

bool DLL_Helper::WaveData_Write(int firstAddress, const SWaveform_Line& line, const Serialize_Waveform_Epson& set,
                                int totalPoints)
{
    KLOG_SCOPE();
    const int64_t end = int64_t(firstAddress) + (line.pointCount > 0 ? line.pointCount : 0);
    if (firstAddress < 0 || end > MaxPoints)
    {
        KLOG(Error) << "failure: points " << firstAddress << " to " << end - 1 << " beyond 0-2047";
        return false;
    }
    const float voltage = set.WaveformCommon().standardVoltage;
    for (int i = 0; i < line.pointCount; ++i)
    {
        const unsigned address = static_cast<unsigned>(firstAddress + i);
        const int da = Line_DA(line, voltage, i);
        if (!WaveData_Write(address, static_cast<unsigned>(da), Marked(set.VecCh7Param(), address)))
        {
            KLOG(Error) << "failure: point " << address;
            return false;
        }
    }
    if (totalPoints > 0)
        WaveData_Progress_Post(static_cast<float>(end) * 100.0f / static_cast<float>(totalPoints));
    return true;
}

bool DLL_Helper::WaveData_Write(const std::vector<SCh7Param>& ranges, const std::vector<int>& values)
{
    KLOG_SCOPE();
    if (values.size() > MaxPoints)
    {
        KLOG(Error) << "failure: " << values.size() << " points, at most 2048";
        return false;
    }
    const size_t size = values.size();
    for (size_t i = 0; i < size; ++i)
    {
        if (!WaveData_Write(static_cast<unsigned>(i), static_cast<unsigned>(values[i]), Marked(ranges, int64_t(i))))
        {
            KLOG(Error) << "failure: point " << i;
            return false;
        }
        WaveData_Progress_Post(static_cast<float>(i + 1) * 100.0f / static_cast<float>(size));
    }
    return true;
}

bool DLL_Helper::WaveData_Write(const Serialize_Waveform_Epson& set, std::wstring& errorText)
{
    KLOG_SCOPE();
    int64_t total = 0;
    for (const SWaveform_Segment& segment : set.VecWaveform_Segment())
        for (const SWaveform_Line& line : segment.lines)
            total += line.pointCount > 0 ? line.pointCount : 0;
    if (total > MaxPoints)
    {
        WaveData_Error_Text(errorText, L"The waveform has " + std::to_wstring(total) + L" points, at most 2048. failure.");
        return false;
    }
    if (!Epson_Waveform_UseRamData_Set(true))
    {
        WaveData_Error_Text(errorText, L"Epson_Waveform_UseRamData_Set(true) failure.");
        return false;
    }
    if (!WaveData_Cmd_Set(set.WaveformCommon().command))
    {
        WaveData_Error_Text(errorText, L"DLL_Helper::WaveData_Cmd_Set(...) failure.");
        return false;
    }
    WaveData_Progress_Post(0.0f);
    int first = 0;
    for (const SWaveform_Segment& segment : set.VecWaveform_Segment())
    {
        for (const SWaveform_Line& line : segment.lines)
        {
            if (!WaveData_Write(first, line, set, static_cast<int>(total)))
            {
                KLOG(Error) << "failure: line at point " << first;
                return false;
            }
            first += line.pointCount > 0 ? line.pointCount : 0;
        }
    }
    if (!WaveData_Count_Set(first))
    {
        WaveData_Error_Text(errorText, L"WaveData_Count_Set(...) failure.");
        return false;
    }
    WaveData_Progress_Post(100.0f);
    return true;
}

bool DLL_Helper::WaveData_Count_Set(int count)
{
    KLOG_SCOPE();
    const unsigned value = boost::numeric_cast<unsigned>(count);
    if (!brisquet_detail::HeadBoards_ForEach([value](int device, int headBoard) {
            return DDL_Helper::Reg_Write(device, BoardType_Head, headBoard, RegHead_WaveData_Count, value);
        }))
    {
        KLOG(Error) << "failure: point count " << count;
        return false;
    }
    return true;
}

bool DLL_Helper::WaveData_Count_Get(int headBoard, int& count)
{
    KLOG_SCOPE();
    unsigned value = 0;
    if (!DDL_Helper::Reg_Read(0, BoardType_Head, headBoard, RegHead_WaveData_Count, value, WaveData_ReadTimeoutMs))
    {
        KLOG(Error) << "failure: read register 13 of head board " << headBoard;
        return false;
    }
    count = boost::numeric_cast<int>(value);
    return true;
}

bool DLL_Helper::WaveData_Cmd_Set(unsigned word)
{
    KLOG_SCOPE();
    uint32_t reversed = word;
    StaticHelper::endian_reverse_by_bit_inplace(reversed);
    if (!brisquet_detail::HeadBoards_ForEach([reversed](int device, int headBoard) {
            return DDL_Helper::Reg_Write(device, BoardType_Head, headBoard, RegHead_WaveData_Cmd, reversed);
        }))
    {
        KLOG(Error) << "failure: waveform command";
        return false;
    }
    return true;
}

bool DLL_Helper::WaveData_2_Mif(const Serialize_Waveform_Epson& set, std::wstring path, int startAddress)
{
    KLOG_SCOPE();
    std::vector<unsigned> words;
    int address = 0;
    for (const SWaveform_Segment& segment : set.VecWaveform_Segment())
    {
        for (const SWaveform_Line& line : segment.lines)
        {
            WaveData_DA_Read(address, line, set, words);
            address += line.pointCount > 0 ? line.pointCount : 0;
        }
    }
    std::ofstream out(FileHelper::fs_path(path), std::ios::binary | std::ios::trunc);
    if (!out)
    {
        KLOG(Error) << "failure: open " << FileHelper::fs_path(path).string();
        return false;
    }
    for (size_t i = 0; i < words.size(); ++i)
    {
        std::ostringstream line;
        line << std::left << std::setw(6) << (int64_t(startAddress) + int64_t(i)) << " : " << words[i] << ";\r\n";
        out << line.str();
    }
    out.close();
    if (out.fail())
    {
        KLOG(Error) << "failure: write " << FileHelper::fs_path(path).string();
        return false;
    }
    return true;
}
