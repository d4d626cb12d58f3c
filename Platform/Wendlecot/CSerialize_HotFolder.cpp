#include "CSerialize_HotFolder.h"

#include <filesystem>

#include "CCustomBoostLog.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "WendlecotXmlText.h"

namespace fs = std::filesystem;
namespace pt = boost::property_tree;
using namespace wendlecot_text;

CSerialize_HotFolder& GC_Helper::HotFolder()
{
    return GC_Settings_Instance<CSerialize_HotFolder>();
}

bool GC_Helper::HotFolder_RemoveAllFile()
{
    return HotFolder().RemoveAllFile();
}

std::wstring CSerialize_HotFolder::Folder_FullPath() const
{
    const fs::path folder = FileHelper::fs_path(m_hotFolder.Folder);
    const fs::path full =
        folder.is_absolute() ? folder : FileHelper::fs_path(BoostXmlHelper::StartFolder_Get()) / folder;
    return FileHelper::wide_path_get(full);
}

bool CSerialize_HotFolder::RemoveAllFile() const
{
    KLOG_SCOPE();
    const fs::path folder = FileHelper::fs_path(Folder_FullPath());
    std::error_code error;
    if (!fs::exists(folder, error))
        return true;
    bool removed = true;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        std::error_code entryError;
        if (it->is_directory(entryError))
            continue;
        if (!fs::remove(it->path(), entryError) || entryError)
        {
            KLOG(Error) << "failure: remove " << it->path().string() << ": " << entryError.message();
            removed = false;
        }
    }
    if (error)
    {
        KLOG(Error) << "failure: list the hot folder " << folder.string() << ": " << error.message();
        return false;
    }
    return removed;
}

bool CSerialize_HotFolder::Root_Write(pt::ptree& root) const
{
    root.add("SHotFolder.Folder", StringUtils::wstring_2_string(m_hotFolder.Folder, CCharSetName::UTF_8));
    return true;
}

bool CSerialize_HotFolder::Root_Read(const pt::ptree& root)
{
    // A path is stored as UTF-8: GBK cannot hold every file name.
    if (const auto folder = root.get_optional<std::string>("SHotFolder.Folder"))
        m_hotFolder.Folder = StringUtils::string_2_wstring(*folder, CCharSetName::UTF_8);
    return true;
}
