#pragma once
// The named configuration sets the operator switches between, and the one in use. File
// "ConfigType.xml"; every element is optional (absent: the value stays). None by default.
#include <string>
#include <vector>

#include "GCSerialize_Base.h"

class CSerialize_ConfigType : public GCSerialize_Base
{
public:
    // Every element is optional (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {"**"};

    int item_count() const { return static_cast<int>(m_items.size()); }
    // The name of set index; false ("failure", name untouched) for an index outside the list or a set
    // without a name.
    bool item_name_get(int index, std::wstring& name) const;
    const std::vector<std::wstring>& items() const { return m_items; }
    // The names of every set in list order; false ("failure", names untouched) when a set has no name.
    bool item_name_list(std::vector<std::wstring>& names) const;
    bool items_Set(const std::vector<std::wstring>& value, bool save) { return Record_Set(m_items, value, save); }
    // Whether a set has exactly this name (letter case counts).
    bool item_name_Exist(const std::wstring& name) const;
    // The list edits of the configuration type editor, each written at once. A refused write leaves
    // the list as it was; an index outside the list, or a move past either end, is false ("failure").
    bool item_name_Add(const std::wstring& name);
    bool item_RemoveAt(int index);
    bool item_name_MoveUp(int index);
    bool item_name_MoveDown(int index);

    const std::wstring& Current_Name_Get() const { return m_current; }
    // Only the name of a listed set; the file is written at once.
    bool Current_Name_Set(const std::wstring& name);

protected:
    std::wstring XmlFileName() const override { return L"ConfigType.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    // Stores the edited list; the list before it stays when the store refuses.
    bool items_Replace(const std::vector<std::wstring>& value);

    std::vector<std::wstring> m_items;
    std::wstring m_current;
};
