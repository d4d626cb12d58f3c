// Spitting: head selection, frequency, interval and count in the head boards' registers, and the
// Epson 5113 spit pattern and signal form.
#include "DLL_Helper.h"

#include <cstdint>
#include <mutex>

#include <boost/math/special_functions/round.hpp>
#include <boost/numeric/conversion/cast.hpp>

#include "CCustomBoostLog.h"
#include "CPWCParam_SpitParam.h"
#include "CSerialize_SpitMode.h"
#include "DLL_Internal.h"
#include "DLL_RegLock.h"
#include "GC_Helper.h"
#include "Spit_Epson_5113.h"

namespace
{
constexpr unsigned Spit_ReadTimeoutMs = 2000;
constexpr int64_t IntervalTicksPerMs = 125000;  // ticks of 8 ns
constexpr unsigned Bit_FallData = 0x10;
constexpr unsigned Bit_RiseData = 0x20;

std::recursive_mutex& Select_Lock(int device, int headBoard)
{
    return brisquet_detail::Reg_Lock(device, BoardType_Head, headBoard, RegHead_Spit_Head_Select);
}

// The whole-register write of head register 2, under its lock.
bool Select_Write(int device, int headBoard, unsigned value)
{
    std::lock_guard<std::recursive_mutex> hold(Select_Lock(device, headBoard));
    return DDL_Helper::Reg_Write(device, BoardType_Head, headBoard, RegHead_Spit_Head_Select, value);
}

bool Head_Read(int device, int headBoard, ERegAddress_Head reg, unsigned& value)
{
    unsigned raw = 0;
    if (!DDL_Helper::Reg_Read(device, BoardType_Head, headBoard, reg, raw, Spit_ReadTimeoutMs))
    {
        KLOG(Error) << "failure: read register " << static_cast<uint32_t>(reg) << " of head board " << headBoard
                    << " on device " << device;
        return false;
    }
    value = raw;
    return true;
}

// Writes value to reg of every listed head board.
bool AllBoards_Write(ERegAddress_Head reg, unsigned value)
{
    return brisquet_detail::HeadBoards_ForEach([reg, value](int device, int headBoard) {
        return DDL_Helper::Reg_Write(device, BoardType_Head, headBoard, reg, value);
    });
}

// Fall or rise data: set one signal bit, clear the other, keeping the head selection.
bool Signal_Set(unsigned set, unsigned clear)
{
    std::lock_guard<std::recursive_mutex> hold(Select_Lock(0, 0));
    unsigned value = 0;
    if (!Head_Read(0, 0, RegHead_Spit_Head_Select, value))
        return false;
    value = (value & ~clear) | set;
    if (!Select_Write(0, 0, value))
    {
        KLOG(Error) << "failure: write register 2";
        return false;
    }
    return true;
}

constexpr unsigned NozzlePattern[8] = {0x003C, 0x003C, 0x00C3, 0x00C3, 0xC300, 0xC300, 0x3C00, 0x3C00};
constexpr bool NozzleFall[8] = {false, true, false, true, true, false, true, false};

bool Line_Valid(int nozzleLine)
{
    return nozzleLine >= 0 && nozzleLine <= 7;
}
} // namespace

// ---- head selection -----------------------------------------------------------------------------------

bool DLL_Helper::Spit_Head_Select_Set(const std::vector<std::string>& names)
{
    KLOG_SCOPE();
    std::vector<SSpitModeInfo_Output> outputs;
    if (!GC_Helper::SpitMode_Name_2_Output(names, outputs))
    {
        KLOG(Error) << "failure: spit unit names not resolved";
        return false;
    }
    for (const SSpitModeInfo_Output& output : outputs)
    {
        if (!Spit_Head_Select_Set(output.DeviceIndex, output.HeadBoardIndex, output.HeadSelect))
        {
            KLOG(Error) << "failure: head board " << output.HeadBoardIndex << " on device " << output.DeviceIndex;
            return false;
        }
    }
    return true;
}

