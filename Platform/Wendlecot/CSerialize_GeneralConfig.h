#pragma once
// General machine settings: the used-nozzle fraction stored per colour group, and what the front ends
// restore (SUIRestoreData). File "GeneralConfig.xml". Each "UsedNozzleCount" needs all three of its
// elements; a fraction that is not one fails the read. "UIRestoreData", "uiToolBar" and each of their elements are
// optional (absent: the default stays), so that files from before a field read; a remembered path that
// is not UTF-8 reads as empty and keeps the file aside as unreadable.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "CFraction.h"
#include "GCSerialize_Base.h"

// The print history window as the operator last left it: maximised, and its last size while not
// maximised (the history page's list with its title and insets at first).
struct SUIPrintJobHistory
{
    bool maximized = false;
    int width = 660;
    int height = 560;

    bool operator==(const SUIPrintJobHistory&) const = default;
};

// What the front ends restore at their next use. Fields come at the end, each optional.
struct SUIRestoreData
{
    // The path the last file dialog returned (file or folder); every file dialog starts from it.
    std::wstring previousFilePath;
    // The folder tree's width in pixels (the file panel's left column).
    int customFileTreeUI_width = 240;
    // The print history window's state; read and set through uiPrintJobHistory.
    SUIPrintJobHistory printJobHistory{};

    const SUIPrintJobHistory& uiPrintJobHistory() const { return printJobHistory; }
    void uiPrintJobHistory(const SUIPrintJobHistory& state) { printJobHistory = state; }
    // The print panel's task column width in pixels.
    int taskManagerUI_width = 300;
    // The calibration window's width and height in pixels.
    std::pair<int, int> calibrationControlSize{1200, 800};
    // The Qt main window's state (Qt::WindowStates bits) and its two splitters' sizes (two each when
    // stored; any other count is not applied).
    int windowState = 0;
    std::vector<int> vecSize_Splitter_JobList_PreviewInfo{};
    std::vector<int> vecSize_Splitter_Preview_Info{};
    // The file the RIP-file merge window last chose as its destination; kept apart from previousFilePath
    // so that a merge destination does not move where the other file dialogs start.
    std::wstring previousFilePath_file{};

    bool operator==(const SUIRestoreData&) const = default;
};

// The main window's toolbar buttons: the gap between icon and label and the inset around both, each a
// factor of the label font's height.
struct SUIToolBar
{
    float gapFactor = 0.5f;
    float insetFactor = 0.5f;
    // The side of the Qt main window's tool-bar icons, pixels.
    int32_t iconSize = 32;

    bool operator==(const SUIToolBar&) const = default;
};

// The colours of the main window's panels, a row of 0xRRGGBB values: [1] and [2] the logo tool bar's
// gradient (top, bottom), [3] and [4] the job information panel's. A file without the record keeps
// these; one with fewer values keeps the defaults of the values it lacks.
struct SUIColorConfig
{
    std::vector<uint32_t> colors = {0xFFFFFF, 0xF4F8FB, 0xD6E4EE, 0xF4F8FB, 0xD6E4EE};

    // The value at index, the default's where a stored row is short (0 past the defaults).
    uint32_t Color_Get(size_t index) const
    {
        if (index < colors.size())
            return colors[index];
        const std::vector<uint32_t> defaults = SUIColorConfig().colors;
        return index < defaults.size() ? defaults[index] : 0;
    }

    bool operator==(const SUIColorConfig&) const = default;
};

class CSerialize_GeneralConfig : public GCSerialize_Base
{
public:
    // The elements a file may leave out (paths as BoostXmlSerialize_Base.h describes them); a file that
    // lacks any other element fails to read.
    static constexpr const char* OptionalElements[] = {
        "ColorGroup_vs_UsedNozzleCount",
        "ColorGroup_vs_UsedNozzleCount/UsedNozzleCount",
        "UIRestoreData",
        "UIRestoreData/previousFilePath",
        "UIRestoreData/customFileTreeUI_width",
        "UIRestoreData/uiPrintJobHistory",
        "UIRestoreData/uiPrintJobHistory/maximized",
        "UIRestoreData/uiPrintJobHistory/width",
        "UIRestoreData/uiPrintJobHistory/height",
        "UIRestoreData/taskManagerUI_width",
        "UIRestoreData/calibrationControlSize",
        "UIRestoreData/calibrationControlSize/width",
        "UIRestoreData/calibrationControlSize/height",
        "UIRestoreData/windowState",
        "UIRestoreData/vecSize_Splitter_JobList_PreviewInfo",
        "UIRestoreData/vecSize_Splitter_Preview_Info",
        "UIRestoreData/previousFilePath_file",
        "FileTreeFolderPath",
        "uiToolBar",
        "uiToolBar/gapFactor",
        "uiToolBar/insetFactor",
        "uiToolBar/iconSize",
        "uiColorConfig",
        "uiColorConfig/color",
    };

    // False (fraction unchanged) when none is stored for the colour group.
    bool ColorGroup_vs_UsedNozzleCount_get(const std::wstring& colorGroupKey, CFraction& fraction) const;
    bool ColorGroup_vs_UsedNozzleCount_set(const std::wstring& colorGroupKey, const CFraction& fraction, bool save);

    const SUIRestoreData& UIRestoreData() const { return m_uiRestoreData; }
    // Replaces the record; save writes the file. A refused or failed write logs "failure", returns false
    // and puts the earlier record back.
    bool UIRestoreData(const SUIRestoreData& record, bool save);
    // The remembered path, and storing the path a file dialog returned (the rest of the record kept).
    const std::wstring& PreviousFilePath() const { return m_uiRestoreData.previousFilePath; }
    bool PreviousFilePath(const std::wstring& path, bool save);
    // The merge window's remembered destination file, and storing it (the rest of the record kept).
    const std::wstring& PreviousFilePath_file() const { return m_uiRestoreData.previousFilePath_file; }
    bool PreviousFilePath_file(const std::wstring& path, bool save);
    // The folder the file panel's tree last opened or closed (empty at first); save writes the file.
    // A refused or failed write logs "failure", returns false and keeps the earlier folder.
    const std::wstring& file_tree_folder_path() const { return m_fileTreeFolderPath; }
    bool file_tree_folder_path(const std::wstring& path, bool save);
    // The toolbar buttons' factors; save writes the file.
    const SUIToolBar& uiToolBar() const { return m_uiToolBar; }
    bool uiToolBar_Set(const SUIToolBar& value, bool save) { return Record_Set(m_uiToolBar, value, save); }
    const SUIColorConfig& UIColorConfig() const { return m_uiColorConfig; }
    bool UIColorConfig(const SUIColorConfig& value, bool save) { return Record_Set(m_uiColorConfig, value, save); }

protected:
    std::wstring XmlFileName() const override { return L"GeneralConfig.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    bool UIRestoreData_Read(const boost::property_tree::ptree& root);
    static void Sizes_Read(const boost::property_tree::ptree& node, const std::string& name, std::vector<int>& sizes);
    static bool Utf8Path_Read(const boost::property_tree::ptree& node, const std::string& name,
                              const std::string& element, std::wstring& value);

    std::vector<std::pair<std::wstring, CFraction>> m_usedNozzleCounts;
    SUIRestoreData m_uiRestoreData;
    std::wstring m_fileTreeFolderPath;
    SUIToolBar m_uiToolBar;
    SUIColorConfig m_uiColorConfig;
};
