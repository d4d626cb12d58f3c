#include "Info_PwcPurgeInk.h"

#include <sstream>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_PurgeInk.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "PWCParam_Base.h"
#include "StringUtils.h"

bool Info_PwcPurgeInk::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        std::wostringstream title;
        title << CC_LocalString().StringConnect({186, 391}) << L"("
              << Enum_2_String::from_EPWCOperationType(EPwcOperationType::AbsorbInkOfHead) << L")";
        data.title = title.str();
        data.purgeNames.clear();
        for (const SPurgeInfo& info : GC_Helper::PurgeInk().PurgeInfo_list())
            data.purgeNames.push_back(StringUtils::string_2_wstring(info.name, CCharSetName::GBK));
        return true;
    });
}
