#include "CSerialize_PrinterProperty.h"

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
    root.add("HotFile.Enable", m_hotFile.Enable);
    root.add("HotFile.JobType", m_hotFile.JobType);
    root.add("HotFile.PrnDpi", StringUtils::wstring_2_string(m_hotFile.PrnDpi, CCharSetName::GBK));
    root.add("HotFile.Path", StringUtils::wstring_2_string(m_hotFile.Path, CCharSetName::UTF_8));
    root.add("Socket.Port", m_socketPort);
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
    BoostXmlValue::Get_Optional(root, "HotFile.Enable", m_hotFile.Enable);
    BoostXmlValue::Get_Optional(root, "HotFile.JobType", m_hotFile.JobType);
    std::string text;
    if (BoostXmlValue::Get_Optional(root, "HotFile.PrnDpi", text))
        m_hotFile.PrnDpi = StringUtils::string_2_wstring(text, CCharSetName::GBK);
    // A path is stored as UTF-8: GBK cannot hold every file name.
    if (BoostXmlValue::Get_Optional(root, "HotFile.Path", text))
        m_hotFile.Path = StringUtils::string_2_wstring(text, CCharSetName::UTF_8);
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
