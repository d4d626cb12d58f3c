#include "Serialize_Waveform_Epson.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "BoostXmlSerialize_Base.h"
#include "CCustomBoostLog.h"
#include "FileHelper.h"

bool Serialize_Waveform_Epson::Custom_Waveform_Name_get(std::vector<std::wstring>& names, bool /*flag*/)
{
    KLOG_SCOPE();
    names.clear();
    const std::filesystem::path folder =
        FileHelper::fs_path(BoostXmlHelper::StartFolder_Get()) / "AssemblyData" / "Variable" / "CustomWaveform";
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(folder, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return true;
    if (error || status.type() != std::filesystem::file_type::directory)
    {
        KLOG(Error) << "failure: the custom waveform folder " << folder.string() << " cannot be read"
                    << (error ? ": " + error.message() : std::string());
        return false;
    }
    std::filesystem::directory_iterator it(folder, error);
    if (error)
    {
        KLOG(Error) << "failure: the custom waveform folder " << folder.string() << " cannot be read: " << error.message();
        return false;
    }
    for (const std::filesystem::directory_iterator end; it != end; it.increment(error))
    {
        if (error)
        {
            KLOG(Error) << "failure: the custom waveform folder " << folder.string() << " cannot be read: " << error.message();
            names.clear();
            return false;
        }
        const std::filesystem::path& file = it->path();
        std::error_code typeError;
        if (file.extension() == ".xml" && it->is_regular_file(typeError))
            names.push_back(FileHelper::wide_path_get(file.stem()));
    }
    std::sort(names.begin(), names.end());
    return true;
}
