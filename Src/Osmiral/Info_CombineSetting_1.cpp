#include "Info_CombineSetting_1.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CommonBasic.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_UmbriskParam.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "Serialize_DeviceDrive.h"

bool Info_CombineSetting_1::CommonData_get(SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        data.inkTrayType = static_cast<int32_t>(GC_Helper::UmbriskParam().HeadProtectParam().inkTrayType);
        const CSerialize_DPConfig& config = GC_Helper::DPConfig();
        data.stepJobLastWhite = config.StepJobLastWhite();
        data.autoOfferInk = GC_Helper::DeviceDrive().DD_CommonData().autoOfferInk;
        data.dpFlagA = config.CommonData_2().dpFlagA;
        data.isEmergencyTriggered = Fendrake::CommonBasic().CommonData().IsemergencyTriggered;
        data.dpFlagB = config.CommonData().dpFlagB;
        return true;
    });
}

bool Info_CombineSetting_1::CommonData_set(const SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        CSerialize_UmbriskParam& umbrisk = GC_Helper::UmbriskParam();
        SHeadProtectParam protect = umbrisk.HeadProtectParam();
        protect.inkTrayType = static_cast<EInkTrayType>(data.inkTrayType);
        if (!umbrisk.HeadProtectParam_Set(protect, true))
            return Failure("head protection record");
        Serialize_DeviceDrive& drives = GC_Helper::DeviceDrive();
        SDD_CommonData drive = drives.DD_CommonData();
        drive.autoOfferInk = data.autoOfferInk;
        if (!drives.DD_CommonData_Set(drive, true))
            return Failure("drive common record");
        CSerialize_DPConfig& config = GC_Helper::DPConfig();
        if (!config.StepJobLastWhite_Set(data.stepJobLastWhite, false))
            return Failure("step job blank end");
        SDPConfig_Common2 common2 = config.CommonData_2();
        common2.dpFlagA = data.dpFlagA;
        if (!config.CommonData_2_Set(common2, false))
            return Failure("data-processing record 2");
        SDPConfig_Common common = config.CommonData();
        common.dpFlagB = data.dpFlagB;
        if (!config.CommonData_Set(common, false))
            return Failure("data-processing record");
        if (!config.Serialize())
            return Failure("data-processing settings file");
        CSerialize_CommonBasic& commonBasic = Fendrake::CommonBasic();
        SCB_CommonData basic = commonBasic.CommonData();
        basic.IsemergencyTriggered = data.isEmergencyTriggered;
        if (!commonBasic.CommonData(basic, true))
            return Failure("common basic record");
        return true;
    });
}

bool Info_CombineSetting_1::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({399}) + L" 1";
        data.stepJobLastWhiteLabel = texts.StringConnect({texts.StringResource(148), texts.StringResource(186),
                                                          texts.StringResource(275), texts.StringResource(111)}) +
                                     L"(" + texts.StringResource(217) + L")";
        data.autoOfferInkLabel = texts.StringResource(428);
        data.dpFlagALabel = texts.StringConnect({texts.StringResource(213), texts.StringResource(42)});
        data.isEmergencyTriggeredLabel = texts.StringConnect({texts.StringResource(212)});
        data.dpFlagBLabel = texts.StringConnect({texts.StringResource(134), texts.StringResource(133)});
        data.extraText = texts.StringConnect({28, 76});
        data.dpFlagBSwitchText = L"X" + texts.StringConnect({276, 36, 162, 239});
        return true;
    });
}
