#include "Info_About.h"

#include <cstdint>
#include <iomanip>
#include <sstream>

#include "BI_Helper.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CommonBasic.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_HeadBoardName.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_NetworkCommon.h"
#include "CSerialize_PrinterProperty.h"
#include "CSerialize_Resolution.h"
#include "DCC_Helper.h"
#include "DLM_Helper.h"
#include "ELocationType_X.h"
#include "EPrinterStyle.h"
#include "EnumHelper.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "StaticHelper.h"
#include "StringUtils.h"

namespace
{
// Head-board reads of the network generation wait this long for their board.
constexpr unsigned AboutPage_HeadBoardWaitMs = 200;

bool AboutPage_IsUsb()
{
    return Fendrake::CommonBasic().CommonData().CommunicationType != ECommunicationType::NetWork;
}

size_t AboutPage_ChannelCount()
{
    return GC_Helper::NetworkCommon().MacChannel_list().size();
}

// "(g_b)" of a head board, both numbered from 1.
std::wstring AboutPage_HeadBoardTag(const SHeadBoardLocation& board)
{
    return L"(" + Number_2_WString(board.DeviceIndex + 1, 1) + L"_" + Number_2_WString(board.HeadBoardIndex + 1, 1) + L")";
}

std::wstring AboutPage_Hex8(uint32_t code)
{
    std::wostringstream text;
    text << std::uppercase << std::hex << std::setw(8) << std::setfill(L'0') << code;
    return text.str();
}

// A 16-byte version block: bytes 2 to 11 as hexadecimal numbers, each followed by "." (" " after the
// last of every four), then the text from byte 12 on. The buffer has one byte more than the block,
// always zero, so the text ends within it.
std::wstring AboutPage_VersionBlock(const unsigned char (&block)[17])
{
    std::wostringstream text;
    text << std::hex;
    for (int j = 2; j <= 11; ++j)
        text << static_cast<unsigned>(block[j]) << ((j + 1) % 4 == 0 ? L" " : L".");
    const std::string tail(reinterpret_cast<const char*>(block + 12));
    return text.str() + StringUtils::string_2_wstring(tail, CCharSetName::GBK);
}
} // namespace

bool Info_About::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        data.title = CC_LocalString().StringResource(3);
        data.productName = L"Tolvar";
        if (!InfoList_Create(data.infoList))
            return Failure("the list of lines");
        return true;
    });
}

bool Info_About::InfoList_Create(InfoList& list)
{
    KLOG_SCOPE();
    list.clear();
    if (AboutPage_IsUsb())
        return InfoList_Create_U(list);
    // Each section logs its own failure; the page gets whatever lines were added.
    AddInfoList_PrinterType(list);
    AddInfoList_Hardware_Version(list);
    AddInfoList_Software_Version(list);
    AddInfoList_Software_Config(list);
    AddInfoList_Firmware_Version(list);
    AddInfoList_HeadBoardType(list);
    AddInfoList_ErrorCode(list);
    return true;
}

bool Info_About::InfoList_Create_U(InfoList& list)
{
    KLOG_SCOPE();
    AddInfoList_PrinterType_U(list);
    AddInfoList_Hardware_Version_U(list);
    AddInfoList_Firmware_Version_MainBoard_U(list);
    AddInfoList_Software_Version(list);
    AddInfoList_Software_Config(list);
    return true;
}

bool Info_About::AddInfoList_PrinterType(InfoList& list)
{
    KLOG_SCOPE();
    int style = 0;
    if (!BI_Helper::PrinterStyle_Get(style))
        return true;
    list.emplace_back(CC_LocalString().StringConnect({348, 459, 199}), Number_2_WString(style, 1));
    return true;
}

bool Info_About::AddInfoList_PrinterType_U(InfoList& list)
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    const uint32_t index = Fendrake::CommonBasic().MachineIndex_Get();
    std::wstring kind;
    switch (index)
    {
    case 5: kind = L"Photo(5)" + texts.StringResource(348); break;
    case 17: kind = L"Photo" + texts.StringResource(348); break;
    case 18: kind = texts.StringConnect({324, 348}); break;
    case 19: kind = L"Carton" + texts.StringResource(348); break;
    case 22: kind = L"Ellipse" + texts.StringResource(348); break;
    default:
        kind = texts.StringConnect({42, 459}) + L":" + Number_2_WString(static_cast<int32_t>(index), 1) + L"\n";
        break;
    }
    const auto style = static_cast<EPrinterStyle>(GC_Helper::DPConfig().CommonData().PrinterStyle);
    const std::wstring styleName = StringUtils::string_2_wstring(EnumHelper::Enum2String_Eng(style), CCharSetName::GBK);
    list.emplace_back(texts.StringConnect({348, 459}) + L":", kind + L"  " + styleName);
    return true;
}

