#include "CSerialize_DPDetail.h"

#include "CCustomBoostLog.h"
#include "GC_Helper.h"
#include "WendlecotXmlText.h"

namespace pt = boost::property_tree;
using namespace wendlecot_text;

CSerialize_DPDetail& GC_Helper::DPDetail()
{
    return GC_Settings_Instance<CSerialize_DPDetail>();
}

CPassMiniStepManager::CPassMiniStepManager()
{
    for (int32_t m = 1; m <= 4; ++m)
        for (int32_t n = 1; n <= 4; ++n)
        {
            std::vector<int32_t> identity;
            for (int32_t j = 0; j < n; ++j)
                identity.push_back(j);
            m_entries.push_back({m, n, std::vector<std::vector<int32_t>>(size_t(m), identity)});
        }
}

bool CPassMiniStepManager::passMiniStep_get(int xResPass, int yResPass, std::vector<std::vector<int>>& table) const
{
    table.clear();
    for (const SPassMiniStepEntry& entry : m_entries)
    {
        if (entry.XResPass == xResPass && entry.YResPass == yResPass)
        {
            for (const auto& list : entry.Table)
                table.emplace_back(list.begin(), list.end());
            return true;
        }
    }
    KLOG_SCOPE();
    KLOG(Error) << "failure: no mini-step table for " << xResPass << " x " << yResPass << " passes";
    return false;
}

bool CSerialize_DPDetail::Root_Write(pt::ptree& root) const
{
    pt::ptree list;
    for (const SPassMiniStepEntry& entry : m_passMiniStep.Entry_list())
    {
        pt::ptree node;
        node.add("XResPass", entry.XResPass);
        node.add("YResPass", entry.YResPass);
        pt::ptree table;
        for (const auto& row : entry.Table)
            Numbers_Write(table, "List", row);
        node.add_child("Table", table);
        list.add_child("SPassMiniStepEntry", node);
    }
    root.add_child("PassMiniStep_list", list);
    return true;
}

bool CSerialize_DPDetail::Root_Read(const pt::ptree& root)
{
    const auto list = root.get_child_optional("PassMiniStep_list");
    if (!list)
        return true;
    std::vector<SPassMiniStepEntry> entries;
    for (const auto& [name, node] : *list)
    {
        if (name != "SPassMiniStepEntry")
            continue;
        SPassMiniStepEntry entry;
        entry.XResPass = BoostXmlValue::Get<int32_t>(node, "XResPass");
        entry.YResPass = BoostXmlValue::Get<int32_t>(node, "YResPass");
        if (const auto table = node.get_child_optional("Table"))
        {
            for (const auto& [rowName, row] : *table)
            {
                if (rowName != "List")
                    continue;
                std::vector<int32_t> values;
                for (const auto& [itemName, item] : row)
                    if (itemName == "Item")
                        values.push_back(BoostXmlValue::Of<int32_t>(item, "Table.List.Item"));
                entry.Table.push_back(values);
            }
        }
        entries.push_back(entry);
    }
    m_passMiniStep.Entry_list_Set(entries);
    return true;
}
