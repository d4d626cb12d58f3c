#include "CSerialize_GeneralConfig.h"

#include <charconv>

#include "CCustomBoostLog.h"
#include "GC_Helper.h"
#include "StringUtils.h"
#include "WendlecotXmlText.h"

namespace pt = boost::property_tree;
using namespace wendlecot_text;

CSerialize_GeneralConfig& GC_Helper::GeneralConfig()
{
    return GC_Settings_Instance<CSerialize_GeneralConfig>();
}

bool CSerialize_GeneralConfig::ColorGroup_vs_UsedNozzleCount_get(const std::wstring& colorGroupKey,
                                                                 CFraction& fraction) const
{
    for (const auto& [key, stored] : m_usedNozzleCounts)
    {
        if (key == colorGroupKey)
        {
            fraction = stored;
            return true;
        }
    }
    return false;
}

bool CSerialize_GeneralConfig::ColorGroup_vs_UsedNozzleCount_set(const std::wstring& colorGroupKey,
                                                                 const CFraction& fraction, bool save)
{
    auto list = m_usedNozzleCounts;
    bool found = false;
    for (auto& [key, stored] : list)
    {
        if (key == colorGroupKey)
        {
            stored = fraction;
            found = true;
        }
    }
    if (!found)
        list.emplace_back(colorGroupKey, fraction);
    return Record_Set(m_usedNozzleCounts, list, save);
}

bool CSerialize_GeneralConfig::UIRestoreData(const SUIRestoreData& record, bool save)
{
    KLOG_SCOPE();
    const SUIRestoreData earlier = m_uiRestoreData;
    if (!Record_Set(m_uiRestoreData, record, save))
    {
        // What is in memory stays what the file holds.
        m_uiRestoreData = earlier;
        KLOG(Error) << "failure: store the front ends' restore data";
        return false;
    }
    return true;
}

bool CSerialize_GeneralConfig::PreviousFilePath(const std::wstring& path, bool save)
{
    KLOG_SCOPE();
    SUIRestoreData record = m_uiRestoreData;
    record.previousFilePath = path;
    if (!UIRestoreData(record, save))
    {
        KLOG(Error) << "failure: store the remembered file path";
        return false;
    }
    return true;
}

bool CSerialize_GeneralConfig::PreviousFilePath_file(const std::wstring& path, bool save)
{
    KLOG_SCOPE();
    SUIRestoreData record = m_uiRestoreData;
    record.previousFilePath_file = path;
    if (!UIRestoreData(record, save))
    {
        KLOG(Error) << "failure: store the remembered destination file";
        return false;
    }
    return true;
}

bool CSerialize_GeneralConfig::file_tree_folder_path(const std::wstring& path, bool save)
{
    KLOG_SCOPE();
    const std::wstring earlier = m_fileTreeFolderPath;
    if (!Record_Set(m_fileTreeFolderPath, path, save))
    {
        m_fileTreeFolderPath = earlier;
        KLOG(Error) << "failure: store the file tree's folder";
        return false;
    }
    return true;
}

