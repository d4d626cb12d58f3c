#pragma once
// The preview image made for each RIP file. File "PreviewFilePath.xml" (paths stored as UTF-8); each
// "Preview" needs both of its paths.
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "GCSerialize_Base.h"

// How previews are found and shown (element "PreviewCommonData"; a file without it reads 0, 0, 0).
struct SPreviewFilePath_CommonData
{
    int previewPathMode = 0; // the RIP file list sets 1
    int reserved = 0;        // kept as read
    int previewRotation = 0; // 90: every preview, and any region drawn on it, turned clockwise
    bool operator==(const SPreviewFilePath_CommonData&) const = default;
};

class CSerialize_PreviewFilePath : public GCSerialize_Base
{
public:
    // The elements a file may leave out (paths as BoostXmlSerialize_Base.h describes them); a file that
    // lacks any other element fails to read.
    static constexpr const char* OptionalElements[] = {
        "PreviewFilePath_list",
        "PreviewFilePath_list/Preview",
        "PreviewCommonData/**",
    };

    const SPreviewFilePath_CommonData& commonData() const { return m_commonData; }
    bool commonData_Set(const SPreviewFilePath_CommonData& record, bool save) { return Record_Set(m_commonData, record, save); }

    // A copy: the preview library registers its pictures from its own thread.
    std::vector<std::pair<std::wstring, std::wstring>> PreviewFilePath_list() const;
    // Records (or replaces) the preview of a RIP file.
    bool PreviewFilePath_Add(const std::wstring& ripPath, const std::wstring& previewPath, bool save);
    // False when the RIP file has no preview.
    bool PreviewFilePath_Get(const std::wstring& ripPath, std::wstring& previewPath) const;
    // Forgets the RIP file's preview and saves; false when it had none or the save failed.
    bool PreviewFilePath_Remove(std::wstring ripPath);
    // The same for a RIP file about to be made again: true also when it had no preview (nothing to
    // forget, nothing saved); false only when the save failed.
    bool removePreviewFile_by_RipFilePath(const std::wstring& ripPath);

protected:
    std::wstring XmlFileName() const override { return L"PreviewFilePath.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    // Guards the list: the preview library's drawing thread registers pictures while the UI reads and
    // forgets them. Recursive, since a change saves the file, which writes the list. A copy of the
    // object (the store's reload) gets a lock of its own.
    struct SListLock
    {
        SListLock() = default;
        SListLock(const SListLock&) {}
        SListLock& operator=(const SListLock&) { return *this; }
        mutable std::recursive_mutex mutex;
    };
    SListLock m_listLock;
    std::vector<std::pair<std::wstring, std::wstring>> m_previews;
    SPreviewFilePath_CommonData m_commonData;
};
