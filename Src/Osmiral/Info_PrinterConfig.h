#pragma once
// The printer configuration page (factory settings): the head-board type the connected head board
// reports now, and the head-board configuration and printer type chosen for the next start, which its
// two setters store. Both choices take effect when the system starts again.
#include <string>
#include <vector>

#include "Info_Base.h"

class Info_PrinterConfig : public Info_Base
{
public:
    struct SCommonData
    {
        std::wstring currentHeadBoardType;
        std::wstring headBoardNameNext;
        std::wstring printerTypeNext;
    };

    struct SDisplayData
    {
        std::wstring title;
        std::wstring currentHeadBoardLabel;
        std::wstring headBoardNameLabel;
        std::vector<std::wstring> headBoardNameList;
        std::wstring printerTypeLabel;
        std::vector<std::wstring> printerTypeList;
    };

    // True also when no head board answers (its type then reads 0 with 0 heads).
    static bool CommonData_get(SCommonData& data);
    // Stops at a refused list, the fields after it left as given.
    static bool DisplayData_get(SDisplayData& data);
    // A head-board configuration folder of the machine for the next start (the file written at once).
    static bool configHeadBoardName_set(const std::wstring& name);
    // A printer type of the head-board configuration in use for the next start (written at once).
    static bool configPrinterType_set(const std::wstring& type);

private:
    static bool CurrentHeadBoardType_get(std::wstring& text);
};
