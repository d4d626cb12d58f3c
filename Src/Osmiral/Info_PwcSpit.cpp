#include "Info_PwcSpit.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "EGeneralUnit.h"
#include "GeneralUnitHelper.h"

bool Info_PwcSpit::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.durationText =
            GeneralUnitHelper::AddCertainUnitAbbreviation_copy(texts.StringResource(128), EGeneralUnit::Millisecond);
        data.spitPositionText = GeneralUnitHelper::AddCertainUnitAbbreviation_copy(
            texts.StringConnect({texts.StringResource(217), texts.StringResource(189)}), EGeneralUnit::Pulse);
        data.spitAtOriginText = texts.StringConnect({302, 413});
        data.zPositionText = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(
            texts.StringConnect({std::wstring(L"Z"), texts.StringResource(24), texts.StringResource(189)}));
        data.positionText = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringConnect({413, 328}));
        return true;
    });
}
