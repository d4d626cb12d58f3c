#include "Serialize_HeadDataChannel.h"

#include <boost/property_tree/ptree.hpp>

#include "BoostXmlSerialize_Base.h"
#include "GC_Helper.h"

namespace pt = boost::property_tree;

Serialize_HeadDataChannel& GC_Helper::HeadDataChannel()
{
    return GC_Settings_Instance<Serialize_HeadDataChannel>();
}

namespace
{
// Calls read for every child of node's list element name that is called item.
template <class TRead>
void HeadDataChannel_Children(const pt::ptree& node, const char* name, const char* item, TRead read)
{
    const auto list = node.get_child_optional(name);
    if (!list)
        return;
    for (const auto& [childName, child] : *list)
    {
        if (childName == item)
            read(child);
    }
}

SHeadPlugSelect HeadDataChannel_Board_Read(const pt::ptree& node)
{
    SHeadPlugSelect board;
    BoostXmlValue::Get_Optional(node, "enable", board.enable);
    BoostXmlValue::Get_Optional(node, "boardName", board.boardName);
    BoostXmlValue::Get_Optional(node, "value1", board.value1);
    BoostXmlValue::Get_Optional(node, "value2", board.value2);
    BoostXmlValue::Get_Optional(node, "value3", board.value3);
    HeadDataChannel_Children(node, "headOptionList", "Option", [&board](const pt::ptree& child) {
        SHeadPlugOption option;
        BoostXmlValue::Get_Optional(child, "key", option.key);
        BoostXmlValue::Get_Optional(child, "value1", option.value1);
        BoostXmlValue::Get_Optional(child, "value2", option.value2);
        BoostXmlValue::Get_Optional(child, "name", option.name);
        board.headOptionList.push_back(option);
    });
    HeadDataChannel_Children(node, "plugList", "Plug", [&board](const pt::ptree& child) {
        SHeadPlugSlot slot;
        BoostXmlValue::Get_Optional(child, "key", slot.key);
        BoostXmlValue::Get_Optional(child, "value1", slot.value1);
        BoostXmlValue::Get_Optional(child, "name", slot.name);
        BoostXmlValue::Get_Optional(child, "head", slot.head);
        BoostXmlValue::Get_Optional(child, "enable", slot.enable);
        board.plugList.push_back(slot);
    });
    return board;
}
} // namespace

bool Serialize_HeadDataChannel::Root_Write(pt::ptree& root) const
{
    pt::ptree& list = root.add("HeadPlugSelect_List", "");
    for (const SHeadPlugSelect& board : m_boards)
    {
        pt::ptree& node = list.add("Board", "");
        node.put("enable", board.enable);
        node.put("boardName", board.boardName);
        node.put("value1", board.value1);
        node.put("value2", board.value2);
        node.put("value3", board.value3);
        pt::ptree& options = node.add("headOptionList", "");
        for (const SHeadPlugOption& option : board.headOptionList)
        {
            pt::ptree& child = options.add("Option", "");
            child.put("key", option.key);
            child.put("value1", option.value1);
            child.put("value2", option.value2);
            child.put("name", option.name);
        }
        pt::ptree& plugs = node.add("plugList", "");
        for (const SHeadPlugSlot& slot : board.plugList)
        {
            pt::ptree& child = plugs.add("Plug", "");
            child.put("key", slot.key);
            child.put("value1", slot.value1);
            child.put("name", slot.name);
            child.put("head", slot.head);
            child.put("enable", slot.enable);
        }
    }
    return true;
}

bool Serialize_HeadDataChannel::Root_Read(const pt::ptree& root)
{
    if (!root.get_child_optional("HeadPlugSelect_List"))
        return true;
    std::vector<SHeadPlugSelect> boards;
    HeadDataChannel_Children(root, "HeadPlugSelect_List", "Board",
                             [&boards](const pt::ptree& node) { boards.push_back(HeadDataChannel_Board_Read(node)); });
    m_boards = std::move(boards);
    return true;
}
