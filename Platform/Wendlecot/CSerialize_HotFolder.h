#pragma once
// The hot folder into which received and converted jobs are dropped. File "HotFolder.xml"; "Folder" is
// optional (absent: the value stays).
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "GCSerialize_Base.h"

struct SHotFolder
{
    // Absolute, or relative to the start folder.
    std::wstring Folder = L"HotFolder";
    bool operator==(const SHotFolder&) const = default;
};

// What tells a file from the next one of its name: its size and last write time.
struct SHotFolderStamp
{
    uintmax_t size = 0;
    int64_t modified = 0;
    bool operator==(const SHotFolderStamp&) const = default;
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
    // Removes every regular file below the folder, its sub-folders walked as the hot-folder listing
    // walks them (links neither followed nor removed; the folders stay), each named at Info by its
    // path below the folder. A missing folder, or no hot folder, has nothing to remove. A file that
    // cannot be removed is kept as a leftover with its stamp and named once at Error while it stays
    // unchanged (the job list's read and the queue's start both empty the folder). False when a file
    // or a sub-folder stays.
    bool RemoveAllFile() const;
    // The files a start could not remove, by native path, with their stamps then: a search passes
    // them over while they stay unchanged.
    std::map<std::string, SHotFolderStamp> Leftovers_Get() const;
    // A leftover that changed (a new job of its name) or has gone.
    void Leftover_Forget(const std::string& nativePath) const;
    // The file's stamp; false when it cannot be read (gone meanwhile).
    static bool Stamp_Get(const std::filesystem::path& file, SHotFolderStamp& stamp);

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

    // What the starts of this run left in the folder: the run's state, not a setting, so that neither
    // the store's reload nor a read configuration (both assign the object) forgets it; a copy starts
    // without any. Sub-folders a start could not read, named once.
    struct SLeftovers
    {
        SLeftovers() = default;
        SLeftovers(const SLeftovers&) {}
        SLeftovers& operator=(const SLeftovers&) { return *this; }
        std::mutex mutex;
        std::map<std::string, SHotFolderStamp> files;
        std::set<std::string> foldersNamed;
    };

    SHotFolder m_hotFolder;
    mutable SRefusalLogged m_refusalLogged;
    mutable SLeftovers m_leftovers;
};
