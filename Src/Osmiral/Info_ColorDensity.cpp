#include "Info_ColorDensity.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CartUnit.h"
#include "GC_Helper.h"

bool Info_ColorDensity::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        data.title = CC_LocalString().StringConnect({67, 106});
        if (!GC_Helper::CartUnit().ColorCode_list(data.colorCodes, false))
            return Failure("carriage colour list");
        return true;
    });
}
