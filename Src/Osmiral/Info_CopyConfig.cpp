#include "Info_CopyConfig.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "GeneralUnitHelper.h"

bool Info_CopyConfig::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.xCopyCountLabel = texts.StringConnect({texts.StringResource(505)});
        data.yCopyCountLabel = texts.StringConnect({texts.StringResource(508)});
        data.xCopySpaceLabel =
            GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringConnect({texts.StringResource(507)}));
        data.yCopySpaceLabel =
            GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringConnect({texts.StringResource(509)}));
        return true;
    });
}
