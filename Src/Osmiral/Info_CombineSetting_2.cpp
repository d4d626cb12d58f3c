#include "Info_CombineSetting_2.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_LCDConfig.h"
#include "CSerialize_PWCConfigTool.h"
#include "CSerialize_Resolution.h"
#include "ELcdMode.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"

namespace
{
// The programmes the two programme choices offer: none, then those of clean type 3 by list position.
bool Info_CombineSetting_2_Programmes(Info_OptionList& items)
{
    constexpr auto cleanType = EPwcCleanType(3);
    const CSerialize_PWCConfigTool& tool = GC_Helper::PWCConfigTool();
    items.clear();
    items.emplace_back(-1, CC_LocalString().StringResource(288));
    for (int index = 0; index < tool.CleanParam_Count(cleanType); ++index)
    {
        std::wstring name;
        if (!tool.NameKey_Get(cleanType, index, name))
            return false;
        items.emplace_back(index, name);
    }
    return true;
}
} // namespace

bool Info_CombineSetting_2::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data = SDisplayData();
        data.title = texts.StringConnect({399}) + L" 2";
        data.lcdRowModeLabel = texts.StringConnect({L"LCD", texts.StringResource(274)});
        for (const SLcdParam& entry : GC_Helper::LCDConfig().LcdParam_List())
            data.lcdRowModeItems.emplace_back(static_cast<int32_t>(entry.mode),
                                              Enum_2_String::from_ELcdMode(entry.mode));
        data.optionLabel = texts.StringConnect({127, 485});
        data.choiceALabel = texts.StringConnect({363, 7});
        data.choiceBLabel = texts.StringResource(7) + L"(" + texts.StringResource(14) + L")";
        if (!Info_CombineSetting_2_Programmes(data.choiceAItems))
            return Failure("a programme name");
        data.choiceBItems = data.choiceAItems;
        data.choiceCLabel = texts.StringConnect({269, 371}) + L"(X," + texts.StringResource(229) + L")";
        std::vector<int> resolutions;
        if (!GC_Helper::Resolution().XJobResolution_SupportList_Get(resolutions))
            return Failure("the X job resolutions");
        for (const int value : resolutions)
            data.choiceCItems.emplace_back(value, std::to_wstring(value));
        data.stepValueLabel = texts.StringConnect({426, 485}) + L"(" + texts.StringResource(323) + L")";
        return true;
    });
}

bool Info_CombineSetting_2::CommonData_get(SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        data.lcdRowMode = static_cast<int32_t>(GC_Helper::LCDConfig().current_lcd_mode());
        const SDuplicateParam& duplicate = GC_Helper::DPConfig().DuplicateParam_Store();
        data.optionFlag = duplicate.Exist;
        data.optionNumber = duplicate.Nozzle;
        const SBasicCommonParam& common = GC_Helper::BasicConfig().BasicCommonParam();
        data.choiceA = common.FirstReady_ActionIndex;
        data.choiceB = common.AfterPrint_CleanIndex;
        data.choiceC = GC_Helper::Resolution().xMinJobResolution();
        data.stepValue = GC_Helper::DPConfig().StepModeParam().StayOffset_pixel;
        return true;
    });
}

bool Info_CombineSetting_2::CommonData_set(const SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        CSerialize_LCDConfig& lcd = GC_Helper::LCDConfig();
        if (static_cast<int32_t>(lcd.current_lcd_mode()) != data.lcdRowMode &&
            !lcd.current_lcd_mode(ELcdMode(data.lcdRowMode), true))
            return Failure("the panel mode");
        CSerialize_DPConfig& dp = GC_Helper::DPConfig();
        SDuplicateParam duplicate = dp.DuplicateParam_Store();
        duplicate.Exist = data.optionFlag;
        duplicate.Nozzle = data.optionNumber;
        if (!(duplicate == dp.DuplicateParam_Store()) && !dp.DuplicateParam_Store(duplicate, true))
            return Failure("the duplicate offset");
        SBasicCommonParam common = GC_Helper::BasicConfig().BasicCommonParam();
        common.FirstReady_ActionIndex = data.choiceA;
        common.AfterPrint_CleanIndex = data.choiceB;
        if (!(common == GC_Helper::BasicConfig().BasicCommonParam()) &&
            !GC_Helper::BasicConfig().BasicCommonParam_Set(common, true))
            return Failure("the programmes");
        CSerialize_Resolution& resolution = GC_Helper::Resolution();
        if (resolution.xMinJobResolution() != data.choiceC && !resolution.xMinJobResolution_set(data.choiceC, true))
            return Failure("the minimum X job resolution");
        SStepModeParam step = dp.StepModeParam();
        step.StayOffset_pixel = data.stepValue;
        if (!(step == dp.StepModeParam()) && !dp.StepModeParam_Set(step, true))
            return Failure("the stay offset");
        return true;
    });
}
