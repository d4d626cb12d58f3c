/*
 * Converts the monitored boards and their registers to and from a property tree, with plain values
 * as attributes and boards and registers as repeated child elements. Both directions build their
 * attribute paths with the same helper, so Root_Read looks up exactly what Root_Write stores.
 * Reading collects into a separate list and replaces m_boards only at the end, so a value that
 * throws leaves the old boards in place.
 */
#include "CSerialize_RegisterMonitor.h"

#include <cstdint>
#include <string>

#include <boost/property_tree/ptree.hpp>

#include "GC_Helper.h"

namespace pt = boost::property_tree;

namespace
{
std::string RegisterMonitor_Attr(const char* name)
{
    return std::string(BoostXmlHelper::Tag_Attr_Dot()) + name;
}
} // namespace

CSerialize_RegisterMonitor& GC_Helper::RegisterMonitor()
{
    return GC_Settings_Instance<CSerialize_RegisterMonitor>();
}

bool CSerialize_RegisterMonitor::Root_Write(pt::ptree& root) const
{
    // Written even when there are no boards: an empty element reads back as an empty list, while
    // an absent one leaves the current list alone.
    pt::ptree& boards = root.add("RegisterMonitor.Boards", "");
    for (const SRegParam_Board& board : m_boards)
    {
        pt::ptree& item = boards.add("Board", "");
        item.put(RegisterMonitor_Attr("Name"), board.name);
        item.put(RegisterMonitor_Attr("Device"), board.deviceIndex);
        item.put(RegisterMonitor_Attr("Type"), board.boardType);
        item.put(RegisterMonitor_Attr("Index"), board.boardIndex);
        for (const SRegParam& reg : board.regParam_list)
        {
            // add appends a new element for each register; put would overwrite the first one again
            // and again.
            pt::ptree& row = item.add("Register", "");
            row.put(RegisterMonitor_Attr("Name"), reg.name);
            row.put(RegisterMonitor_Attr("Address"), reg.address);
        }
    }
    return true;
}

bool CSerialize_RegisterMonitor::Root_Read(const pt::ptree& root)
{
    const auto boards = root.get_child_optional("RegisterMonitor.Boards");
    if (!boards)
        return true;
    std::vector<SRegParam_Board> list;
    for (const auto& [name, item] : *boards)
    {
        if (name != "Board")
            continue;
        SRegParam_Board board;
        BoostXmlValue::Get_Optional(item, RegisterMonitor_Attr("Name"), board.name);
        board.deviceIndex = BoostXmlValue::Get<int32_t>(item, RegisterMonitor_Attr("Device"));
        board.boardType = BoostXmlValue::Get<int32_t>(item, RegisterMonitor_Attr("Type"));
        board.boardIndex = BoostXmlValue::Get<int32_t>(item, RegisterMonitor_Attr("Index"));
        for (const auto& [rowName, row] : item)
        {
            // The board's attributes sit in a child node of their own, which this loop also meets
            // and has to skip.
            if (rowName != "Register")
                continue;
            SRegParam reg;
            BoostXmlValue::Get_Optional(row, RegisterMonitor_Attr("Name"), reg.name);
            reg.address = BoostXmlValue::Get<uint32_t>(row, RegisterMonitor_Attr("Address"));
            board.regParam_list.push_back(reg);
        }
        list.push_back(board);
    }
    m_boards = list;
    return true;
}