bool DLL_Helper::Spit_Head_Select_Set(int packed)
{
    KLOG_SCOPE();
    const uint32_t bits = static_cast<uint32_t>(packed);
    if (!brisquet_detail::HeadBoards_ForEach([bits](int device, int headBoard) {
            const unsigned shift = 8u * (static_cast<unsigned>(headBoard) % 4u);
            return Spit_Head_Select_Set(device, headBoard, static_cast<int>((bits >> shift) & 0xFu));
        }))
    {
        KLOG(Error) << "failure: head selection 0x" << std::hex << bits;
        return false;
    }
    return true;
}

bool DLL_Helper::Spit_Head_Select_Set(int device, int headBoard, int value)
{
    KLOG_SCOPE();
    const unsigned word = boost::numeric_cast<unsigned>(value);
    if (!Select_Write(device, headBoard, word))
    {
        KLOG(Error) << "failure: write register 2 of head board " << headBoard << " on device " << device;
        return false;
    }
    return true;
}

bool DLL_Helper::Spit_Head_Select_Get(int headBoard, int& value)
{
    KLOG_SCOPE();
    unsigned raw = 0;
    if (!Head_Read(0, headBoard, RegHead_Spit_Head_Select, raw))
        return false;
    value = boost::numeric_cast<int>(raw);
    return true;
}

// ---- frequency, interval, count ----------------------------------------------------------------------

bool DLL_Helper::Spit_Frequency_Hz_Set(int hz)
{
    KLOG_SCOPE();
    if (hz <= 0)
    {
        KLOG(Error) << "failure: spit frequency " << hz << " Hz";
        return false;
    }
    const unsigned period = 1000000000u / static_cast<unsigned>(hz) / 8u;
    if (!AllBoards_Write(RegHead_Spit_Frequency, period))
    {
        KLOG(Error) << "failure: spit frequency " << hz << " Hz";
        return false;
    }
    return true;
}

bool DLL_Helper::Spit_Frequency_Hz_Get(int headBoard, int& hz)
{
    KLOG_SCOPE();
    unsigned period = 0;
    if (!Head_Read(0, headBoard, RegHead_Spit_Frequency, period))
        return false;
    if (period == 0)
    {
        KLOG(Error) << "failure: spit period 0 on head board " << headBoard;
        return false;
    }
    hz = static_cast<int>(boost::math::round(1000000000.0 / (8.0 * static_cast<double>(period))));
    return true;
}

bool DLL_Helper::Spit_Interval_ms_Set(int ms)
{
    KLOG_SCOPE();
    const unsigned ticks = boost::numeric_cast<unsigned>(static_cast<int64_t>(ms) * IntervalTicksPerMs);
    if (!AllBoards_Write(RegHead_Spit_Interval, ticks))
    {
        KLOG(Error) << "failure: spit interval " << ms << " ms";
        return false;
    }
    return true;
}

bool DLL_Helper::Spit_Interval_ms_Get(int headBoard, int& ms)
{
    KLOG_SCOPE();
    unsigned ticks = 0;
    if (!Head_Read(0, headBoard, RegHead_Spit_Interval, ticks))
        return false;
    ms = static_cast<int>(ticks / static_cast<unsigned>(IntervalTicksPerMs));
    return true;
}

bool DLL_Helper::Spit_Count_Set(int count)
{
    KLOG_SCOPE();
    if (!AllBoards_Write(RegHead_Spit_Count, static_cast<unsigned>(count)))
    {
        KLOG(Error) << "failure: spit count " << count;
        return false;
    }
    return true;
}

bool DLL_Helper::Spit_Count_Get(int device, int headBoard, int& count)
{
    KLOG_SCOPE();
    unsigned raw = 0;
    if (!Head_Read(device, headBoard, RegHead_Spit_Count, raw))
        return false;
    count = static_cast<int>(raw);
    return true;
}

