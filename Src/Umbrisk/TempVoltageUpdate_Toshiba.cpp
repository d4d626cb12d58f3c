#include "TempVoltageUpdate_Toshiba.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <mutex>
#include <vector>

#include "CCustomBoostLog.h"
#include "CInkCfgMagr.h"
#include "CM_Helper.h"
#include "CSerialize_HeadSetting_Toshiba.h"
#include "CTiberonClock.h"
#include "DLM_Helper.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "PS_Helper.h"
#include "StringUtils.h"

namespace
{
constexpr int HeadCount = 4;
constexpr int ChannelsPerHead = 4;
constexpr int ChannelCount = HeadCount * ChannelsPerHead;
// Information kinds of the head controllers.
constexpr unsigned char Info_Voltage_Write = 2;
constexpr unsigned char Info_Voltage_Read = 6;
constexpr unsigned char Info_Temperature_Read = 8;

// Values of a channel record.
constexpr size_t Value_Voltage = 2;
constexpr size_t Value_Temperature = 3;
constexpr size_t Value_Curve = 4;
constexpr size_t Value_Offset = 5;

// Truncated toward zero; false when the result is not a 16-bit unsigned value.
bool Word16_Get(double value, uint16_t& word)
{
    const double truncated = std::trunc(value);
    if (!(truncated >= 0.0 && truncated <= 65535.0))
        return false;
    word = static_cast<uint16_t>(truncated);
    return true;
}
} // namespace

TempVoltageUpdate_Toshiba::TempVoltageUpdate_Toshiba() = default;

TempVoltageUpdate_Toshiba::~TempVoltageUpdate_Toshiba()
{
    CustomThreadBase::Stop();
    Wait_Exit(CTiberonClock::Infinite);
}

