#include "MachineInitialize_Temperature.h"

#include <array>
#include <cmath>
#include <mutex>

#include "CCustomBoostLog.h"
#include "CSerialize_HeadSetting.h"
#include "CSerialize_PrinterProperty.h"
#include "DLM_Helper.h"
#include "GC_Helper.h"

namespace
{
constexpr int Temperature_HeadsMax = 16;
constexpr int Temperature_HeadsOneFrame = 4;
// Sent when the thermistor table has no resistance for the temperature.
constexpr int Temperature_ResistanceFallback = 333;

// The frame codes of one of the two values: I3200 boards; one frame on the new protocol; the second
// frame on the new protocol for G5i types 193, 194, 198 and for the others; the old protocol's items.
struct STemperature_Codes
{
    unsigned char i3200;
    unsigned char mode1First;
    unsigned char mode1SecondG5i;
    unsigned char mode1SecondOther;
    unsigned char mode0First;
    unsigned char mode0Second;
};
constexpr STemperature_Codes Temperature_TargetCodes{23, 20, 24, 22, 4, 8};
constexpr STemperature_Codes Temperature_OffsetCodes{24, 19, 23, 21, 3, 7};

bool Temperature_IsI3200(int type)
{
    return type == 130 || type == 132;
}

// The whole part of v x scale; a value that is not a number counts as 0 and the range is held to
// what 16 bits carry, so the conversion stays defined.
int Temperature_Whole(float v, double scale)
{
    const double scaled = static_cast<double>(v) * scale;
    if (std::isnan(scaled))
        return 0;
    return static_cast<int>(std::trunc(std::fmax(-32768.0, std::fmin(32767.0, scaled))));
}

int Temperature_Encode(int type, float v)
{
    if (Temperature_IsI3200(type))
        return Temperature_Whole(v, 10.0);
    const int resistance = DLM_Helper::THM_JET_TmpToRes(static_cast<short>(Temperature_Whole(v, 1.0)));
    return resistance > 0 ? resistance : Temperature_ResistanceFallback;
}

bool Temperature_Write(int headCount, bool target)
{
    KLOG_SCOPE();
    if (headCount < 0 || headCount > Temperature_HeadsMax)
    {
        KLOG(Error) << "failure: " << headCount << " heads, at most " << Temperature_HeadsMax;
        return false;
    }
    std::lock_guard<std::mutex> lock(DLM_Helper::SerMutex());
    const int type = static_cast<int>(GC_Helper::PrinterProperty().EHeadBoardType_Get());
    const HeadSetting_Waveform& waveform = GC_Helper::HeadSetting().Waveform();
    std::array<unsigned char, 2 * Temperature_HeadsMax> buffer{};
    for (int head = 0; head < headCount; ++head)
    {
        const float v = target ? waveform.Temperature_target_Get(head) : waveform.Temperature_offset_Get(head);
        const int value = Temperature_Encode(type, v);
        buffer[static_cast<size_t>(2 * head)] = static_cast<unsigned char>(value & 0xFF);
        // A flag, not the high byte: the MCU takes any of bits 8-15 as one.
        buffer[static_cast<size_t>(2 * head + 1)] = (value & 0xFF00) != 0 ? 1 : 0;
    }
    const STemperature_Codes& codes = target ? Temperature_TargetCodes : Temperature_OffsetCodes;
    const bool newProtocol = waveform.IsMcuNewCommProtocol();
    unsigned char* first = buffer.data();
    unsigned char* second = buffer.data() + 2 * Temperature_HeadsOneFrame;
    const char* what = target ? "target" : "offset";
    const auto refused = [what](int line) {
        KLOG(Error) << "failure: temperature " << what << " frame refused (line " << line << ")";
        return false;
    };
    if (Temperature_IsI3200(type))
        return DLM_Helper::PrintHeadTemperature_Richo_Mode1_Set(first, codes.i3200) || refused(__LINE__);
    if (newProtocol)
    {
        if (!DLM_Helper::PrintHeadTemperature_Richo_Mode1_Set(first, codes.mode1First))
            return refused(__LINE__);
        if (headCount <= Temperature_HeadsOneFrame)
            return true;
        const bool g5i = type == 193 || type == 194 || type == 198;
        return DLM_Helper::PrintHeadTemperature_Richo_Mode1_Set(second, g5i ? codes.mode1SecondG5i
                                                                             : codes.mode1SecondOther) ||
               refused(__LINE__);
    }
    if (!DLM_Helper::PrintHeadTemperature_Richo_Mode0_Set(4, first, codes.mode0First))
        return refused(__LINE__);
    if (headCount <= Temperature_HeadsOneFrame)
        return true;
    return DLM_Helper::PrintHeadTemperature_Richo_Mode0_Set(8, second, codes.mode0Second) || refused(__LINE__);
}
} // namespace

bool MachineInitialize_Temperature::Temperature_Target_Write2Dev(int headCount)
{
    return Temperature_Write(headCount, true);
}

bool MachineInitialize_Temperature::Temperature_Offset_Write2Dev(int headCount)
{
    return Temperature_Write(headCount, false);
}
