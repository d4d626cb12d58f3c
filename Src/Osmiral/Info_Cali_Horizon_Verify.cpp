#include "Info_Cali_Horizon_Verify.h"

#include "BandEnums.h"
#include "CC_LocalString.h"
#include "CConfigContentConvert.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "CSerialize_DPOption.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"

int Info_Cali_Horizon_Verify::BitsPerPixel_of_job()
{
    KLOG_SCOPE();
    const auto depth = GC_Helper::DPOption().Common().Words[SDPOption_Common::Word_TargetBitsPerPixel];
    if (depth == 1)
        return 1;
    if (depth == 2 || depth == 5)
        return 2;
    KLOG(Error) << "failure: data depth " << depth;
    return 0;
}

bool Info_Cali_Horizon_Verify::Step_Label_get(std::wstring& label)
{
    const SCaliHorizon_Verify& verify = GC_Helper::CaliConfig_Horizon().CaliHorizon_Verify();
    const float step_mm = static_cast<float>(verify.stepCount) * verify.lengthA_mm;
    label = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(CC_LocalString().StringResource(426)) + L", " +
            CConfigContentConvert::Double_2_WString(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(step_mm), 2, 1);
    return true;
}

bool Info_Cali_Horizon_Verify::CommonData_get(SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_CaliConfig_Horizon& config = GC_Helper::CaliConfig_Horizon();
        const SCaliHorizon_Verify& verify = config.CaliHorizon_Verify();
        data.scanMode = verify.scanMode;
        data.countA = verify.countA;
        if (!Step_Label_get(data.stepLabel))
            return Failure("step label");
        data.stepCount = verify.stepCount;
        data.countB = verify.countB;
        data.lengthA = GeneralUnitHelper::Millimeter_2_CurrentUnitValue(verify.lengthA_mm);
        data.lengthB = GeneralUnitHelper::Millimeter_2_CurrentUnitValue(verify.lengthB_mm);
        data.jobWidth = GeneralUnitHelper::Millimeter_2_CurrentUnitValue(
            config.CaliHorizon_Verify_JobWidth_mm(BitsPerPixel_of_job()));
        return true;
    });
}

bool Info_Cali_Horizon_Verify::CommonData_set(const SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const SCaliHorizon_Verify verify{data.scanMode,
                                         data.countA,
                                         data.stepCount,
                                         data.countB,
                                         GeneralUnitHelper::CurrentUnitValue_2_Millimeter(data.lengthA),
                                         GeneralUnitHelper::CurrentUnitValue_2_Millimeter(data.lengthB)};
        if (!GC_Helper::CaliConfig_Horizon().CaliHorizon_Verify_Set(verify, true))
            return Failure("store the verify record");
        return true;
    });
}

bool Info_Cali_Horizon_Verify::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.scanModeLabel = texts.StringConnect({389}) + L"(X)";
        data.scanModeList.clear();
        for (const EScanMode_X mode : {EScanMode_X::Left2Right, EScanMode_X::Right2Left, EScanMode_X::Bidirection})
            data.scanModeList.emplace_back(static_cast<int32_t>(mode), Enum_2_String::from_EScanMode_X(mode));
        data.countALabel = texts.StringConnect({texts.StringResource(247), texts.StringResource(86)});
        data.countBLabel = texts.StringConnect({488, 241, 86});
        data.lengthALabel = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringConnect({195, 241, 226}));
        data.lengthBLabel = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringConnect({488, 241, 226}));
        data.jobWidthLabel = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringResource(499));
        data.printButtonText = texts.StringResource(339);
        return true;
    });
}