bool TempVoltageUpdate_Toshiba::Create(bool readOnly, bool allowInitializing)
{
    KLOG_SCOPE();
    m_readOnly = readOnly;
    m_allowInitializing = allowInitializing;
    if (!isMatch_Fallowmere())
        return false;
    m_processState = 1;
    if (!Start("TempVoltageUpdate_Toshiba"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool TempVoltageUpdate_Toshiba::isMatch_Fallowmere() const
{
    switch (PS_Helper::Fallowmere_Get())
    {
    case EFallowmere::None:
    case EFallowmere::Offline: return false;
    case EFallowmere::Initializing: return m_allowInitializing;
    default: return true;
    }
}

bool TempVoltageUpdate_Toshiba::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 1;
    return true;
}

void TempVoltageUpdate_Toshiba::Finally()
{
    CustomThreadBase::Finally();
}

namespace
{
std::mutex g_toshibaStepHookMutex;
std::function<void(int)> g_toshibaStepHook;
} // namespace

void TempVoltageUpdate_Toshiba::Step_Test_Set(std::function<void(int state)> hook)
{
    std::lock_guard<std::mutex> lock(g_toshibaStepHookMutex);
    g_toshibaStepHook = std::move(hook);
}

bool TempVoltageUpdate_Toshiba::OneLoop()
{
    KLOG_SCOPE();
    std::function<void(int)> hook;
    {
        std::lock_guard<std::mutex> lock(g_toshibaStepHookMutex);
        hook = g_toshibaStepHook;
    }
    if (hook)
        hook(m_processState);
    bool ok = false;
    switch (m_processState)
    {
    case 1: ok = Initialize(); break;
    case 2: ok = CheckFallowmere(); break;
    case 3: ok = ReadParamFromDevice(); break;
    case 4: ok = WriteParamToDevice(); break;
    case 5: ok = SaveData(); break;
    case 6: ok = Last_Procedure(); break;
    default: ok = false; break;
    }
    if (!ok)
    {
        KLOG(Error) << "m_processState = " << m_processState;
        Stop();
        return false;
    }
    return true;
}

bool TempVoltageUpdate_Toshiba::Initialize()
{
    m_processState = 2;
    return true;
}

bool TempVoltageUpdate_Toshiba::CheckFallowmere()
{
    if (!isMatch_Fallowmere())
        return false;
    m_processState = m_readOnly ? 3 : 4;
    return true;
}

bool TempVoltageUpdate_Toshiba::ReadParamFromDevice()
{
    KLOG_SCOPE();
    double voltages[ChannelCount] = {};
    double temperatures[ChannelCount] = {};
    // A head that does not answer keeps its zeros.
    for (int head = 1; head <= HeadCount; ++head)
    {
        DLM_Helper::ReadToshibaTEMPInfo(static_cast<unsigned char>(head), Info_Voltage_Read, voltages);
        DLM_Helper::ReadToshibaTEMPInfo(static_cast<unsigned char>(head), Info_Temperature_Read, temperatures);
    }
    auto& settings = GC_Helper::HeadSetting_Toshiba();
    // Field by field: a target or offset a page stores meanwhile stays as the page left it.
    for (int index = 0; index < ChannelCount; ++index)
    {
        settings.WaveVolTemp_Single_Field_Set(index, static_cast<int>(Value_Voltage), static_cast<float>(voltages[index]));
        settings.WaveVolTemp_Single_Field_Set(index, static_cast<int>(Value_Temperature), static_cast<float>(temperatures[index]));
    }
    if (!settings.Serialize())
        KLOG(Error) << "failure";
    m_processState = 5;
    return true;
}

bool TempVoltageUpdate_Toshiba::Voltage_Word(const _InkCfg_& ink, const SWaveVolTemp_Single& channel,
                                             int channelIndex, float exvt, int modeValue, uint16_t& word)
{
    double temperature = channel.Values[Value_Temperature];
    if (temperature <= 0.0)
        temperature = 20.0;
    temperature = std::min(temperature, 80.0);
    const double curve = channel.Values[Value_Curve];
    const double offset = channel.Values[Value_Offset];
    const bool white = channelIndex >= 0 && channelIndex < 32 && ink.bWhite[channelIndex];
    const double volts = white ? ink.dbXConstantW * curve + ink.dbXOffsetConstantW + offset +
                                     (temperature - ink.nBaseTempW) * ink.dbVTCompantW
                               : ink.dbXConstant * curve + ink.dbXOffsetConstant + offset +
                                     (temperature - ink.nBaseTemp) * ink.dbVTCompant;
    uint16_t tenths = 0;
    if (!Word16_Get(volts * 10.0, tenths))
        return false;
    const float scaled = exvt * static_cast<float>(tenths) - static_cast<float>(modeValue);
    uint16_t raw = 0;
    if (!Word16_Get(scaled, raw))
        return false;
    word = static_cast<uint16_t>(raw / 10);
    return true;
}

bool TempVoltageUpdate_Toshiba::WriteParamToDevice()
{
    KLOG_SCOPE();
    auto& settings = GC_Helper::HeadSetting_Toshiba();
    CInkCfgMagr table;
    table.SetHeadBoardName(StringUtils::wstring_2_string(Fendrake::HeadBoardName().HBName_Current(), CCharSetName::GBK));
    table.ReadCfg();
    const _InkCfg_ ink = table.GetInkInfo(settings.InkVoltageCueve_Get());
    const float exvt = settings.ToshiBaExvt_Get();
    const int modeValue = settings.ToshiBaModeValue_Get();

    for (int head = 1; head <= HeadCount; ++head)
    {
        std::array<unsigned char, 2 * ChannelsPerHead> buffer{};
        bool inRange = true;
        for (int channel = 0; channel < ChannelsPerHead; ++channel)
        {
            const int index = (head - 1) * ChannelsPerHead + channel;
            uint16_t word = 0;
            if (!Voltage_Word(ink, settings.WaveVolTemp_Single_value(index), index, exvt, modeValue, word))
            {
                KLOG(Error) << "failure: channel " << index << " voltage outside the head's range";
                inRange = false;
                continue;
            }
            buffer[2 * channel] = static_cast<unsigned char>(word & 0xFF);
            buffer[2 * channel + 1] = static_cast<unsigned char>(word >> 8);
        }
        // A wrapped value would drive the head with a voltage nobody asked for: the head keeps its own.
        if (!inRange)
        {
            KLOG(Error) << "failure: head " << head << " not written";
            continue;
        }
        DLM_Helper::ToshibaHeadInfo_Set(static_cast<unsigned char>(head), Info_Voltage_Write, buffer.data());
    }
    m_processState = 3;
    return true;
}

bool TempVoltageUpdate_Toshiba::SaveData()
{
    m_processState = 6;
    return true;
}

bool TempVoltageUpdate_Toshiba::Last_Procedure()
{
    CM_Helper::post_message(EBrannochId::HeadTempVoltage_Update_End, nullptr, 0);
    Stop();
    return true;
}