bool CSerialize_GeneralConfig::Root_Write(pt::ptree& root) const
{
    pt::ptree list;
    for (const auto& [key, fraction] : m_usedNozzleCounts)
    {
        pt::ptree item;
        item.add("ColorGroupKey", Gbk_Of(key));
        item.add("numerator", fraction.Numerator());
        item.add("denominator", fraction.Denominator());
        list.add_child("UsedNozzleCount", item);
    }
    root.add_child("ColorGroup_vs_UsedNozzleCount", list);
    pt::ptree restore;
    // Paths in UTF-8, as the other path settings: any file name the file system holds survives.
    restore.add("previousFilePath", StringUtils::wstring_2_string(m_uiRestoreData.previousFilePath, CCharSetName::UTF_8));
    restore.add("customFileTreeUI_width", m_uiRestoreData.customFileTreeUI_width);
    const SUIPrintJobHistory& history = m_uiRestoreData.uiPrintJobHistory();
    restore.add("uiPrintJobHistory.maximized", history.maximized);
    restore.add("uiPrintJobHistory.width", history.width);
    restore.add("uiPrintJobHistory.height", history.height);
    restore.add("taskManagerUI_width", m_uiRestoreData.taskManagerUI_width);
    restore.add("calibrationControlSize.width", m_uiRestoreData.calibrationControlSize.first);
    restore.add("calibrationControlSize.height", m_uiRestoreData.calibrationControlSize.second);
    restore.add("windowState", m_uiRestoreData.windowState);
    for (const auto& [name, sizes] : {std::pair{"vecSize_Splitter_JobList_PreviewInfo", &m_uiRestoreData.vecSize_Splitter_JobList_PreviewInfo},
                                      std::pair{"vecSize_Splitter_Preview_Info", &m_uiRestoreData.vecSize_Splitter_Preview_Info}})
    {
        pt::ptree list;
        for (const int size : *sizes)
            list.add("size", size);
        restore.add_child(name, list);
    }
    restore.add("previousFilePath_file",
                StringUtils::wstring_2_string(m_uiRestoreData.previousFilePath_file, CCharSetName::UTF_8));
    root.add_child("UIRestoreData", restore);
    root.add("FileTreeFolderPath", StringUtils::wstring_2_string(m_fileTreeFolderPath, CCharSetName::UTF_8));
    root.add("uiToolBar.gapFactor", m_uiToolBar.gapFactor);
    root.add("uiToolBar.insetFactor", m_uiToolBar.insetFactor);
    root.add("uiToolBar.iconSize", m_uiToolBar.iconSize);
    pt::ptree colors;
    for (const uint32_t color : m_uiColorConfig.colors)
        colors.add("color", color);
    root.add_child("uiColorConfig", colors);
    return true;
}

bool CSerialize_GeneralConfig::Utf8Path_Read(const pt::ptree& node, const std::string& name,
                                             const std::string& element, std::wstring& value)
{
    std::string path;
    if (!BoostXmlValue::Get_Optional(node, name, path))
        return false;
    const std::wstring wide = StringUtils::string_2_wstring(path, CCharSetName::UTF_8);
    // A text that is not UTF-8 would come back changed: no path to start from.
    if (StringUtils::wstring_2_string(wide, CCharSetName::UTF_8) == path)
        value = wide;
    else
    {
        BoostXmlValue::Unreadable_Report(element, path);
        value.clear();
    }
    return true;
}

void CSerialize_GeneralConfig::Sizes_Read(const pt::ptree& node, const std::string& name, std::vector<int>& sizes)
{
    const auto list = node.get_child_optional(name);
    if (!list)
        return;
    // A size that does not read leaves no list: the window keeps its default sizes then.
    std::vector<int> read;
    for (const auto& [element, value] : *list)
    {
        if (element != "size")
            continue;
        const std::string& text = value.data();
        int size = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
        if (error != std::errc() || end != text.data() + text.size() || text.empty())
        {
            BoostXmlValue::Unreadable_Report("UIRestoreData." + name + ".size", text);
            sizes.clear();
            return;
        }
        read.push_back(size);
    }
    sizes = read;
}

