#include "Info_GeneralSensorConfig.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"

bool Info_GeneralSensorConfig::CommonData_get(SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_SensorConfig& sensors = GC_Helper::SensorConfig();
        data.existMedia = sensors.SensorParam_ExistMedia();
        data.existInk = sensors.SensorParam_ExistInk();
        data.oneKeyPrint = sensors.SensorParam_OneKeyPrint();
        data.measureHigh = sensors.SensorParam_MeasureHigh();
        data.pause = sensors.SensorParam_Pause();
        data.onLine = sensors.SensorParam_OnLine();
        data.safetyGate = sensors.SensorParam_SafetyGate();
        data.latchedPrinting = sensors.SensorParam_LatchedPrinting();
        return true;
    });
}

bool Info_GeneralSensorConfig::CommonData_set(const SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        using Setter = bool (CSerialize_SensorConfig::*)(const SCertainSensorParam&, bool);
        const struct
        {
            const char* name;
            Setter set;
            const SCertainSensorParam& value;
        } steps[] = {
            {"media present", &CSerialize_SensorConfig::SensorParam_ExistMedia_Set, data.existMedia},
            {"ink present", &CSerialize_SensorConfig::SensorParam_ExistInk_Set, data.existInk},
            {"one-key print", &CSerialize_SensorConfig::SensorParam_OneKeyPrint_Set, data.oneKeyPrint},
            {"height measuring", &CSerialize_SensorConfig::SensorParam_MeasureHigh_Set, data.measureHigh},
            {"pause", &CSerialize_SensorConfig::SensorParam_Pause_Set, data.pause},
            {"on-line", &CSerialize_SensorConfig::SensorParam_OnLine_Set, data.onLine},
            {"safety gate", &CSerialize_SensorConfig::SensorParam_SafetyGate_Set, data.safetyGate},
            {"latched printing", &CSerialize_SensorConfig::SensorParam_LatchedPrinting_Set, data.latchedPrinting},
        };
        CSerialize_SensorConfig& sensors = GC_Helper::SensorConfig();
        for (const auto& step : steps)
        {
            if (!(sensors.*step.set)(step.value, false))
                return Failure(std::string("sensor of ") + step.name);
        }
        if (!sensors.Serialize())
            return Failure("sensor settings file");
        return true;
    });
}

bool Info_GeneralSensorConfig::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({texts.StringResource(392), texts.StringResource(399)});
        data.subTitle = texts.StringConnect({276});
        data.existMedia = texts.StringConnect({texts.StringResource(260), texts.StringResource(392)});
        data.existMediaTriggerList.clear();
        for (const ESensorTriggerType type : {ESensorTriggerType::None, ESensorTriggerType::Low, ESensorTriggerType::High})
            data.existMediaTriggerList.emplace_back(static_cast<int32_t>(type), Enum_2_String::from_ESensorTriggerType(type));
        data.existMediaSensorList.clear();
        for (const SSensorParam& input : GC_Helper::SensorConfig().SensorParam_list())
            data.existMediaSensorList.push_back(input.displayName);
        data.existInk = texts.StringConnect({texts.StringResource(220), texts.StringResource(392)});
        for (const auto& [triggers, inputs] :
             {std::pair{&data.existInkTriggerList, &data.existInkSensorList},
              std::pair{&data.oneKeyPrintTriggerList, &data.oneKeyPrintSensorList},
              std::pair{&data.measureHighTriggerList, &data.measureHighSensorList},
              std::pair{&data.pauseTriggerList, &data.pauseSensorList},
              std::pair{&data.onLineTriggerList, &data.onLineSensorList},
              std::pair{&data.safetyGateTriggerList, &data.safetyGateSensorList},
              std::pair{&data.latchedPrintingTriggerList, &data.latchedPrintingSensorList}})
        {
            *triggers = data.existMediaTriggerList;
            *inputs = data.existMediaSensorList;
        }
        data.oneKeyPrint = texts.StringConnect({339, 422, 400});
        return true;
    });
}
