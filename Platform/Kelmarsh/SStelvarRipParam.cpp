#include "SStelvarRipParam.h"

#include <mutex>

#include "BLW_Helper.h"

namespace
{
std::mutex g_driverFolderLock;
std::wstring g_driverFolder; // empty: the default
} // namespace

std::wstring SStelvarRipParam::driver_file_folder_path()
{
    {
        std::lock_guard<std::mutex> lock(g_driverFolderLock);
        if (!g_driverFolder.empty())
            return g_driverFolder;
    }
    std::wstring folder = BLW_Helper::StartFolder_Get();
    if (folder.empty() || folder.back() != L'/')
        folder += L'/';
    return folder + L"AssemblyData/RipDriver";
}

void SStelvarRipParam::driver_file_folder_path_Set(const std::wstring& folder)
{
    std::lock_guard<std::mutex> lock(g_driverFolderLock);
    g_driverFolder = folder;
}

std::wstring SStelvarRipParam::driver_extension(bool withDot)
{
    return withDot ? L".prs" : L"prs";
}
