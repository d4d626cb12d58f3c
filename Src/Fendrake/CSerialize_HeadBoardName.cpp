#include "CSerialize_HeadBoardName.h"

#include <algorithm>
#include <boost/property_tree/ptree.hpp>
#include <filesystem>

#include "CCustomBoostLog.h"
#include "FileHelper.h"
#include "StringUtils.h"

namespace fs = std::filesystem;
namespace pt = boost::property_tree;

namespace
{
// A name from the file that is not one plain folder name is dropped.
std::wstring Name_Read(const pt::ptree& root, const char* element)
{
    KLOG_SCOPE();
    const std::wstring name =
        StringUtils::string_2_wstring(root.get<std::string>(element, std::string()), CCharSetName::GBK);
    if (!name.empty() && !CSerialize_HeadBoardName::is_plain_name(name))
    {
        KLOG(Error) << "failure: " << element << " is not a plain folder name: "
                    << StringUtils::wstring_2_string(name);
        BoostXmlValue::Unreadable_Report(element, StringUtils::wstring_2_string(name));
        return std::wstring();
    }
    return name;
}
} // namespace

bool CSerialize_HeadBoardName::is_plain_name(const std::wstring& name)
{
    if (name.empty() || name == L"." || name == L"..")
        return false;
    if (name.find_first_of(L"/\\:") != std::wstring::npos || name.find(L'\0') != std::wstring::npos)
        return false;
    const fs::path path = FileHelper::fs_path(name);
    return path.is_relative() && std::distance(path.begin(), path.end()) == 1;
}

bool CSerialize_HeadBoardName::is_valid_printer_type_path(const std::wstring& folder)
{
    std::error_code error;
    const auto status = fs::status(FileHelper::fs_path(folder) / "ActualHeadLayout.xml", error);
    return !error && fs::exists(status);
}

bool CSerialize_HeadBoardName::is_valid_head_board_path(const std::wstring& folder)
{
    std::error_code error;
    if (!fs::is_directory(FileHelper::fs_path(folder), error) || error)
        return false;
    for (fs::directory_iterator it(FileHelper::fs_path(folder), error), end; !error && it != end; it.increment(error))
    {
        std::error_code typeError;
        if (it->is_directory(typeError) && is_valid_printer_type_path(FileHelper::wide_path_get(it->path())))
            return true;
    }
    return false;
}

std::wstring CSerialize_HeadBoardName::SettingsFolder_Get() const
{
    return FileHelper::wide_path_get(FileHelper::fs_path(XmlFilePath_Get()).parent_path());
}

bool CSerialize_HeadBoardName::Exist_HBName(const std::wstring& name) const
{
    if (!is_plain_name(name))
        return false;
    return is_valid_head_board_path(
        FileHelper::wide_path_get(FileHelper::fs_path(SettingsFolder_Get()) / FileHelper::fs_path(name)));
}

bool CSerialize_HeadBoardName::HBName_list(std::vector<std::wstring>& out) const
{
    KLOG_SCOPE();
    out.clear();
    std::error_code error;
    for (fs::directory_iterator it(FileHelper::fs_path(SettingsFolder_Get()), error), end; !error && it != end;
         it.increment(error))
    {
        std::error_code typeError;
        if (it->is_directory(typeError) && is_valid_head_board_path(FileHelper::wide_path_get(it->path())))
            out.push_back(FileHelper::wide_path_get(it->path().filename()));
    }
    std::sort(out.begin(), out.end());
    return true;
}

bool CSerialize_HeadBoardName::HBName_Next(const std::wstring& name, bool save)
{
    KLOG_SCOPE();
    std::vector<std::wstring> names;
    HBName_list(names);
    if (!is_plain_name(name) || std::find(names.begin(), names.end(), name) == names.end())
    {
        KLOG(Error) << "failure: no head-board folder named " << StringUtils::wstring_2_string(name) << " in "
                    << StringUtils::wstring_2_string(SettingsFolder_Get());
        return false;
    }
    m_next = name;
    if (save && !Serialize())
    {
        KLOG(Error) << "failure: save the next head-board name";
        return false;
    }
    return true;
}

bool CSerialize_HeadBoardName::Adjust_HBName_Current()
{
    if (Exist_HBName(m_current))
        return true;
    std::vector<std::wstring> names;
    HBName_list(names);
    if (!names.empty())
        m_current = names.front();
    return true;
}

bool CSerialize_HeadBoardName::Adjust_HBName_Next()
{
    if (!Exist_HBName(m_next))
        m_next = m_current;
    return true;
}

bool CSerialize_HeadBoardName::Read_After()
{
    KLOG_SCOPE();
    if (!Adjust_HBName_Current())
    {
        KLOG(Error) << "failure: repair the current head-board name";
        return false;
    }
    Adjust_HBName_Next();
    if (!BoostXmlSerialize_Base::Read_After())
    {
        KLOG(Error) << "failure: Read_After";
        return false;
    }
    return true;
}

bool CSerialize_HeadBoardName::Deserialize()
{
    KLOG_SCOPE();
    std::error_code error;
    const bool present = fs::exists(FileHelper::fs_path(XmlFilePath_Get()), error) && !error;
    if (BoostXmlSerialize_Base::Deserialize())
        return true;
    if (present)
    {
        // Whatever the broken file gave (or nothing) is brought into line with the folders on disk.
        Adjust_HBName_Current();
        Adjust_HBName_Next();
    }
    return false;
}

bool CSerialize_HeadBoardName::Root_Read(const pt::ptree& root)
{
    m_next = Name_Read(root, "HBName_Next");
    if (!m_next.empty())
        m_current = m_next;
    else
        m_current = Name_Read(root, "HBName_Current");
    return true;
}

bool CSerialize_HeadBoardName::Root_Write(pt::ptree& root) const
{
    root.add("HBName_Current", StringUtils::wstring_2_string(m_current, CCharSetName::GBK));
    root.add("HBName_Next", StringUtils::wstring_2_string(m_next, CCharSetName::GBK));
    return true;
}
