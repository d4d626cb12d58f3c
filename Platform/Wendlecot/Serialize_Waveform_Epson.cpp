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
    const auto unreadable = [&folder, &names](const std::error_code& error) {
        KLOG(Error) << "failure: the custom waveform folder " << folder.string() << " cannot be read"
                    << (error ? ": " + error.message() : std::string());
        names.clear();
        return false;
    };
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(folder, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return true;
    if (error || status.type() != std::filesystem::file_type::directory)
        return unreadable(error);
    std::filesystem::directory_iterator it(folder, error);
    for (const std::filesystem::directory_iterator end; !error && it != end; it.increment(error))
    {
        const std::filesystem::path& file = it->path();
        std::error_code typeError;
        if (file.extension() == ".xml" && it->is_regular_file(typeError))
            names.push_back(FileHelper::wide_path_get(file.stem()));
    }
    if (error)
        return unreadable(error);
    std::sort(names.begin(), names.end());
    return true;
}
