#include "Info_HeadSetting_Waveform.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_MotorParam.h"
#include "Config2Board.h"
#include "DCC_Helper.h"
#include "EWaveformMode.h"
#include "EnumHelper.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "SMotorParam.h"

namespace
{
// The boards' waveform writer of the printer-status library: the stored waveform (Custom when the
// custom one is chosen) to the head boards; the voltages stay the boards' own. Installed once per
// process unless another writer is there already.
bool HeadSettingWaveform_Write(std::wstring& error)
{
    const HeadSetting_Waveform::SCommonData& stored = GC_Helper::HeadSetting().Waveform().commonData();
    const EWaveformMode mode = stored.customWaveform ? EWaveformMode::Custom : stored.waveformMode;
    if (!DCC_Helper::WaveformMode_Set(mode))
    {
        error = L"DCC_Helper::WaveformMode_Set(...) failure.";
        return false;
    }
    return true;
}

// The boards' X-speed writer: the stored X print-stroke profiles to the board (print speed: profile 2's
// maximum frequency; print-return speed: profile 3's; speed-up time: the acceleration of both).
bool HeadSettingXSpeed_Write(Config2Board::EXSpeedKind kind, std::wstring& error)
{
    const CSerialize_MotorParam& motors = GC_Helper::MotorParam();
    SMotorParam print;
    SMotorParam printReturn;
    const bool needPrint = kind != Config2Board::EXSpeedKind::PrintReturnSpeed;
    const bool needReturn = kind != Config2Board::EXSpeedKind::PrintSpeed;
    if ((needPrint && !motors.MotorParam_Get(EMotorParamType::X_PrintPass, print)) ||
        (needReturn && !motors.MotorParam_Get(EMotorParamType::X_PrintReturn, printReturn)))
    {
        error = L"GC_Helper::MotorParam().MotorParam_Get(...) failure: no X print profile.";
        return false;
    }
    switch (kind)
    {
    case Config2Board::EXSpeedKind::PrintSpeed:
        if (DCC_Helper::MaxFreq_X_Set(print.maxFreq))
            return true;
        error = L"DCC_Helper::MaxFreq_X_Set(...) failure.";
        return false;
    case Config2Board::EXSpeedKind::PrintReturnSpeed:
        if (DCC_Helper::MaxFreq_X_PrintReturn_Set(printReturn.maxFreq))
            return true;
        error = L"DCC_Helper::MaxFreq_X_PrintReturn_Set(...) failure.";
        return false;
    case Config2Board::EXSpeedKind::PrintReturnSpeedupTime:
        if (DCC_Helper::AccTime_ms_X_Print_Set(print.accTime_ms) && DCC_Helper::AccTime_ms_X_PrintReturn_Set(printReturn.accTime_ms))
            return true;
        error = L"DCC_Helper::AccTime_ms_X_Print_Set(...) or AccTime_ms_X_PrintReturn_Set(...) failure.";
        return false;
    }
    error = L"no such X speed";
    return false;
}

const bool g_headSettingWaveformWriter = [] {
    if (!Config2Board::Waveform_Writer_Exists())
        Config2Board::Waveform_Writer_Set(HeadSettingWaveform_Write);
    if (!Config2Board::XSpeed_Writer_Exists())
        Config2Board::XSpeed_Writer_Set(HeadSettingXSpeed_Write);
    return true;
}();
} // namespace

bool Info_HeadSetting_Waveform::CommonData_get(SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const HeadSetting_Waveform& waveform = GC_Helper::HeadSetting().Waveform();
        static_cast<HeadSetting_Waveform::SCommonData&>(data) = waveform.commonData();
        data.voltageStyle = waveform.voltageStyleInfo().CurValue;
        if (data.voltageStyle == EVoltageStyle::Global)
            data.globalVoltage = waveform.GlobalVoltage();
        else
            data.voltages = waveform.Voltage_Single_list();
        return true;
    });
}

bool Info_HeadSetting_Waveform::CommonData_set(const SCommonData& data, std::wstring& error)
{
    KLOG_SCOPE();
    return Guarded([&] {
        CSerialize_HeadSetting& settings = GC_Helper::HeadSetting();
        HeadSetting_Waveform& waveform = settings.Waveform();
        if (!waveform.commonData_Set(data))
        {
            error = L"GC_Helper::HeadSetting().Waveform().commonData(...) failure.";
            return false;
        }
        SCurValueAndList<EVoltageStyle> style = waveform.voltageStyleInfo();
        style.CurValue = data.voltageStyle;
        if (!waveform.voltageStyleInfo_Set(style))
        {
            error = L"GC_Helper::HeadSetting().Waveform().voltageStyleInfo(...) failure.";
            return false;
        }
        if (data.voltageStyle == EVoltageStyle::Global)
        {
            // A refused voltage stops here too: the boards and the file would else take a voltage the
            // operator set but the store does not hold.
            if (!waveform.GlobalVoltage_Set(data.globalVoltage))
            {
                error = L"GC_Helper::HeadSetting().Waveform().GlobalVoltage(...) failure.";
                return false;
            }
        }
        else
        {
            for (const SVoltage_Single& entry : data.voltages)
            {
                if (!waveform.Voltage_Single_Update(entry))
                {
                    error = L"GC_Helper::HeadSetting().Waveform().Voltage_Single_Update(...) failure.";
                    return false;
                }
            }
        }
        if (!Config2Board::Config2Board_Waveform_and_Voltage(error))
            return Failure("the boards refuse the waveform");
        if (!settings.Serialize())
        {
            error = L"GC_Helper::HeadSetting().Serialize() failure.";
            return false;
        }
        return true;
    });
}

bool Info_HeadSetting_Waveform::USerialize(std::wstring& error)
{
    KLOG_SCOPE();
    return Guarded([&] {
        if (!GC_Helper::HeadSetting().Serialize())
        {
            error = L"GC_Helper::HeadSetting().Serialize() failure.";
            return false;
        }
        return true;
    });
}

bool Info_HeadSetting_Waveform::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringResource(490);
        data.customWaveformText = texts.StringResource(495);
        for (const int32_t mode : {1, 2, 3, 4, 5, 6, 7, 9, 0})
        {
            const auto value = static_cast<EWaveformMode>(mode);
            data.waveformModeList.emplace_back(value, Enum_2_String::from_EWaveformMode(value));
        }
        data.voltageStyle = texts.StringResource(274);
        data.voltageStyleList.clear();
        for (const EVoltageStyle style : GC_Helper::HeadSetting().Waveform().voltageStyleInfo().List)
            data.voltageStyleList.emplace_back(style, EnumHelper::Enum2WString_Eng(style));
        data.globalVoltage = texts.StringResource(490) + L"(%)" + L"[20,180]";
        data.buttonText = texts.StringResource(20);
        return true;
    });
}
