#include "Info_FeatherConfig.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_Feather.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"

bool Info_FeatherConfig::CommonData_get(SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_Feather& feather = GC_Helper::Feather();
        data.featherMode = static_cast<int32_t>(feather.FeatherModeInfo().CurValue);
        data.nozzleType = static_cast<int32_t>(feather.FeatherNozzleTypeInfo().CurValue);
        data.featherValue = feather.CommonData().featherValue;
        return true;
    });
}

bool Info_FeatherConfig::CommonData_set(const SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        CSerialize_Feather& feather = GC_Helper::Feather();
        SCurValueAndList<EFeatherMode> mode = feather.FeatherModeInfo();
        mode.CurValue = static_cast<EFeatherMode>(data.featherMode);
        if (!feather.FeatherModeInfo_Set(mode, false))
            return Failure("feathering mode record");
        SCurValueAndList<EFeatherNozzleType> nozzle = feather.FeatherNozzleTypeInfo();
        nozzle.CurValue = static_cast<EFeatherNozzleType>(data.nozzleType);
        if (!feather.FeatherNozzleTypeInfo_Set(nozzle, false))
            return Failure("feathering nozzle type record");
        SCommon_Feather common = feather.CommonData();
        common.featherValue = data.featherValue;
        if (!feather.CommonData_Set(common, false))
            return Failure("feather value record");
        if (!feather.Serialize())
            return Failure("feathering settings file");
        return true;
    });
}

bool Info_FeatherConfig::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        const CSerialize_Feather& feather = GC_Helper::Feather();
        data.title = texts.StringConnect({158});
        data.featherModeLabel = texts.StringResource(274);
        data.featherModeList.clear();
        for (const EFeatherMode mode : feather.FeatherModeInfo().List)
            data.featherModeList.emplace_back(static_cast<int32_t>(mode), Enum_2_String::from_EFeatherMode(mode));
        data.featherValueLabel = texts.StringResource(238);
        data.nozzleTypeLabel = texts.StringResource(459);
        data.nozzleTypeList.clear();
        for (const EFeatherNozzleType type : feather.FeatherNozzleTypeInfo().List)
            data.nozzleTypeList.emplace_back(static_cast<int32_t>(type), Enum_2_String::from_EFeatherNozzleType(type));
        return true;
    });
}
