// Line-coded waveform upload: one coded word per waveform line, the channel-7 ranges and the common
// words in registers of their own, under the boards' operate flag.
#include "DLL_Helper.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "DLL_Internal.h"
#include "Serialize_Waveform_Epson.h"
#include "StaticHelper.h"

namespace
{
constexpr unsigned Wave2_ReadTimeoutMs = 2000;
constexpr int MaxEntries = 256;
constexpr int MaxLinePoints = 511;
constexpr int MaxRangeCount = 255;
constexpr int MaxAddress = 2047;

bool Wave2_AllBoards_Write(ERegAddress_Head reg, unsigned word)
{
    if (!brisquet_detail::HeadBoards_ForEach([reg, word](int device, int headBoard) {
            return DDL_Helper::Reg_Write(device, BoardType_Head, headBoard, reg, word);
        }))
    {
        KLOG(Error) << "failure: register " << static_cast<uint32_t>(reg) << " of the head boards";
        return false;
    }
    return true;
}

void Error_Text(std::wstring& errorText, const std::wstring& text)
{
    errorText = text;
    KLOG(Error) << std::string(text.begin(), text.end());
}

void Progress_Post(float percent)
{
    CM_Helper::post_message(EBrannochId::Progress_Value, &percent, sizeof(percent));
}

// The first field of the set that does not fit its bits, as an error text; empty when all fit.
std::wstring Set_Refusal(const Serialize_Waveform_Epson& set)
{
    int lines = 0;
    for (const SWaveform_Segment& segment : set.VecWaveform_Segment())
    {
        for (const SWaveform_Line& line : segment.lines)
        {
            if (line.pointCount <= 0)
                continue;
            ++lines;
            if (line.pointCount > MaxLinePoints)
                return L"A line of " + std::to_wstring(line.pointCount) + L" points (at most 511). failure.";
        }
    }
    if (lines > MaxEntries)
        return L"The waveform has " + std::to_wstring(lines) + L" lines (at most 256). failure.";
    const auto& ranges = set.VecCh7Param();
    if (ranges.size() > static_cast<size_t>(MaxEntries))
        return L"The waveform has " + std::to_wstring(ranges.size()) + L" channel-7 ranges (at most 256). failure.";
    for (const SCh7Param& r : ranges)
    {
        if (r.count < 0 || r.count > MaxRangeCount)
            return L"A channel-7 range of " + std::to_wstring(r.count) + L" points (0-255). failure.";
        if (r.first < 0 || r.first > MaxAddress)
            return L"A channel-7 range from point " + std::to_wstring(r.first) + L" (0-2047). failure.";
    }
    return std::wstring();
}

// Sets the operate flag for one upload and clears it however the upload ends.
class COperateFlag
{
public:
    bool Init(std::wstring& errorText)
    {
        if (!DLL_Helper::Wave2_Operate_Set(true))
        {
            Error_Text(errorText, L"Wave2_Operate_Set(...) failure.");
            return false;
        }
        return true;
    }
    ~COperateFlag()
    {
        if (!DLL_Helper::Wave2_Operate_Set(false))
            KLOG(Error) << "failure: operate flag not cleared";
    }
};
} // namespace

bool DLL_Helper::Wave2_Voltage_Offset_Set(unsigned word)
{
    KLOG_SCOPE();
    return Wave2_AllBoards_Write(RegHead_Wave2_Voltage_Offset, word);
}

bool DLL_Helper::Wave2_Scale_Set(unsigned word)
{
    KLOG_SCOPE();
    return Wave2_AllBoards_Write(RegHead_Wave2_Scale, word);
}

bool DLL_Helper::Wave2_Small_Loop_Set(unsigned word)
{
    KLOG_SCOPE();
    return Wave2_AllBoards_Write(RegHead_Wave2_Small_Loop, word);
}

bool DLL_Helper::Wave2_Command_Set(unsigned word)
{
    KLOG_SCOPE();
    uint32_t reversed = word;
    StaticHelper::endian_reverse_by_bit_inplace(reversed);
    return Wave2_AllBoards_Write(RegHead_Wave2_Command, reversed);
}