bool CSerialize_GeneralConfig::UIRestoreData_Read(const pt::ptree& root)
{
    Utf8Path_Read(root, "FileTreeFolderPath", "FileTreeFolderPath", m_fileTreeFolderPath);
    if (const auto toolBar = root.get_child_optional("uiToolBar"))
    {
        m_uiToolBar.gapFactor = BoostXmlValue::Get_Fallback(*toolBar, "gapFactor", SUIToolBar{}.gapFactor);
        m_uiToolBar.insetFactor = BoostXmlValue::Get_Fallback(*toolBar, "insetFactor", SUIToolBar{}.insetFactor);
        m_uiToolBar.iconSize = BoostXmlValue::Get_Fallback(*toolBar, "iconSize", SUIToolBar{}.iconSize);
    }
    if (const auto colors = root.get_child_optional("uiColorConfig"))
    {
        // Read value by value over the defaults: a shorter row keeps the defaults of the rest.
        SUIColorConfig record;
        size_t index = 0;
        for (const auto& [name, value] : *colors)
        {
            if (name != "color")
                continue;
            const std::string& text = value.data();
            uint32_t color = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), color);
            const bool read = error == std::errc() && end == text.data() + text.size() && !text.empty();
            if (!read)
                BoostXmlValue::Unreadable_Report("uiColorConfig.color", text);
            if (index >= record.colors.size())
                record.colors.push_back(0);
            if (read)
                record.colors[index] = color;
            ++index;
        }
        m_uiColorConfig = record;
    }
    const auto restore = root.get_child_optional("UIRestoreData");
    if (!restore)
        return true;
    Utf8Path_Read(*restore, "previousFilePath", "UIRestoreData.previousFilePath", m_uiRestoreData.previousFilePath);
    m_uiRestoreData.customFileTreeUI_width =
        BoostXmlValue::Get_Fallback(*restore, "customFileTreeUI_width", SUIRestoreData{}.customFileTreeUI_width);
    if (const auto history = restore->get_child_optional("uiPrintJobHistory"))
    {
        const SUIPrintJobHistory defaults;
        SUIPrintJobHistory state;
        state.maximized = BoostXmlValue::Get_Fallback(*history, "maximized", defaults.maximized);
        state.width = BoostXmlValue::Get_Fallback(*history, "width", defaults.width);
        state.height = BoostXmlValue::Get_Fallback(*history, "height", defaults.height);
        m_uiRestoreData.uiPrintJobHistory(state);
    }
    m_uiRestoreData.taskManagerUI_width =
        BoostXmlValue::Get_Fallback(*restore, "taskManagerUI_width", SUIRestoreData{}.taskManagerUI_width);
    if (const auto size = restore->get_child_optional("calibrationControlSize"))
    {
        const std::pair<int, int> defaults = SUIRestoreData{}.calibrationControlSize;
        m_uiRestoreData.calibrationControlSize = {BoostXmlValue::Get_Fallback(*size, "width", defaults.first),
                                                  BoostXmlValue::Get_Fallback(*size, "height", defaults.second)};
    }
    m_uiRestoreData.windowState = BoostXmlValue::Get_Fallback(*restore, "windowState", SUIRestoreData{}.windowState);
    Sizes_Read(*restore, "vecSize_Splitter_JobList_PreviewInfo", m_uiRestoreData.vecSize_Splitter_JobList_PreviewInfo);
    Sizes_Read(*restore, "vecSize_Splitter_Preview_Info", m_uiRestoreData.vecSize_Splitter_Preview_Info);
    Utf8Path_Read(*restore, "previousFilePath_file", "UIRestoreData.previousFilePath_file",
                  m_uiRestoreData.previousFilePath_file);
    return true;
}

bool CSerialize_GeneralConfig::Root_Read(const pt::ptree& root)
{
    KLOG_SCOPE();
    if (!UIRestoreData_Read(root))
        return false;
    const auto list = root.get_child_optional("ColorGroup_vs_UsedNozzleCount");
    if (!list)
        return true;
    m_usedNozzleCounts.clear();
    for (const auto& [name, item] : *list)
    {
        if (name != "UsedNozzleCount")
            continue;
        CFraction fraction;
        if (!fraction.Value_Set(BoostXmlValue::Get<int32_t>(item, "numerator"),
                                BoostXmlValue::Get<int32_t>(item, "denominator")))
        {
            KLOG(Error) << "failure: unreadable used-nozzle fraction";
            return false;
        }
        m_usedNozzleCounts.emplace_back(Wide_Of(BoostXmlValue::Get<std::string>(item, "ColorGroupKey")), fraction);
    }
    return true;
}
