#include "Info_Cali_Setting_Normal.h"

#include <algorithm>
#include <vector>

#include "BandEnums.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "CSerialize_CaliConfig_Pattern.h"
#include "CSerialize_CaliConfig_Step.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_MotorParam.h"
#include "EMotorId.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "Serialize_MapId.h"
#include "StringUtils.h"

bool Info_Cali_Setting_Normal::CommonData_get(SCommonData& data)
{
    data.dotSizeMode = static_cast<int32_t>(GC_Helper::CaliConfig_Pattern().DotSizeMode_Get());
    data.stepColor = GC_Helper::CaliConfig_Step().commonData()[2];
    const SCaliParam_Horizontal& param = GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal();
    data.horizonColor = param.colorIndex;
    data.horizonHead = param.headIndex;
    return true;
}

bool Info_Cali_Setting_Normal::CommonData_set(const SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        CSerialize_CaliConfig_Step& step = GC_Helper::CaliConfig_Step();
        auto common = step.commonData();
        common[2] = data.stepColor;
        if (!step.commonData_Set(common, true))
            return Failure("store the step colour");
        if (!GC_Helper::CaliConfig_Pattern().DotSizeMode_Set(static_cast<EDotSizeMode>(data.dotSizeMode)))
            return Failure("store the dot size");
        SCaliParam_Horizontal param = GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal();
        param.colorIndex = data.horizonColor;
        param.headIndex = data.horizonHead;
        if (!GC_Helper::CaliConfig_Horizon_Param_Set(param))
            return Failure("store the horizontal colour and head");
        return true;
    });
}

bool Info_Cali_Setting_Normal::Init_Color(Info_OptionList& list, bool forStep)
{
    list.clear();
    CColorGroupInfo group;
    if (!GC_Helper::Pattern_ColorGroupInfo(group))
        return Failure("pattern colour group");
    const CSerialize_CartUnit& cart = GC_Helper::CartUnit();
    for (int colour = 0; colour < group.ColorCount(); ++colour)
    {
        SColorGroupUnitInfo first;
        if (!group.ItemInfo_by_Index(colour, 0, 0, first))
            return Failure("first unit of colour " + std::to_string(colour));
        if (cart.is_discarded_color_by_unitId(first.unitId))
            continue;
        std::vector<int> unitIds;
        if (!group.UnitId_list_by_colorIndex(colour, unitIds))
            return Failure("units of colour " + std::to_string(colour));
        const auto placed = [](int unitId) { return GC_Helper::MapId().UnitId_2_MapId(unitId) >= 0; };
        const bool offered = forStep ? std::all_of(unitIds.begin(), unitIds.end(), placed)
                                     : std::any_of(unitIds.begin(), unitIds.end(), placed);
        if (!offered)
            continue;
        std::wstring name;
        if (!GC_Helper::ColorIndex_2_ColorName(group, colour, name))
            return Failure("name of colour " + std::to_string(colour));
        list.emplace_back(colour, name);
    }
    return true;
}

bool Info_Cali_Setting_Normal::Init_HorizonColor(Info_OptionList& list)
{
    KLOG_SCOPE();
    return Init_Color(list, false);
}

bool Info_Cali_Setting_Normal::Init_StepColor(Info_OptionList& list)
{
    KLOG_SCOPE();
    return Init_Color(list, true);
}

bool Info_Cali_Setting_Normal::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({175});
        data.stepMotorLabel = texts.StringConnect({426, 276});
        data.stepMotorList.clear();
        const bool y2 = GC_Helper::AxisParam().AxisCommon_y2().motor_exist;
        for (const SStepMotorInfo& motor : GC_Helper::AxisParam().StepMotorInfo_list())
        {
            if (motor.MotorId == static_cast<int32_t>(EMotorId::Y2) && !y2)
                continue;
            const std::string name = GC_Helper::MotorParam().MotorId_2_Name(static_cast<EMotorId>(motor.MotorId));
            data.stepMotorList.emplace_back(motor.MotorId, StringUtils::string_2_wstring(name, CCharSetName::GBK));
        }
        data.dotSizeModeLabel = texts.StringConnect({117, 274});
        data.dotSizeModeList.clear();
        for (const EDotSizeMode mode : GC_Helper::CaliConfig_Pattern().DotSizeModeInfo_Get().List)
            data.dotSizeModeList.emplace_back(static_cast<int32_t>(mode), Enum_2_String::from_EDotSizeMode(mode));
        data.stepColorLabel = texts.StringConnect({426, 51}) + L"(" + texts.StringResource(67) + L")";
        if (!Init_StepColor(data.stepColorList))
            return Failure("step colours");
        data.horizonColorLabel = texts.StringConnect({195, 51}) + L"(" + texts.StringResource(67) + L")";
        if (!Init_HorizonColor(data.horizonColorList))
            return Failure("horizontal colours");
        return true;
    });
}
