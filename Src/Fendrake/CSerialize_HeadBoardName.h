#pragma once
// "HeadBoardName.xml": the head-board folder in use and the one chosen for the next start. A head-board
// folder lies in the settings folder and holds printer-type folders with "ActualHeadLayout.xml".
// Other libraries build paths from the current name, so every name taken in is one plain folder name.
// Both names are optional; a name from the file that is not a plain folder name is dropped and keeps
// the file aside as unreadable.
#include <string>
#include <vector>

#include "BoostXmlSerialize_Base.h"

class CSerialize_HeadBoardName : public BoostXmlSerialize_Base
{
public:
    // Every element is optional (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {"**"};

    CSerialize_HeadBoardName() = default;
    CSerialize_HeadBoardName(const CSerialize_HeadBoardName&) = default;
    CSerialize_HeadBoardName& operator=(const CSerialize_HeadBoardName&) = default;
    ~CSerialize_HeadBoardName() override = default;

    const std::wstring& HBName_Current() const { return m_current; }
    // The next name when one is chosen, else the current one.
    const std::wstring& HBName_Next() const { return m_next.empty() ? m_current : m_next; }
    // Chooses the head-board folder for the next start: only a name that HBName_list reports.
    bool HBName_Next(const std::wstring& name, bool save);
    // Names of the valid head-board folders of the settings folder, sorted; always true.
    bool HBName_list(std::vector<std::wstring>& out) const;

    static bool is_valid_head_board_path(const std::wstring& folder);
    static bool is_valid_printer_type_path(const std::wstring& folder);
    // One folder name: not empty, no separator, not "." or "..", not absolute.
    static bool is_plain_name(const std::wstring& name);

    using BoostXmlSerialize_Base::Deserialize;
    // Loads the file; when a present file cannot be read, the names are still repaired against the
    // folders on disk.
    bool Deserialize();

protected:
    std::wstring XmlFileName() const override { return L"HeadBoardName.xml"; }
    bool Read_After() override;
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    std::wstring SettingsFolder_Get() const;
    bool Exist_HBName(const std::wstring& name) const;
    bool Adjust_HBName_Current();
    bool Adjust_HBName_Next();

    std::wstring m_current;
    std::wstring m_next;
};
