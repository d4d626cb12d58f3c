#include "CSerialize_PrinterProperty.h"

#include <algorithm>
#include <filesystem>

#include <boost/property_tree/ptree.hpp>

#include "CCustomBoostLog.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "StringUtils.h"

namespace pt = boost::property_tree;

CSerialize_PrinterProperty& GC_Helper::PrinterProperty()
{
    return GC_Settings_Instance<CSerialize_PrinterProperty>();
}

namespace
{
// One folder name: not empty, no separator, not "." or "..".
bool PrinterProperty_IsPlainName(const std::wstring& name)
{
    const std::filesystem::path path = FileHelper::fs_path(name);
    return !name.empty() && name != L"." && name != L".." && name.find_first_of(L"/\\:") == std::wstring::npos &&
           path.is_relative() &&
           std::distance(path.begin(), path.end()) == 1;
}
} // namespace

bool CSerialize_PrinterProperty::PrinterType_list(const std::wstring& headBoardName, std::vector<std::wstring>& list) const
{
    KLOG_SCOPE();
    namespace fs = std::filesystem;
    if (!PrinterProperty_IsPlainName(headBoardName))
    {
        KLOG(Error) << "failure: no head-board folder name: " << StringUtils::wstring_2_string(headBoardName);
        return false;
    }
    const fs::path folder = FileHelper::fs_path(XmlFilePath_Get()).parent_path() / FileHelper::fs_path(headBoardName);
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error)
    {
        KLOG(Error) << "failure: list the head-board folder " << FileHelper::native_path_get(FileHelper::wide_path_get(folder))
                    << ": " << error.message();
        return false;
    }
    std::vector<std::wstring> types;
    for (const fs::directory_iterator end; it != end; it.increment(error))
    {
        std::error_code typeError;
        if (it->is_directory(typeError) && fs::exists(it->path() / "ActualHeadLayout.xml", typeError))
            types.push_back(FileHelper::wide_path_get(it->path().filename()));
        if (error)
            break;
    }
    std::sort(types.begin(), types.end());
    list = types;
    return true;
}

bool CSerialize_PrinterProperty::PrinterType_Next(const std::wstring& headBoardName, const std::wstring& type, bool save)
{
    KLOG_SCOPE();
    std::vector<std::wstring> types;
    if (!PrinterType_list(headBoardName, types) || std::find(types.begin(), types.end(), type) == types.end())
    {
        KLOG(Error) << "failure: no printer type " << StringUtils::wstring_2_string(type) << " in head-board folder "
                    << StringUtils::wstring_2_string(headBoardName);
        return false;
    }
    return Record_Set(m_printerTypeNext, type, save);
}

std::wstring GC_Helper::HeadBoardType_Value_2_Name(uint32_t value)
{
    if (value == 0)
        return L"None";
    return L"HB_" + std::to_wstring(value);
}

std::wstring CSerialize_PrinterProperty::HotFilePath() const
{
    if (m_hotFile.Path.empty())
        return std::wstring();
    const std::filesystem::path folder = FileHelper::fs_path(m_hotFile.Path);
    if (folder.is_absolute())
        return m_hotFile.Path;
    return FileHelper::wide_path_get(FileHelper::fs_path(BoostXmlHelper::StartFolder_Get()) / folder);
}

namespace
{
constexpr int32_t SocketPort_Max = 65535;
} // namespace

bool CSerialize_PrinterProperty::SocketPort_Set(int value, bool save)
{
    if (value < 0 || value > SocketPort_Max)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: socket port " << value;
        return false;
    }
    return Record_Set(m_socketPort, int32_t(value), save);
}

