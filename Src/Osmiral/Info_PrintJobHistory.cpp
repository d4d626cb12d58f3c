#include "Info_PrintJobHistory.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"

bool Info_PrintJobHistory::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({339, 193});
        data.column1Text = texts.StringResource(444);
        data.column2Text = texts.StringResource(229);
        data.column3Text = L"Pass";
        data.column4Text = texts.StringResource(52);
        data.column5Text = texts.StringConnect({72, 22}) + L"(" + texts.StringResource(419) + L")";
        data.column6Text = texts.StringConnect({339, 237}) + L"(" + texts.StringResource(265) + L")";
        return true;
    });
}
