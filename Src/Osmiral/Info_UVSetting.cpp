/*
 * Carries the UV settings between the stored UV parameters and the settings page, and builds the
 * page's localised texts. Reading copies the stored values field by field into the page's numbered
 * fields. The two writers differ in one flag and share a store routine, which starts from the
 * stored record, overwrites what the page owns and saves the record as a whole. The work runs as
 * lambdas inside Guarded, whose result becomes the method's result.
 */
#include "Info_UVSetting.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "Serialize_UVParam.h"

enum class EUvLampMode : int32_t;

// The numbered fields follow a fixed order: left lamp before right lamp, and within each lamp left
// before right, for offsets and movement switches alike. CommonData_Store must keep the same
// pairing, or reading the page and saving it unchanged would swap values.
bool Info_UVSetting::CommonData_get(SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const SUVCommonParam& uv = GC_Helper::UVParam().UVCommonParam();
        data.uvLampMode = uv.UvLampMode;
        data.lampDistance1 = uv.LeftUV_LeftOffset_mm;
        data.lampDistance2 = uv.LeftUV_RightOffset_mm;
        data.lampDistance3 = uv.RightUV_LeftOffset_mm;
        data.lampDistance4 = uv.RightUV_RightOffset_mm;
        data.uvLengthA = uv.motionCompensationA_mm;
        data.uvLengthB = uv.motionCompensationB_mm;
        data.uvSwitch1 = uv.LeftUV_MoveLeft_On;
        data.uvSwitch2 = uv.LeftUV_MoveRight_On;
        data.uvSwitch3 = uv.RightUV_MoveLeft_On;
        data.uvSwitch4 = uv.RightUV_MoveRight_On;
        return true;
    });
}

bool Info_UVSetting::CommonData_set(const SCommonData& data)
{
    KLOG_SCOPE();
    return CommonData_Store(data, false);
}

bool Info_UVSetting::CommonData_set_All(const SCommonData& data)
{
    KLOG_SCOPE();
    return CommonData_Store(data, true);
}

// Runs inside the caller's named scope, so a failure is logged under the operation.
bool Info_UVSetting::CommonData_Store(const SCommonData& data, bool lampDistances)
{
    return Guarded([&] {
        // Starts from a copy of the stored record, so whatever is not assigned below goes back
        // with the value it had.
        SUVCommonParam uv = GC_Helper::UVParam().UVCommonParam();
        uv.UvLampMode = data.uvLampMode;
        // With 12 stored as LeftUV_LeftOffset_mm and 0 in lampDistance1, CommonData_set keeps the
        // 12 and CommonData_set_All writes the 0.
        if (lampDistances)
        {
            uv.LeftUV_LeftOffset_mm = data.lampDistance1;
            uv.LeftUV_RightOffset_mm = data.lampDistance2;
            uv.RightUV_LeftOffset_mm = data.lampDistance3;
            uv.RightUV_RightOffset_mm = data.lampDistance4;
        }
        uv.motionCompensationA_mm = data.uvLengthA;
        uv.motionCompensationB_mm = data.uvLengthB;
        uv.LeftUV_MoveLeft_On = data.uvSwitch1;
        uv.LeftUV_MoveRight_On = data.uvSwitch2;
        uv.RightUV_MoveLeft_On = data.uvSwitch3;
        uv.RightUV_MoveRight_On = data.uvSwitch4;
        if (!GC_Helper::UVParam().UVCommonParam_Set(uv, true))
            return Failure("UV settings");
        return true;
    });
}

bool Info_UVSetting::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({std::wstring(L"UV"), texts.StringResource(232)});
        data.uvLampModeLabel =
            texts.StringConnect({std::wstring(L"UV"), texts.StringResource(232), texts.StringResource(274)});
        // The loop appends, so without this a second call on the same data would list the six
        // modes twice.
        data.uvLampModeList.clear();
        for (int32_t mode = 0; mode <= 5; ++mode)
            data.uvLampModeList.emplace_back(mode, Enum_2_String::from_EUvLampMode(static_cast<EUvLampMode>(mode)));
        // The label names the current unit while CommonData stays in millimetres, so a value must
        // be converted before it is shown beside it.
        data.uvLengthLabel1 = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringConnect({302, 232, 296}));
        data.uvLengthLabel2 = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringConnect({136, 232, 296}));
        data.uvLengthLabel3 =
            GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringConnect({300, 232, 335, 114}));
        data.uvLengthLabel4 =
            GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringConnect({66, 232, 103, 114}));
        return true;
    });
}
