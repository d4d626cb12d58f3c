#include "Info_ReadyParam_AbsorbInk.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "EGeneralUnit.h"
#include "GeneralUnitHelper.h"

bool Info_ReadyParam_AbsorbInk::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.enableText = texts.StringConnect({5});
        data.durationText =
            GeneralUnitHelper::AddCertainUnitAbbreviation_copy(texts.StringResource(128), EGeneralUnit::Millisecond);
        data.intervalText = texts.StringResource(226) + L"(" + texts.StringResource(390) + L")";
        return true;
    });
}
