#include "Info_AutoMediaPosition.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_SensorConfig.h"
#include "DCC_Helper.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"

bool Info_AutoMediaPosition::CommonData_get(SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const SAutoMediaPositionParam& stored = GC_Helper::SensorConfig().AutoMediaPositionParam_Get();
        data.sensorType = stored.sensorType;
        data.distance = GeneralUnitHelper::Millimeter_2_CurrentUnitValue(stored.length_mm);
        data.mediaAtPosition = DCC_Helper::IsMediaPosition();
        return true;
    });
}

bool Info_AutoMediaPosition::CommonData_set(const SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        SAutoMediaPositionParam param = GC_Helper::SensorConfig().AutoMediaPositionParam_Get();
        param.sensorType = data.sensorType;
        if (!GC_Helper::SensorConfig().AutoMediaPositionParam_Set(param))
            return Failure("automatic media position settings");
        return true;
    });
}

bool Info_AutoMediaPosition::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({27, 260, 328, 392});
        data.sensorType = texts.StringConnect({392, 459});
        data.sensorTypes.clear();
        for (const ESensorTriggerType type : {ESensorTriggerType::None, ESensorTriggerType::High, ESensorTriggerType::Low})
            data.sensorTypes.emplace_back(static_cast<int32_t>(type), Enum_2_String::from_ESensorTriggerType(type));
        data.distance = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringConnect({260, 499}));
        data.mediaAtPosition = texts.StringConnect({260, 400});
        data.run = texts.StringConnect({27, 395, 260, 328});
        return true;
    });
}