bool Info_About::AddInfoList_Hardware_Version(InfoList& list)
{
    KLOG_SCOPE();
    if (!AddInfoList_Hardware_Version_MainBoard(list))
        return Failure("main-board hardware versions");
    if (!AddInfoList_Hardware_Version_HeadBoard(list))
        return Failure("head-board hardware versions");
    return true;
}

bool Info_About::AddInfoList_Hardware_Version_MainBoard(InfoList& list)
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    const size_t channels = AboutPage_ChannelCount();
    for (size_t n = 0; n < channels; ++n)
    {
        unsigned value = 0;
        if (!DCC_Helper::Version_Hardware_Main(static_cast<int>(n), value))
            continue;
        list.emplace_back(texts.StringResource(185) + L":" + texts.StringResource(251) + L"_" +
                              Number_2_WString(static_cast<int32_t>(n) + 1, 1),
                          DCC_Helper::RegValue_2_VersionStr_Hardware(value));
    }
    return true;
}

bool Info_About::AddInfoList_Hardware_Version_HeadBoard(InfoList& list)
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    for (const SHeadBoardLocation& board : GC_Helper::DPOption().HeadBoardLocation_list())
    {
        unsigned value = 0;
        if (!DCC_Helper::Version_Hardware_Head(board.DeviceIndex, board.HeadBoardIndex, value, AboutPage_HeadBoardWaitMs))
            continue;
        list.emplace_back(texts.StringResource(185) + L":" + texts.StringConnect({186, 42}) + AboutPage_HeadBoardTag(board),
                          DCC_Helper::RegValue_2_VersionStr_Hardware(value));
    }
    return true;
}

bool Info_About::AddInfoList_Hardware_Version_U(InfoList& list)
{
    KLOG_SCOPE();
    if (!AddInfoList_Hardware_Version_MainBoard_U(list))
        return Failure("main-board logic version");
    if (!AddInfoList_Hardware_Version_HeadBoard_U(list))
        return Failure("head-board logic version");
    return true;
}

bool Info_About::AddInfoList_Hardware_Version_MainBoard_U(InfoList& list)
{
    KLOG_SCOPE();
    unsigned char block[17] = {};
    if (!DLM_Helper::GetMBLogicVersion(block))
        return Failure("read the main board's logic version");
    const CSerialize_LocalString& texts = CC_LocalString();
    list.emplace_back(texts.StringResource(185) + L"_" + texts.StringResource(251) + texts.StringResource(487) + L":",
                      AboutPage_VersionBlock(block));
    return true;
}

bool Info_About::AddInfoList_Hardware_Version_HeadBoard_U(InfoList& list)
{
    KLOG_SCOPE();
    unsigned char block[17] = {};
    if (!DLM_Helper::DeviceGetHBLogic(block))
        return Failure("read the head board's logic version");
    const CSerialize_LocalString& texts = CC_LocalString();
    list.emplace_back(texts.StringResource(185) + L"_" + texts.StringConnect({186, 42}) + texts.StringResource(487) + L":",
                      AboutPage_VersionBlock(block));
    return true;
}

bool Info_About::AddInfoList_Firmware_Version(InfoList& list)
{
    KLOG_SCOPE();
    if (!AddInfoList_Firmware_Version_MainBoard(list))
        return Failure("main-board firmware versions");
    if (!AddInfoList_Firmware_Version_HeadBoard(list))
        return Failure("head-board firmware versions");
    return true;
}

bool Info_About::AddInfoList_Firmware_Version_MainBoard(InfoList& list)
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    const size_t channels = AboutPage_ChannelCount();
    for (size_t n = 0; n < channels; ++n)
    {
        const int channel = static_cast<int>(n);
        std::wstring value;
        if (!DCC_Helper::Version_Main(channel, value))
            continue;
        int heads = 0;
        if (!DCC_Helper::Version_Main_HeadCount(channel, heads))
            return Failure("head count of channel " + std::to_string(channel));
        if (heads > 0)
            value += Number_2_WString(heads, 1) + L"H,";
        value += DCC_Helper::Version_Main_Exist_UV(channel) ? std::wstring(L"UV,") : texts.StringResource(123) + L",";
        if (DCC_Helper::Version_Main_Exist_Wiper(channel))
            value += texts.StringConnect({501, 276}) + L",";
        if (DCC_Helper::Version_Main_Exist_Tray(channel))
            value += texts.StringResource(455);
        list.emplace_back(texts.StringResource(163) + L":" + texts.StringResource(251) + L"_" +
                              Number_2_WString(channel + 1, 1),
                          value);
    }
    return true;
}

