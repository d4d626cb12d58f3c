/*
 * Reads and stores the speed, X resolution and waveform mode of the horizontal patterns and builds
 * the lists to choose them from. The three values go in one write into the record that also holds
 * the open sub-page of Info_Cali_Horizon. The speeds offered are fixed here, while resolutions and
 * waveforms are asked for at each call.
 */
#include "Info_Cali_Horizon_Setting.h"

#include <algorithm>
#include <vector>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "CSerialize_Resolution.h"
#include "EPrintSpeedMode.h"
#include "EWaveformMode.h"
#include "EnumHelper.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"

bool Info_Cali_Horizon_Setting::CommonData_get(SCommonData& data)
{
    const SCaliParam_Horizontal& param = GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal();
    data.printSpeed = param.printSpeed;
    data.xResolution = param.xResolution;
    data.waveformMode = param.waveformMode;
    return true;
}

bool Info_Cali_Horizon_Setting::CommonData_set(const SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        CSerialize_CaliConfig_Horizon& config = GC_Helper::CaliConfig_Horizon();
        // Starts from the stored record so that subType, which Info_Cali_Horizon sets, survives
        // the change.
        SCaliParam_Horizontal param = config.CaliParam_Horizontal();
        param.printSpeed = data.printSpeed;
        param.xResolution = data.xResolution;
        param.waveformMode = data.waveformMode;
        if (!config.CaliParam_Horizontal_Set(param, true))
            return Failure("store the pattern settings");
        return true;
    });
}

bool Info_Cali_Horizon_Setting::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.printSpeedLabel = texts.StringConnect({411});
        data.printSpeedList.clear();
        for (const int32_t speed : {3, 2, 1})
            data.printSpeedList.emplace_back(speed, Enum_2_String::from_EPrintSpeedMode(EPrintSpeedMode(speed)));

        data.xResolutionLabel = texts.StringResource(371) + L"(X)";
        data.xResolutionList.clear();
        std::vector<int> resolutions;
        // On failure the speed list is new and the resolution list empty, but the waveform list
        // still holds whatever it had before the call.
        if (!GC_Helper::Resolution().XJobResolution_SupportList_Get(resolutions))
            return Failure("X job resolutions");
        for (const int resolution : resolutions)
            data.xResolutionList.emplace_back(resolution, Number_2_WString(resolution, 0));

        data.waveformModeLabel = texts.StringResource(495);
        std::vector<int32_t> waveforms = GC_Helper::CaliConfig_Horizon().VecCaliWaveform_Get();
        // Mode 0 is added at the end only when other modes exist: {2, 5} becomes {2, 5, 0}, {0, 2}
        // stays as it is and an empty list stays empty. The vector is a copy, so the configuration
        // does not gain the extra mode.
        if (!waveforms.empty() && std::find(waveforms.begin(), waveforms.end(), 0) == waveforms.end())
            waveforms.push_back(0);
        data.waveformModeList.clear();
        for (const int32_t mode : waveforms)
            data.waveformModeList.emplace_back(mode, EnumHelper::Enum2WString_Eng(EWaveformMode(mode)));
        return true;
    });
}
