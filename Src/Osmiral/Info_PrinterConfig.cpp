#include "Info_PrinterConfig.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_HeadBoardName.h"
#include "CSerialize_PrinterProperty.h"
#include "DCC_Helper.h"
#include "Fendrake.h"
#include "GC_Helper.h"

namespace
{
// The type read waits this long for the head board.
constexpr unsigned PrinterConfig_TypeWaitMs = 2000;
} // namespace

bool Info_PrinterConfig::CurrentHeadBoardType_get(std::wstring& text)
{
    KLOG_SCOPE();
    unsigned type = 0;
    if (!DCC_Helper::HeadBoardType_Get(0, 0, type, PrinterConfig_TypeWaitMs))
        type = 0;
    int heads = 0;
    if (!DCC_Helper::Version_Head_HeadCount(0, 0, heads))
        heads = 0;
    text = GC_Helper::HeadBoardType_Value_2_Name(type) + L"(" + Number_2_WString(heads, 1) + L"H)";
    return true;
}

bool Info_PrinterConfig::CommonData_get(SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        CurrentHeadBoardType_get(data.currentHeadBoardType);
        data.headBoardNameNext = Fendrake::HeadBoardName().HBName_Next();
        data.printerTypeNext = GC_Helper::PrinterProperty().PrinterType_Next();
        return true;
    });
}

bool Info_PrinterConfig::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({348, 74});
        data.currentHeadBoardLabel = texts.StringConnect({88, 42});
        data.headBoardNameLabel = texts.StringConnect({186, 42, 459});
        if (!Fendrake::HeadBoardName().HBName_list(data.headBoardNameList))
            return Failure("head-board configuration names");
        data.printerTypeLabel = texts.StringConnect({348, 459});
        if (!GC_Helper::PrinterProperty().PrinterType_list(Fendrake::HeadBoardName().HBName_Current(),
                                                           data.printerTypeList))
            return Failure("printer types");
        return true;
    });
}

bool Info_PrinterConfig::configHeadBoardName_set(const std::wstring& name)
{
    KLOG_SCOPE();
    return Guarded([&] {
        if (!Fendrake::HeadBoardName().HBName_Next(name, true))
            return Failure("head-board configuration for the next start");
        return true;
    });
}

bool Info_PrinterConfig::configPrinterType_set(const std::wstring& type)
{
    KLOG_SCOPE();
    return Guarded([&] {
        if (!GC_Helper::PrinterProperty().PrinterType_Next(Fendrake::HeadBoardName().HBName_Current(), type, true))
            return Failure("printer type for the next start");
        return true;
    });
}