bool Info_About::AddInfoList_Firmware_Version_HeadBoard(InfoList& list)
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    for (const SHeadBoardLocation& board : GC_Helper::DPOption().HeadBoardLocation_list())
    {
        std::wstring value;
        if (DCC_Helper::Version_Head(board.DeviceIndex, board.HeadBoardIndex, value, AboutPage_HeadBoardWaitMs))
        {
            int heads = 0;
            if (!DCC_Helper::Version_Head_HeadCount(board.DeviceIndex, board.HeadBoardIndex, heads))
                return Failure("head count of a head board");
            value += Number_2_WString(heads, 1) + L"H";
        }
        else
        {
            value.clear();
        }
        list.emplace_back(texts.StringResource(163) + L":" + texts.StringConnect({186, 42}) + AboutPage_HeadBoardTag(board),
                          value);
    }
    return true;
}

bool Info_About::AddInfoList_Firmware_Version_U(InfoList& list)
{
    KLOG_SCOPE();
    if (!AddInfoList_Firmware_Version_MainBoard_U(list))
        return Failure("main-board firmware version");
    return true;
}

bool Info_About::AddInfoList_Firmware_Version_MainBoard_U(InfoList& list)
{
    KLOG_SCOPE();
    unsigned char block[17] = {};
    if (!DLM_Helper::GetMBFirmwareVersion(block, 16))
        return Failure("read the main board's firmware version");
    const CSerialize_LocalString& texts = CC_LocalString();
    list.emplace_back(texts.StringResource(163) + L"_" + texts.StringResource(251) + L"_1:", AboutPage_VersionBlock(block));
    return true;
}

bool Info_About::AddInfoList_HeadBoardType(InfoList& list)
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    for (const SHeadBoardLocation& board : GC_Helper::DPOption().HeadBoardLocation_list())
    {
        unsigned type = 0;
        std::wstring value;
        if (DCC_Helper::HeadBoardType_Get(board.DeviceIndex, board.HeadBoardIndex, type, AboutPage_HeadBoardWaitMs))
            value = GC_Helper::HeadBoardType_Value_2_Name(type);
        list.emplace_back(texts.StringConnect({186, 42, 459}) + AboutPage_HeadBoardTag(board), value);
    }
    return true;
}

bool Info_About::AddInfoList_ErrorCode(InfoList& list)
{
    KLOG_SCOPE();
    std::wstring value;
    const size_t channels = AboutPage_ChannelCount();
    for (size_t n = 0; n < channels; ++n)
    {
        unsigned code = 0;
        if (DCC_Helper::ErrorCode_MainBoard(static_cast<int>(n), code))
            value += L"MB_" + Number_2_WString(static_cast<int32_t>(n) + 1, 1) + L"(0x" + AboutPage_Hex8(code) + L")";
    }
    value += L"\n";
    for (const SHeadBoardLocation& board : GC_Helper::DPOption().HeadBoardLocation_list())
    {
        unsigned code = 0;
        if (DCC_Helper::ErrorCode_HeadBoard(board.DeviceIndex, board.HeadBoardIndex, code))
            value += L"HB_" + Number_2_WString(board.DeviceIndex + 1, 1) + L"_" + Number_2_WString(board.HeadBoardIndex + 1, 1) +
                     L"(0x" + AboutPage_Hex8(code) + L")";
    }
    list.emplace_back(L"ErrorCode", value);
    return true;
}

bool Info_About::AddInfoList_Software_Version(InfoList& list)
{
    KLOG_SCOPE();
    std::wstring version;
    if (!StaticHelper::Software_Version_Time(version))
        return Failure("the software version");
    list.emplace_back(CC_LocalString().StringResource(409) + L"(Normal):", version);
    return true;
}

void Info_About::AddInfoList_Software_Config(InfoList& list)
{
    KLOG_SCOPE();
    const auto side = GC_Helper::MotorParam().MotorOriginType().X;
    const std::wstring value = Fendrake::HeadBoardName().HBName_Current() + L"(" +
                               GC_Helper::PrinterProperty().PrinterType_Current() + L")(" +
                               Number_2_WString(GC_Helper::Resolution().XPrinterResolution_Max_Get(), 1) + L")(" +
                               EnumHelper::Enum2WString_Eng(side) + L")";
    list.emplace_back(CC_LocalString().StringConnect({409, 74}) + L":", value);
}
