/*
 * Remembers which horizontal calibration sub-page was open, as one field of the stored horizontal
 * parameters.
 */
#include "Info_Cali_Horizon.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "GC_Helper.h"

bool Info_Cali_Horizon::CommonData_get(SCommonData& data)
{
    data.subType = GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal().subType;
    return true;
}

bool Info_Cali_Horizon::CommonData_set(const SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        CSerialize_CaliConfig_Horizon& config = GC_Helper::CaliConfig_Horizon();
        // The same record holds the print speed, X resolution and waveform set by
        // Info_Cali_Horizon_Setting, so it is copied and only subType replaced; a freshly built
        // one would lose them.
        SCaliParam_Horizontal param = config.CaliParam_Horizontal();
        param.subType = data.subType;
        if (!config.CaliParam_Horizontal_Set(param, true))
            return Failure("store the open sub-page");
        return true;
    });
}

bool Info_Cali_Horizon::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        data.caption = CC_LocalString().StringConnect({51, 459});
        return true;
    });
}
