#pragma once
// The about page: a title, the product name and the lines that describe the machine (printer type,
// hardware and firmware versions of the boards, head-board types, error codes, the software version and
// configuration). The network generation asks every main-board channel and every configured head board
// through the device facade; the USB generation reads the version blocks of its one main and head
// board. Sections that cannot read a value leave their line out (or empty, as each says); the page
// always gets a list. No page values: the two value operations do nothing, true.
#include <string>
#include <utility>
#include <vector>

#include "Info_Base.h"

class Info_About : public Info_Base
{
public:
    // (label, value), in the order the lines are added.
    using InfoList = std::vector<std::pair<std::wstring, std::wstring>>;

    struct SCommonData
    {
    };

    struct SDisplayData
    {
        std::wstring title;
        std::wstring productName;
        InfoList infoList;
    };

    static bool CommonData_get(SCommonData& data) { return Values_None(data); }
    static bool CommonData_set(const SCommonData& data) { return Values_None(data); }
    static bool DisplayData_get(SDisplayData& data);

private:
    static bool InfoList_Create(InfoList& list);
    static bool InfoList_Create_U(InfoList& list);

    static bool AddInfoList_PrinterType(InfoList& list);
    static bool AddInfoList_PrinterType_U(InfoList& list);
    static bool AddInfoList_Hardware_Version(InfoList& list);
    static bool AddInfoList_Hardware_Version_MainBoard(InfoList& list);
    static bool AddInfoList_Hardware_Version_HeadBoard(InfoList& list);
    static bool AddInfoList_Hardware_Version_U(InfoList& list);
    static bool AddInfoList_Hardware_Version_MainBoard_U(InfoList& list);
    static bool AddInfoList_Hardware_Version_HeadBoard_U(InfoList& list);
    static bool AddInfoList_Firmware_Version(InfoList& list);
    static bool AddInfoList_Firmware_Version_MainBoard(InfoList& list);
    static bool AddInfoList_Firmware_Version_HeadBoard(InfoList& list);
    static bool AddInfoList_Firmware_Version_U(InfoList& list);
    static bool AddInfoList_Firmware_Version_MainBoard_U(InfoList& list);
    static bool AddInfoList_HeadBoardType(InfoList& list);
    static bool AddInfoList_ErrorCode(InfoList& list);
    static bool AddInfoList_Software_Version(InfoList& list);
    static void AddInfoList_Software_Config(InfoList& list);
};
