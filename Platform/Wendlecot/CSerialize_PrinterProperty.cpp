#include "CSerialize_PrinterProperty.h"

#include <boost/property_tree/ptree.hpp>

#include "GC_Helper.h"
#include "StringUtils.h"

namespace pt = boost::property_tree;

CSerialize_PrinterProperty& GC_Helper::PrinterProperty()
{
    return GC_Settings_Instance<CSerialize_PrinterProperty>();
}

bool CSerialize_PrinterProperty::Root_Write(pt::ptree& root) const
{
    root.add("Board.MainBoardType", static_cast<int32_t>(m_board.MainBoardType));
    root.add("Board.HeadBoardType", static_cast<int32_t>(m_board.HeadBoardType));
    root.add("Board.DividWaveMode", m_board.DividWaveMode);
    root.add("Board.NewWaveNameMode", m_board.NewWaveNameMode);
    root.add("Board.HeadNums", m_board.HeadNums);
    root.add("Board.DDRNums", m_board.DDRNums);
    // A folder name: UTF-8, as GBK cannot hold every name.
    root.add("PrinterType.Current", StringUtils::wstring_2_string(m_printerType, CCharSetName::UTF_8));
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
    m_board.MainBoardType = static_cast<EMainBoardType>(mainBoard);
    m_board.HeadBoardType = static_cast<EHeadBoardType>(headBoard);
    std::string printerType;
    if (BoostXmlValue::Get_Optional(root, "PrinterType.Current", printerType))
        m_printerType = StringUtils::string_2_wstring(printerType, CCharSetName::UTF_8);
    return true;
}
