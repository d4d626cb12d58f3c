#include "Info_PrintSpeedConfig.h"

#include <cmath>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_PrintSpeed.h"
#include "GC_Helper.h"

namespace
{
constexpr float InfoPrintSpeedConfig_Scale = 1000.0f;

// The stored integer of a shown speed; false when it lies outside the store's range (or is no number).
bool InfoPrintSpeedConfig_Stored(float shown, int32_t& stored)
{
    const CSerialize_PrintSpeed& speeds = GC_Helper::PrintSpeed();
    const double value = std::round(static_cast<double>(shown) * InfoPrintSpeedConfig_Scale);
    if (!(value >= speeds.speed_value_min() && value <= speeds.speed_value_max()))
        return false;
    stored = static_cast<int32_t>(value);
    return true;
}
} // namespace

bool Info_PrintSpeedConfig::CommonData_get(SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_PrintSpeed& speeds = GC_Helper::PrintSpeed();
        data.speedLow = static_cast<float>(speeds.speed_value_get(1)) / InfoPrintSpeedConfig_Scale;
        data.speedMiddle = static_cast<float>(speeds.speed_value_get(2)) / InfoPrintSpeedConfig_Scale;
        data.speedHigh = static_cast<float>(speeds.speed_value_get(3)) / InfoPrintSpeedConfig_Scale;
        return true;
    });
}

bool Info_PrintSpeedConfig::CommonData_set(const SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        CSerialize_PrintSpeed& speeds = GC_Helper::PrintSpeed();
        SPrintSpeed record = speeds.PrintSpeed();
        if (!InfoPrintSpeedConfig_Stored(data.speedLow, record.SpeedValue_Low) ||
            !InfoPrintSpeedConfig_Stored(data.speedMiddle, record.SpeedValue_Middle) ||
            !InfoPrintSpeedConfig_Stored(data.speedHigh, record.SpeedValue_High))
            return Failure("a speed outside the speed range");
        if (!speeds.PrintSpeed_Set(record, true))
            return Failure("print-speed record");
        return true;
    });
}

bool Info_PrintSpeedConfig::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({339, 411});
        data.lowLabel = texts.StringResource(248) + L"(KHZ)";
        data.middleLabel = texts.StringResource(266) + L"(KHZ)";
        data.highLabel = texts.StringResource(191) + L"(KHZ)";
        return true;
    });
}