bool CSerialize_PrinterProperty::Root_Write(pt::ptree& root) const
{
    root.add("Board.MainBoardType", static_cast<int32_t>(m_board.MainBoardType));
    root.add("Board.HeadBoardType", static_cast<int32_t>(m_board.HeadBoardType));
    root.add("Board.DividWaveMode", m_board.DividWaveMode);
    root.add("Board.NewWaveNameMode", m_board.NewWaveNameMode);
    root.add("Board.HeadNums", m_board.HeadNums);
    root.add("Board.DDRNums", m_board.DDRNums);
    root.add("WaveWrite.OnlyModifyRegister", m_waveWrite.OnlyModifyRegister);
    root.add("WaveWrite.CheckWriteFailed", m_waveWrite.CheckWriteFailed);
    root.add("WaveWrite.PrintHeadTickEnable", m_waveWrite.PrintHeadTickEnable);
    // A folder name: UTF-8, as GBK cannot hold every name.
    root.add("PrinterType.Current", StringUtils::wstring_2_string(m_printerType, CCharSetName::UTF_8));
    root.add("PrinterType.Next", StringUtils::wstring_2_string(m_printerTypeNext, CCharSetName::UTF_8));
    root.add("HotFile.Enable", m_hotFile.Enable);
    root.add("HotFile.JobType", m_hotFile.JobType);
    root.add("HotFile.PrnDpi", StringUtils::wstring_2_string(m_hotFile.PrnDpi, CCharSetName::GBK));
    root.add("HotFile.Path", StringUtils::wstring_2_string(m_hotFile.Path, CCharSetName::UTF_8));
    root.add("Socket.Port", m_socketPort);
    root.add("InkBag.InkbagNums_Max", m_inkbagNumsMax);
    return true;
}

bool CSerialize_PrinterProperty::Root_Read(const pt::ptree& root)
{
    int32_t mainBoard = static_cast<int32_t>(m_board.MainBoardType);
    int32_t headBoard = static_cast<int32_t>(m_board.HeadBoardType);
    BoostXmlValue::Get_Optional(root, "Board.MainBoardType", mainBoard);
    BoostXmlValue::Get_Optional(root, "Board.HeadBoardType", headBoard);
    BoostXmlValue::Get_Optional(root, "Board.DividWaveMode", m_board.DividWaveMode);
    BoostXmlValue::Get_Optional(root, "Board.NewWaveNameMode", m_board.NewWaveNameMode);
    BoostXmlValue::Get_Optional(root, "Board.HeadNums", m_board.HeadNums);
    BoostXmlValue::Get_Optional(root, "Board.DDRNums", m_board.DDRNums);
    BoostXmlValue::Get_Optional(root, "WaveWrite.OnlyModifyRegister", m_waveWrite.OnlyModifyRegister);
    BoostXmlValue::Get_Optional(root, "WaveWrite.CheckWriteFailed", m_waveWrite.CheckWriteFailed);
    BoostXmlValue::Get_Optional(root, "WaveWrite.PrintHeadTickEnable", m_waveWrite.PrintHeadTickEnable);
    m_board.MainBoardType = static_cast<EMainBoardType>(mainBoard);
    m_board.HeadBoardType = static_cast<EHeadBoardType>(headBoard);
    std::string printerType;
    if (BoostXmlValue::Get_Optional(root, "PrinterType.Current", printerType))
        m_printerType = StringUtils::string_2_wstring(printerType, CCharSetName::UTF_8);
    if (BoostXmlValue::Get_Optional(root, "PrinterType.Next", printerType))
        m_printerTypeNext = StringUtils::string_2_wstring(printerType, CCharSetName::UTF_8);
    BoostXmlValue::Get_Optional(root, "HotFile.Enable", m_hotFile.Enable);
    BoostXmlValue::Get_Optional(root, "HotFile.JobType", m_hotFile.JobType);
    std::string text;
    if (BoostXmlValue::Get_Optional(root, "HotFile.PrnDpi", text))
        m_hotFile.PrnDpi = StringUtils::string_2_wstring(text, CCharSetName::GBK);
    // A path is stored as UTF-8: GBK cannot hold every file name.
    if (BoostXmlValue::Get_Optional(root, "HotFile.Path", text))
        m_hotFile.Path = StringUtils::string_2_wstring(text, CCharSetName::UTF_8);
    BoostXmlValue::Get_Optional(root, "InkBag.InkbagNums_Max", m_inkbagNumsMax);
    int32_t port = m_socketPort;
    BoostXmlValue::Get_Optional(root, "Socket.Port", port);
    if (port < 0 || port > SocketPort_Max)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: socket port " << port;
        return false;
    }
    m_socketPort = port;
    return true;
}
