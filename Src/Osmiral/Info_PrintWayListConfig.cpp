#include "Info_PrintWayListConfig.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_PrintWay.h"
#include "GC_Helper.h"
#include "StringUtils.h"

namespace
{
std::wstring PrintWayList_Wide(const std::string& colorInfo)
{
    return StringUtils::string_2_wstring(colorInfo, CCharSetName::GBK);
}

// The store's 8-bit form; false when the text does not convert whole (it then names no type).
bool PrintWayList_Narrow(const std::wstring& colorInfo, std::string& narrow)
{
    narrow = StringUtils::wstring_2_string(colorInfo, CCharSetName::GBK);
    return PrintWayList_Wide(narrow) == colorInfo;
}

// Looks the type up, makes the change and saves the table.
template <class TChange>
bool PrintWayList_Change(const std::wstring& colorInfo, TChange&& change)
{
    CSerialize_PrintWay& printWays = GC_Helper::PrintWay();
    std::string narrow;
    CPrintWayTypeInfo* type = nullptr;
    if (!PrintWayList_Narrow(colorInfo, narrow) || !printWays.PrintWayTypeInfo_by_ColorInfoString(narrow, type))
    {
        KLOG(Error) << "failure: no print-way type " << StringUtils::wstring_2_string(colorInfo);
        return false;
    }
    if (!change(printWays, narrow))
    {
        KLOG(Error) << "failure: the print-way table refuses the change";
        return false;
    }
    if (!printWays.Serialize())
    {
        KLOG(Error) << "failure: print-way settings file";
        return false;
    }
    return true;
}
} // namespace

bool Info_PrintWayListConfig::CommonData_get(SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const std::vector<CPrintWayTypeInfo*> types = GC_Helper::PrintWay().PrintWayTypeInfo_List();
        if (!types.empty())
            data.colorInfo = PrintWayList_Wide(types.front()->ColorInfoString());
        return true;
    });
}

bool Info_PrintWayListConfig::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({339, 274});
        data.colorInfoLabel = texts.StringResource(67);
        data.colorInfoList.clear();
        for (const CPrintWayTypeInfo* type : GC_Helper::PrintWay().PrintWayTypeInfo_List())
            data.colorInfoList.push_back(PrintWayList_Wide(type->ColorInfoString()));
        data.buttonText1 = texts.StringResource(199);
        data.buttonText2 = texts.StringResource(285);
        data.buttonText3 = texts.StringResource(283);
        data.buttonText4 = texts.StringResource(279);
        return true;
    });
}

bool Info_PrintWayListConfig::PrintWayDisplayName_get(const std::wstring& colorInfo, std::vector<std::wstring>& names)
{
    KLOG_SCOPE();
    return Guarded([&] {
        std::string narrow;
        CPrintWayTypeInfo* type = nullptr;
        if (!PrintWayList_Narrow(colorInfo, narrow) ||
            !GC_Helper::PrintWay().PrintWayTypeInfo_by_ColorInfoString(narrow, type))
            return Failure("no print-way type " + StringUtils::wstring_2_string(colorInfo));
        names.clear();
        for (const CPrintWayItemInfo* item : type->PrintWayItemInfo_List())
            names.push_back(item->DisplayName());
        return true;
    });
}

bool Info_PrintWayListConfig::PrintWayItemInfo_MoveUp(const std::wstring& colorInfo, int index)
{
    KLOG_SCOPE();
    return Guarded([&] {
        return PrintWayList_Change(colorInfo, [index](CSerialize_PrintWay& printWays, const std::string& narrow) {
            return printWays.PrintWayItemInfo_MoveUp(narrow, index);
        });
    });
}

bool Info_PrintWayListConfig::PrintWayItemInfo_MoveDown(const std::wstring& colorInfo, int index)
{
    KLOG_SCOPE();
    return Guarded([&] {
        return PrintWayList_Change(colorInfo, [index](CSerialize_PrintWay& printWays, const std::string& narrow) {
            return printWays.PrintWayItemInfo_MoveDown(narrow, index);
        });
    });
}

bool Info_PrintWayListConfig::PrintWayItemInfo_Delete(const std::wstring& colorInfo, int index)
{
    KLOG_SCOPE();
    return Guarded([&] {
        return PrintWayList_Change(colorInfo, [index](CSerialize_PrintWay& printWays, const std::string& narrow) {
            return printWays.PrintWayItemInfo_Delete(narrow, index);
        });
    });
}