bool DLL_Helper::Wave2_Address_Set(unsigned word)
{
    KLOG_SCOPE();
    return Wave2_AllBoards_Write(RegHead_Wave2_Address, word);
}

bool DLL_Helper::Wave2_Data_Set(unsigned word)
{
    KLOG_SCOPE();
    return Wave2_AllBoards_Write(RegHead_Wave2_Data, word);
}

bool DLL_Helper::Wave2_Ch7_Address_Set(unsigned word)
{
    KLOG_SCOPE();
    return Wave2_AllBoards_Write(RegHead_Wave2_Ch7_Address, word);
}

bool DLL_Helper::Wave2_Ch7_Data_Set(unsigned word)
{
    KLOG_SCOPE();
    return Wave2_AllBoards_Write(RegHead_Wave2_Ch7_Data, word);
}

bool DLL_Helper::Wave2_Operate_Set(bool operate)
{
    KLOG_SCOPE();
    return Wave2_AllBoards_Write(RegHead_Wave2_Operate, operate ? 1u : 0u);
}

bool DLL_Helper::Wave2_Ch7_Data_Get(int headBoard, unsigned& word)
{
    KLOG_SCOPE();
    unsigned value = 0;
    if (!DDL_Helper::Reg_Read(0, BoardType_Head, headBoard, RegHead_Wave2_Ch7_Data, value, Wave2_ReadTimeoutMs))
    {
        KLOG(Error) << "failure: read register 71 of head board " << headBoard;
        return false;
    }
    word = value;
    return true;
}

bool DLL_Helper::Wave2_Operate_Get(int headBoard, bool& operate)
{
    KLOG_SCOPE();
    unsigned value = 0;
    if (!DDL_Helper::Reg_Read(0, BoardType_Head, headBoard, RegHead_Wave2_Operate, value, Wave2_ReadTimeoutMs))
    {
        KLOG(Error) << "failure: read register 72 of head board " << headBoard;
        return false;
    }
    operate = (value & 1u) != 0;
    return true;
}

bool DLL_Helper::WaveData2_Data_Write(int lineIndex, const SWaveform_Line& line, const Serialize_Waveform_Epson& set,
                                      int lineCount, std::wstring& errorText)
{
    KLOG_SCOPE();
    if (lineIndex < 0 || lineIndex >= MaxEntries || lineCount < 0 || lineCount > MaxEntries ||
        line.pointCount <= 0 || line.pointCount > MaxLinePoints)
    {
        Error_Text(errorText, L"line_index = " + std::to_wstring(lineIndex) + L", line_count = " +
                                  std::to_wstring(lineCount) + L", points = " + std::to_wstring(line.pointCount) +
                                  L" do not fit the line words. failure.");
        return false;
    }
    const unsigned address = static_cast<unsigned>(lineIndex) | (static_cast<unsigned>(lineCount) << 8);
    if (!Wave2_Address_Set(address))
    {
        Error_Text(errorText, L"Wave2_Address_Set(...) failure.");
        return false;
    }
    const float voltage = set.WaveformCommon().standardVoltage;
    const int start = WaveData_Voltage_2_DAValue(line.startLevel * voltage / 100.0f);
    const int end = WaveData_Voltage_2_DAValue(voltage * line.endLevel / 100.0f);
    const int step = (end - start) / line.pointCount;
    const unsigned data = static_cast<unsigned>(line.pointCount) | (static_cast<unsigned>(step < 0 ? -step : step) << 9) |
                          (static_cast<unsigned>(start) << 19) | (line.endLevel >= line.startLevel ? (1u << 29) : 0u) |
                          0x80000000u;
    if (!Wave2_Data_Set(data))
    {
        wchar_t hex[16];
        std::swprintf(hex, 16, L"%08X", data);
        Error_Text(errorText, L"Wave2_Data_Set(...) failure.\nline_index = " + std::to_wstring(lineIndex) +
                                  L"\nline_count = " + std::to_wstring(lineCount) + L"\ndata = " + hex);
        return false;
    }
    return true;
}

