#pragma once
// The hot folder into which received and converted jobs are dropped. File "HotFolder.xml"; "Folder" is
// optional (absent: the value stays).
#include <filesystem>
#include <mutex>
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
    // The folder's full path, resolved. Empty when the setting does not name a folder of its own:
    // empty, the root, the start folder or a folder above it, the settings folder, a folder in it or
    // one holding it, or a path that links lead elsewhere. Files below such a folder would be written,
    // offered for printing and deleted after it, so it counts as no hot folder; one Error line per
    // setting value names the setting and the reason.
    std::wstring Folder_FullPath() const;
    // Removes the files directly in the folder (sub-folders stay); a missing folder, or no hot folder,
    // has nothing to remove. False when a file cannot be removed.
    bool RemoveAllFile() const;

protected:
    std::wstring XmlFileName() const override { return L"HotFolder.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    // The folder the setting names, resolved; false with the reason when it is refused.
    bool Folder_ToEmpty(std::filesystem::path& folder, std::string& reason) const;
    // The accepted folder, or empty after logging the refusal once for this setting value.
    std::filesystem::path Folder_Accepted() const;

    // The setting value whose refusal was logged last (callers on several threads ask). A copy of the
    // object (the store's reload) starts without one.
    struct SRefusalLogged
    {
        SRefusalLogged() = default;
        SRefusalLogged(const SRefusalLogged&) {}
        SRefusalLogged& operator=(const SRefusalLogged&)
        {
            std::lock_guard<std::mutex> lock(mutex);
            valid = false;
            value.clear();
            return *this;
        }
        std::mutex mutex;
        std::wstring value;
        bool valid = false;
    };

    SHotFolder m_hotFolder;
    mutable SRefusalLogged m_refusalLogged;
};
