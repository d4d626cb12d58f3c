#include "Info_RegionConfig.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "GeneralUnitHelper.h"

bool Info_RegionConfig::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.regionEnableLabel = texts.StringConnect({texts.StringResource(366), texts.StringResource(339)});
        data.regionXLabel = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(L"X");
        data.regionYLabel = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(L"Y");
        data.regionWidthLabel = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(L"W");
        data.regionHeightLabel = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(L"H");
        return true;
    });
}
