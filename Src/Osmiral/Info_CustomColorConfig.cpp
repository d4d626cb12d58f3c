#include "Info_CustomColorConfig.h"

#include "BandEnums.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "Enum_2_String.h"
#include "JobInformation.h"

bool Info_CustomColorConfig::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({415, 459});
        data.operationFFText = Enum_2_String::from_ECustomColorOperation(ECustomColorOperation::FF);
        data.operationOrText = Enum_2_String::from_ECustomColorOperation(ECustomColorOperation::Or);
        data.operationNotText = Enum_2_String::from_ECustomColorOperation(ECustomColorOperation::Not);
        data.operationAndText = Enum_2_String::from_ECustomColorOperation(ECustomColorOperation::And);
        data.dotSizes.clear();
        for (const EDotSizeMode size : {EDotSizeMode::_1_Small, EDotSizeMode::_2_Middle, EDotSizeMode::_3_Big})
            data.dotSizes.emplace_back(static_cast<int32_t>(size), Enum_2_String::from_EDotSizeMode(size));
        data.labelText1 = texts.StringConnect({texts.StringResource(67)});
        data.labelText2 = texts.StringConnect({212});
        data.percentText = texts.StringConnect({texts.StringResource(208), texts.StringResource(319), std::wstring(L"(%)")});
        data.buttonText1 = texts.StringResource(297);
        data.buttonText2 = texts.StringResource(52);
        return true;
    });
}
