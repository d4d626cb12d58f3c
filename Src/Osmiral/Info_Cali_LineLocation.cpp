#include "Info_Cali_LineLocation.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_ActualHeadLayout.h"
#include "EGeneralUnit.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"

bool Info_Cali_LineLocation::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({421, 186});
        data.groupLabel = texts.StringResource(183);
        data.groupList.clear();
        const int groups = GC_Helper::ActualHeadLayout().GroupCount();
        for (int group = 0; group < groups; ++group)
            data.groupList.emplace_back(group, Number_2_WString(group + 1, 0));
        data.headLabel = texts.StringConnect({186, 391});
        data.unitLabel = L"Unit";
        data.valueLabel = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringResource(328));
        data.secondCaption = texts.StringResource(51);
        data.secondGroupLabel = texts.StringResource(183);
        data.secondHeadLabel = texts.StringConnect({186, 391});
        data.secondUnitLabel = L"Unit";
        data.secondValueLabel = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringResource(328));
        data.positionLabel = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringResource(296));
        data.stepLabel = texts.StringConnect({51, 485}) + L"(" + texts.StringResource(293) + L")";
        data.fontSizeLabel =
            GeneralUnitHelper::AddCertainUnitAbbreviation_copy(texts.StringConnect({168, 403}), EGeneralUnit::Pixel);
        data.noteText = texts.StringResource(370);
        data.buttonText1 = texts.StringResource(20);
        data.buttonText2 = texts.StringResource(339);
        return true;
    });
}
