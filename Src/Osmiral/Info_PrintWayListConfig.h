#pragma once
// The print-way list page: the print-way types by their colour-info strings, the display names of one
// type's items, and moving or deleting an item, the table saved after each change. The store decides
// what it refuses (an unknown type, an index outside the list, the first item up, the last down).
#include <string>
#include <vector>

#include "Info_Base.h"

class Info_PrintWayListConfig : public Info_Base
{
public:
    struct SCommonData
    {
        std::wstring colorInfo; // of the first type
    };
    struct SDisplayData
    {
        std::wstring title;
        std::wstring colorInfoLabel;
        std::vector<std::wstring> colorInfoList;
        std::wstring buttonText1;
        std::wstring buttonText2;
        std::wstring buttonText3;
        std::wstring buttonText4;
    };

    // The first type's colour-info string; with no type, colorInfo keeps what was passed. True.
    static bool CommonData_get(SCommonData& data);
    static bool CommonData_set(const SCommonData& data) { return Values_None(data); }
    static bool DisplayData_get(SDisplayData& data);

    // The display names of the type's items in their order; false ("failure", names untouched) for a
    // colour-info string of no type.
    static bool PrintWayDisplayName_get(const std::wstring& colorInfo, std::vector<std::wstring>& names);
    // One change of the store, then the table's file; false ("failure") at the first refusal, an
    // accepted change staying in memory when the file is not written.
    static bool PrintWayItemInfo_MoveUp(const std::wstring& colorInfo, int index);
    static bool PrintWayItemInfo_MoveDown(const std::wstring& colorInfo, int index);
    static bool PrintWayItemInfo_Delete(const std::wstring& colorInfo, int index);
};
