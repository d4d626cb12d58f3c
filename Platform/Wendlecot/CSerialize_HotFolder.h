#pragma once
// The hot folder into which received and converted jobs are dropped. File "HotFolder.xml"; "Folder" is
// optional (absent: the value stays).
#include <filesystem>
#include <string>

#include "GCSerialize_Base.h"

struct SHotFolder
{
    // Absolute, or relative to the start folder.
    std::wstring Folder = L"HotFolder";
    bool operator==(const SHotFolder&) const = default;
};

class CSerialize_HotFolder : public GCSerialize_Base
{
public:
    // Every element is optional (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {"**"};

    const SHotFolder& HotFolder() const { return m_hotFolder; }
    bool HotFolder_Set(const SHotFolder& value, bool save) { return Record_Set(m_hotFolder, value, save); }
    // The folder's full path; empty when no folder is set.
    std::wstring Folder_FullPath() const;
    // Removes the files directly in the folder (sub-folders stay); a missing folder has nothing to
    // remove. False when a file cannot be removed. A setting that does not name a folder of its own
    // (empty, the root, the start folder or a folder above it, the settings folder or a folder in it,
    // or a path that links lead elsewhere)
    // counts as no hot folder: nothing is deleted, one "failure" line says why, and the result is true.
    bool RemoveAllFile() const;

protected:
    std::wstring XmlFileName() const override { return L"HotFolder.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    // The folder whose files RemoveAllFile may delete; false with the reason when there is none.
    bool Folder_ToEmpty(std::filesystem::path& folder, std::string& reason) const;

    SHotFolder m_hotFolder;
};
