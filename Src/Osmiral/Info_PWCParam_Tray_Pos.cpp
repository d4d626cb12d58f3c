#include "Info_PWCParam_Tray_Pos.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "EAxisPosition.h"
#include "EGeneralUnit.h"
#include "Enum_2_String.h"
#include "GeneralUnitHelper.h"

bool Info_PWCParam_Tray_Pos::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.positionText = texts.StringConnect({217, 328});
        data.moveStyles.clear();
        for (const EAxisPosition style : {EAxisPosition::None, EAxisPosition::Origin, EAxisPosition::TargetPosition})
            data.moveStyles.emplace_back(static_cast<int32_t>(style), Enum_2_String::from_EAxisPosition(style));
        data.targetPositionText = GeneralUnitHelper::AddCertainUnitAbbreviation_copy(texts.StringConnect({439, 328}), EGeneralUnit::Pulse);
        return true;
    });
}