bool DLL_Helper::WaveData2_Ch7_Write(int rangeIndex, const SCh7Param& range, int rangeCount, std::wstring& errorText)
{
    KLOG_SCOPE();
    if (rangeIndex < 0 || rangeIndex >= MaxEntries || rangeCount < 0 || rangeCount > MaxEntries || range.count < 0 ||
        range.count > MaxRangeCount || range.first < 0 || range.first > MaxAddress)
    {
        Error_Text(errorText, L"range_index = " + std::to_wstring(rangeIndex) + L", range_count = " +
                                  std::to_wstring(rangeCount) + L", first = " + std::to_wstring(range.first) +
                                  L", count = " + std::to_wstring(range.count) + L" do not fit the range words. failure.");
        return false;
    }
    if (!Wave2_Ch7_Address_Set(static_cast<unsigned>(rangeIndex) | (static_cast<unsigned>(rangeCount) << 8)))
    {
        Error_Text(errorText, L"Wave2_Ch7_Address_Set(...) failure.");
        return false;
    }
    if (!Wave2_Ch7_Data_Set((static_cast<unsigned>(range.first) << 8) | static_cast<unsigned>(range.count) |
                            0x80000000u))
    {
        Error_Text(errorText, L"Wave2_Ch7_Data_Set(...) failure.");
        return false;
    }
    return true;
}

bool DLL_Helper::WaveData2_Write(const Serialize_Waveform_Epson& set, bool completionNotice, std::wstring& errorText)
{
    KLOG_SCOPE();
    const std::wstring refusal = Set_Refusal(set);
    if (!refusal.empty())
    {
        Error_Text(errorText, refusal);
        KLOG(Error) << "failure";
        return false;
    }
    COperateFlag operate;
    if (!operate.Init(errorText))
    {
        KLOG(Error) << "failure";
        return false;
    }
    Progress_Post(0.0f);
    if (!Epson_Waveform_UseRamData_Set(true))
    {
        Error_Text(errorText, L"Epson_Waveform_UseRamData_Set(true) failure.");
        return false;
    }
    const SWaveformCommon_Epson& common = set.WaveformCommon();
    const struct
    {
        bool (*setter)(unsigned);
        unsigned word;
        const wchar_t* text;
    } words[] = {
        {&Wave2_Voltage_Offset_Set, common.voltageOffset, L"Wave2_Voltage_Offset_Set(...) failure."},
        {&Wave2_Scale_Set, common.scale, L"Wave2_Scale_Set(...) failure."},
        {&Wave2_Small_Loop_Set, common.smallLoop, L"Wave2_Small_Loop_Set(...) failure."},
        {&Wave2_Command_Set, common.command, L"Wave2_Command_Set(...) failure."},
    };
    for (const auto& w : words)
    {
        if (!w.setter(w.word))
        {
            Error_Text(errorText, w.text);
            return false;
        }
    }
    int lineCount = 0;
    for (const SWaveform_Segment& segment : set.VecWaveform_Segment())
        for (const SWaveform_Line& line : segment.lines)
            lineCount += line.pointCount > 0 ? 1 : 0;
    int lineIndex = 0;
    for (const SWaveform_Segment& segment : set.VecWaveform_Segment())
    {
        for (const SWaveform_Line& line : segment.lines)
        {
            if (line.pointCount <= 0)
                continue;
            if (!WaveData2_Data_Write(lineIndex, line, set, lineCount, errorText))
            {
                KLOG(Error) << "failure: line " << lineIndex;
                return false;
            }
            ++lineIndex;
        }
    }
    const auto& ranges = set.VecCh7Param();
    for (size_t j = 0; j < ranges.size(); ++j)
    {
        if (!WaveData2_Ch7_Write(static_cast<int>(j), ranges[j], static_cast<int>(ranges.size()), errorText))
        {
            KLOG(Error) << "failure: channel-7 range " << j;
            return false;
        }
    }
    if (completionNotice)
    {
        Progress_Post(100.0f);
        if (!CM_Helper::post_message_Text(CC_LocalString().StringResource(432)))
        {
            KLOG(Error) << "failure: completion notice";
            return false;
        }
    }
    return true;
}
