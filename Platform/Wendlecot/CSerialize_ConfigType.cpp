#include "CSerialize_ConfigType.h"

#include <algorithm>

#include <boost/property_tree/ptree.hpp>

#include "CCustomBoostLog.h"
#include "GC_Helper.h"
#include "StringUtils.h"

namespace pt = boost::property_tree;

CSerialize_ConfigType& GC_Helper::ConfigType()
{
    return GC_Settings_Instance<CSerialize_ConfigType>();
}

bool CSerialize_ConfigType::item_name_get(int index, std::wstring& name) const
{
    KLOG_SCOPE();
    if (index < 0 || index >= item_count())
    {
        KLOG(Error) << "failure: no configuration set " << index << " of " << item_count();
        return false;
    }
    if (m_items[static_cast<size_t>(index)].empty())
    {
        KLOG(Error) << "failure: configuration set " << index << " has no name";
        return false;
    }
    name = m_items[static_cast<size_t>(index)];
    return true;
}

bool CSerialize_ConfigType::item_name_list(std::vector<std::wstring>& names) const
{
    KLOG_SCOPE();
    std::vector<std::wstring> list;
    for (int index = 0; index < item_count(); ++index)
    {
        std::wstring name;
        if (!item_name_get(index, name))
        {
            KLOG(Error) << "failure: the configuration sets cannot be listed";
            return false;
        }
        list.push_back(std::move(name));
    }
    names = std::move(list);
    return true;
}

bool CSerialize_ConfigType::item_name_Exist(const std::wstring& name) const
{
    return std::find(m_items.begin(), m_items.end(), name) != m_items.end();
}

bool CSerialize_ConfigType::items_Replace(const std::vector<std::wstring>& value)
{
    KLOG_SCOPE();
    const std::vector<std::wstring> before = m_items;
    if (!Record_Set(m_items, value, true))
    {
        m_items = before;
        KLOG(Error) << "failure: the configuration sets were not stored";
        return false;
    }
    return true;
}

bool CSerialize_ConfigType::item_name_Add(const std::wstring& name)
{
    std::vector<std::wstring> items = m_items;
    items.push_back(name);
    return items_Replace(items);
}

bool CSerialize_ConfigType::item_RemoveAt(int index)
{
    KLOG_SCOPE();
    if (index < 0 || index >= item_count())
    {
        KLOG(Error) << "failure: no configuration set " << index << " of " << item_count();
        return false;
    }
    std::vector<std::wstring> items = m_items;
    items.erase(items.begin() + index);
    return items_Replace(items);
}

bool CSerialize_ConfigType::item_name_MoveUp(int index)
{
    KLOG_SCOPE();
    if (index < 1 || index >= item_count())
    {
        KLOG(Error) << "failure: configuration set " << index << " of " << item_count() << " cannot move up";
        return false;
    }
    std::vector<std::wstring> items = m_items;
    std::swap(items[static_cast<size_t>(index) - 1], items[static_cast<size_t>(index)]);
    return items_Replace(items);
}

bool CSerialize_ConfigType::item_name_MoveDown(int index)
{
    KLOG_SCOPE();
    if (index < 0 || index >= item_count() - 1)
    {
        KLOG(Error) << "failure: configuration set " << index << " of " << item_count() << " cannot move down";
        return false;
    }
    std::vector<std::wstring> items = m_items;
    std::swap(items[static_cast<size_t>(index)], items[static_cast<size_t>(index) + 1]);
    return items_Replace(items);
}

bool CSerialize_ConfigType::Current_Name_Set(const std::wstring& name)
{
    KLOG_SCOPE();
    if (name.empty() || std::find(m_items.begin(), m_items.end(), name) == m_items.end())
    {
        KLOG(Error) << "failure: no configuration set named " << StringUtils::wstring_2_string(name);
        return false;
    }
    return Record_Set(m_current, name, true);
}

bool CSerialize_ConfigType::Root_Write(pt::ptree& root) const
{
    pt::ptree& items = root.add("ConfigType.Items", "");
    for (const std::wstring& item : m_items)
        items.add("Item", StringUtils::wstring_2_string(item, CCharSetName::UTF_8));
    root.add("ConfigType.Current", StringUtils::wstring_2_string(m_current, CCharSetName::UTF_8));
    return true;
}

bool CSerialize_ConfigType::Root_Read(const pt::ptree& root)
{
    if (const auto items = root.get_child_optional("ConfigType.Items"))
    {
        std::vector<std::wstring> names;
        for (const auto& [name, item] : *items)
        {
            if (name == "Item")
                names.push_back(StringUtils::string_2_wstring(item.get_value<std::string>(), CCharSetName::UTF_8));
        }
        m_items = names;
    }
    std::string current;
    if (BoostXmlValue::Get_Optional(root, "ConfigType.Current", current))
        m_current = StringUtils::string_2_wstring(current, CCharSetName::UTF_8);
    return true;
}