bool DLL_Helper::SpitParam_Set(const CPWCParam_SpitParam& param)
{
    KLOG_SCOPE();
    return SpitParam_Set(SSpitParam{param.interval_ms(), param.spitCount(), param.frquency_Hz()});
}

bool DLL_Helper::SpitParam_Set(const SSpitParam& param)
{
    KLOG_SCOPE();
    if (!Spit_Frequency_Hz_Set(param.frequency_Hz) || !Spit_Interval_ms_Set(param.interval_ms) ||
        !Spit_Count_Set(param.spitCount))
    {
        KLOG(Error) << "failure: spit parameters";
        return false;
    }
    return true;
}

bool DLL_Helper::SpitParam_Get(SSpitParam& param)
{
    KLOG_SCOPE();
    if (!Spit_Frequency_Hz_Get(0, param.frequency_Hz) || !Spit_Interval_ms_Get(0, param.interval_ms) ||
        !Spit_Count_Get(0, 0, param.spitCount))
    {
        KLOG(Error) << "failure: spit parameters";
        return false;
    }
    return true;
}

// ---- Epson 5113 -------------------------------------------------------------------------------------

bool Spit_Epson_5113::FallData_Set()
{
    KLOG_SCOPE();
    return Signal_Set(Bit_FallData, Bit_RiseData);
}

bool Spit_Epson_5113::RiseData_Set()
{
    KLOG_SCOPE();
    return Signal_Set(Bit_RiseData, Bit_FallData);
}

bool Spit_Epson_5113::SignalStyle_Set(int nozzleLine)
{
    KLOG_SCOPE();
    if (!Line_Valid(nozzleLine))
    {
        KLOG(Error) << "failure: nozzle line " << nozzleLine;
        return false;
    }
    if (!(NozzleFall[nozzleLine] ? FallData_Set() : RiseData_Set()))
    {
        KLOG(Error) << "failure: signal form of nozzle line " << nozzleLine;
        return false;
    }
    return true;
}

bool Spit_Epson_5113::SpitData_Set(EDotSizeMode dotSize, int nozzleLine)
{
    KLOG_SCOPE();
    if (!Line_Valid(nozzleLine))
    {
        KLOG(Error) << "failure: nozzle line " << nozzleLine;
        return false;
    }
    const unsigned pattern = NozzlePattern[nozzleLine];
    unsigned value = 0;
    switch (dotSize)
    {
    case EDotSizeMode::_1_Small: value = pattern; break;
    case EDotSizeMode::_2_Middle: value = pattern << 16; break;
    case EDotSizeMode::_3_Big: value = pattern | (pattern << 16); break;
    default:
        KLOG(Error) << "failure: dot size " << static_cast<int32_t>(dotSize);
        return false;
    }
    if (!DDL_Helper::Reg_Write(0, BoardType_Head, 0, RegHead_Spit_Data, value))
    {
        KLOG(Error) << "failure: write register 15";
        return false;
    }
    return true;
}

bool Spit_Epson_5113::Spit_Control(EDotSizeMode dotSize, int nozzleLine)
{
    KLOG_SCOPE();
    if (!Line_Valid(nozzleLine))
    {
        KLOG(Error) << "failure: nozzle line " << nozzleLine;
        return false;
    }
    int count = 0;
    if (!DLL_Helper::Spit_Count_Get(0, 0, count))
    {
        KLOG(Error) << "failure: spit count";
        return false;
    }
    if (!SpitData_Set(dotSize, nozzleLine))
    {
        KLOG(Error) << "failure: spit pattern";
        return false;
    }
    if (!SignalStyle_Set(nozzleLine))
    {
        KLOG(Error) << "failure: signal form";
        return false;
    }
    if (count > 0 && !DLL_Helper::Spit_Count_Set(count))
    {
        KLOG(Error) << "failure: spit count " << count << " written again";
        return false;
    }
    return true;
}
