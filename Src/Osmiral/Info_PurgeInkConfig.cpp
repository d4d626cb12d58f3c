#include "Info_PurgeInkConfig.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_PurgeInk.h"
#include "GC_Helper.h"
#include "Serialize_DeviceDrive.h"
#include "StringUtils.h"

namespace
{
// A page name as the store keeps it; false when a character has no GBK form (the name would be stored
// cut short).
bool PurgeInkConfig_Gbk(const std::wstring& text, std::string& gbk)
{
    gbk = StringUtils::wstring_2_string(text, CCharSetName::GBK);
    return StringUtils::string_2_wstring(gbk, CCharSetName::GBK) == text;
}
} // namespace

bool Info_PurgeInkConfig::CommonData_get(SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        data.purgeList.clear();
        for (const SPurgeInfo& info : GC_Helper::PurgeInk().PurgeInfo_list())
            data.purgeList.emplace_back(StringUtils::string_2_wstring(info.name, CCharSetName::GBK),
                                        StringUtils::string_2_wstring(info.driveOutputName, CCharSetName::GBK));
        return true;
    });
}

bool Info_PurgeInkConfig::CommonData_set(const SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        std::vector<SPurgeInfo> list;
        for (const auto& [name, drive] : data.purgeList)
        {
            SPurgeInfo info;
            if (!PurgeInkConfig_Gbk(name, info.name) || !PurgeInkConfig_Gbk(drive, info.driveOutputName))
                return Failure("a name without a GBK form");
            list.push_back(std::move(info));
        }
        if (!GC_Helper::PurgeInk().PurgeInfo_list_Set(list, true))
            return Failure("purge list");
        return true;
    });
}

bool Info_PurgeInkConfig::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        data.title = CC_LocalString().StringConnect({358, 208, 74});
        data.purgeNames.clear();
        for (const SPurgeInfo& info : GC_Helper::PurgeInk().PurgeInfo_list())
            data.purgeNames.push_back(StringUtils::string_2_wstring(info.name, CCharSetName::GBK));
        data.driveNames.assign(1, std::wstring());
        for (const SDeviceDrive_Output& output : GC_Helper::DeviceDrive().Output_list())
            data.driveNames.push_back(StringUtils::string_2_wstring(output.Name, CCharSetName::GBK));
        return true;
    });
}
