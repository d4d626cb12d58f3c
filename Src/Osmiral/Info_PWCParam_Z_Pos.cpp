#include "Info_PWCParam_Z_Pos.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "EAxisPosition.h"
#include "EGeneralUnit.h"
#include "Enum_2_String.h"
#include "GeneralUnitHelper.h"

bool Info_PWCParam_Z_Pos::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.positionText = texts.StringConnect({std::wstring(L"Z"), texts.StringResource(328)});
        data.moveStyles.clear();
        for (const EAxisPosition style : {EAxisPosition::None, EAxisPosition::Origin, EAxisPosition::TargetPosition,
                                         EAxisPosition::Print_Height})
            data.moveStyles.emplace_back(static_cast<int32_t>(style), Enum_2_String::from_EAxisPosition(style));
        data.targetPositionText = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringConnect({439, 328}));
        return true;
    });
}
