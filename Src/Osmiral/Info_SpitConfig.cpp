#include "Info_SpitConfig.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "EGeneralUnit.h"
#include "GeneralUnitHelper.h"

bool Info_SpitConfig::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({413, 311});
        data.spitCountText = texts.StringResource(86);
        data.frequencyText = GeneralUnitHelper::AddCertainUnitAbbreviation_copy(texts.StringResource(171), EGeneralUnit::Hertz);
        data.intervalText =
            GeneralUnitHelper::AddCertainUnitAbbreviation_copy(texts.StringResource(226), EGeneralUnit::Millisecond);
        return true;
    });
}
