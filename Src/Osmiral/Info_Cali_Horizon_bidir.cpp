#include "Info_Cali_Horizon_bidir.h"

#include <cmath>

#include "BandEnums.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "CSerialize_CaliInfo_Horizon.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "SCaliInfo_Horizon_Key.h"

bool Info_Cali_Horizon_bidir::HorizonCaliInfo_Key_get(SCaliInfo_Horizon_Key& key)
{
    const SCaliParam_Horizontal& param = GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal();
    key = GC_Helper::CaliInfo_Horizon_Key_Make(param.printSpeed, param.xResolution, param.waveformMode);
    return true;
}

bool Info_Cali_Horizon_bidir::bidir_value_get(float& value)
{
    SCaliInfo_Horizon_Key key;
    HorizonCaliInfo_Key_get(key);
    value = GC_Helper::CaliInfo_Horizon().Bidir_Left2Right(key);
    return true;
}

bool Info_Cali_Horizon_bidir::CommonData_get(SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_CaliConfig_Horizon& config = GC_Helper::CaliConfig_Horizon();
        const SConfigParam_Bidir bidir = config.ConfigParam_Bidir();
        data.dotSizeMode = static_cast<int32_t>(bidir.dotSizeMode);
        data.patternRange = config.CaliBidirConfig_Image().rangeMax;
        data.applyUnidir = bidir.Enable;
        if (!bidir_value_get(data.bidirValue))
            return Failure("stored bidirectional value");
        return true;
    });
}

bool Info_Cali_Horizon_bidir::CommonData_set(const SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        CSerialize_CaliConfig_Horizon& config = GC_Helper::CaliConfig_Horizon();
        SConfigParam_Bidir bidir = config.ConfigParam_Bidir();
        bidir.dotSizeMode = static_cast<EDotSizeMode>(data.dotSizeMode);
        bidir.Enable = data.applyUnidir;
        if (!config.ConfigParam_Bidir_Set(bidir, true))
            return Failure("store the bidirectional settings");
        if (!config.CaliBidirConfig_Image_Set(SCaliBidirConfig_Image{-data.patternRange, data.patternRange}, true))
            return Failure("store the pattern range");
        return true;
    });
}

bool Info_Cali_Horizon_bidir::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.dotSizeModeLabel = texts.StringConnect({117, 274});
        for (const EDotSizeMode mode : GC_Helper::CaliConfig_Horizon().ConfigParam_Bidir().dotSizeMode_list)
            data.dotSizeModeList.emplace_back(static_cast<int32_t>(mode), Enum_2_String::from_EDotSizeMode(mode));
        data.patternRangeLabel = texts.StringConnect({167, 86});
        data.bidirValueLabel = texts.StringConnect({88, 485});
        data.correctionLabel = texts.StringResource(51);
        data.applyUnidirText = texts.StringConnect({482, 462, 51, 485});
        data.applyButtonText = texts.StringResource(20);
        data.printButtonText = texts.StringResource(339);
        return true;
    });
}

bool Info_Cali_Horizon_bidir::Apply_CalibrationVlue(float correction)
{
    KLOG_SCOPE();
    return Guarded([&] {
        // As a float 0.01 lies just below the double 0.01, so an entered 0.01 changes nothing either.
        if (std::fabs(static_cast<double>(correction)) < 0.01)
            return true;
        SCaliInfo_Horizon_Key key;
        HorizonCaliInfo_Key_get(key);
        CSerialize_CaliInfo_Horizon& results = GC_Helper::CaliInfo_Horizon();
        const float sum = results.Bidir_Left2Right(key) + correction;
        if (!results.Bidir_Left2Right(key, sum, true))
            return Failure("store the bidirectional value");
        return true;
    });
}
