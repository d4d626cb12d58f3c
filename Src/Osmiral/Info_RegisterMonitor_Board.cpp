#include "Info_RegisterMonitor_Board.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"

bool Info_RegisterMonitor_Board::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.buttonText1 = texts.StringResource(130);
        data.buttonText2 = texts.StringConnect({362, 88, 383});
        data.buttonText3 = texts.StringConnect({362, 16});
        data.buttonText4 = texts.StringResource(431);
        return true;
    });
}
