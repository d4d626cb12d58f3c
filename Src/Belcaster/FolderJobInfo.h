#pragma once
// The RIP raster files of one folder that this machine can print, with their header values, sorted by
// path. Kept in memory only.
#include <cstdint>
#include <string>
#include <vector>

struct SPreview_JobInfo
{
    std::string path; // GBK
    int32_t XResolution = 0;
    int32_t YResolution = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t ColorCount = 0;
    int32_t BitsPerPixel = 0;
};

class FolderJobInfo
{
public:
    FolderJobInfo() = default;
    FolderJobInfo(const FolderJobInfo&) = delete;
    FolderJobInfo& operator=(const FolderJobInfo&) = delete;

    // Rebuilds the list from the folder's files; false (empty list) when the folder cannot be listed.
    bool Initialize(const std::wstring& folder);
    int JobInfo_Count() const { return static_cast<int>(m_list.size()); }
    // Throws std::out_of_range ("invalid vector subscript") for an index outside the list.
    const SPreview_JobInfo& JobInfo_Get(int index) const;
    // False (out unchanged, "failure" logged) for an index outside the list.
    bool JobInfo_Get(int index, SPreview_JobInfo& out) const;
    // The first entry with exactly these GBK path bytes; false (out unchanged) when none.
    bool JobInfo_Get(const std::string& path, SPreview_JobInfo& out) const;

private:
    bool ClearJobInfo();

    std::vector<SPreview_JobInfo> m_list;
};
