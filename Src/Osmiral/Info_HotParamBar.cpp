#include "Info_HotParamBar.h"

#include "BandEnums.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "EPrintSpeedMode.h"
#include "Enum_2_String.h"
#include "GeneralUnitHelper.h"

bool Info_HotParamBar::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.origin_X = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringConnect({L"X", texts.StringResource(255)}));
        data.origin_X_Positive = texts.StringResource(331) + L"(" + texts.StringResource(182) + L")";
        data.origin_X_Negative = texts.StringResource(375) + L"(" + texts.StringResource(182) + L")";
        data.origin_Y = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringConnect({L"Y", texts.StringResource(255)}));
        data.origin_Y_Positive = texts.StringResource(331);
        data.origin_Y_Negative = texts.StringResource(375);
        data.origin_Z = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringConnect({L"Z", texts.StringResource(189)}));
        data.printSpeed = texts.StringConnect({texts.StringResource(411)});
        data.printSpeedModes.clear();
        for (const EPrintSpeedMode mode : {EPrintSpeedMode::Low, EPrintSpeedMode::Middle, EPrintSpeedMode::High})
            data.printSpeedModes.emplace_back(static_cast<int32_t>(mode), Enum_2_String::from_EPrintSpeedMode(mode));
        data.scanMode = texts.StringConnect({texts.StringConnect({339, 112})});
        data.scanModes.clear();
        for (const EScanMode_X mode : {EScanMode_X::Left2Right, EScanMode_X::Right2Left, EScanMode_X::Bidirection})
            data.scanModes.emplace_back(static_cast<int32_t>(mode), Enum_2_String::from_EScanMode_X(mode));
        data.extraLabel = texts.StringConnect({256, 391});
        return true;
    });
}
