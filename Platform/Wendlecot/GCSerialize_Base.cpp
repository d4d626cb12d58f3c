#include "GCSerialize_Base.h"

#include <filesystem>
#include <mutex>
#include <vector>

#include "CCustomBoostLog.h"
#include "FileHelper.h"
#include "GC_Helper.h"

namespace
{
std::mutex& Store_Lock()
{
    static std::mutex lock;
    return lock;
}

std::vector<std::function<bool()>>& Reloaders()
{
    static std::vector<std::function<bool()>> reloaders;
    return reloaders;
}

std::wstring& PrinterSubType()
{
    static std::wstring folder;
    return folder;
}
} // namespace

std::wstring GCSerialize_Base::XmlFilePath_Get() const
{
    std::filesystem::path path = FileHelper::fs_path(BoostXmlHelper::StartFolder_Get()) / "AssemblyData" / "Variable";
    const std::wstring subType = PrinterSubType_Get();
    if (IsAddPrinterSubTypeToXmlPath() && !subType.empty())
        path /= FileHelper::fs_path(subType);
    return FileHelper::wide_path_get(path / FileHelper::fs_path(XmlFileName()));
}

bool GCSerialize_Base::Load()
{
    KLOG_SCOPE();
    if (!Deserialize())
    {
        KLOG(Error) << "failure: load settings " << FileHelper::native_path_get(XmlFilePath_Get());
        return false;
    }
    return true;
}

void GCSerialize_Base::PrinterSubType_Set(const std::wstring& folder)
{
    std::lock_guard<std::mutex> lock(Store_Lock());
    PrinterSubType() = folder;
}

std::wstring GCSerialize_Base::PrinterSubType_Get()
{
    std::lock_guard<std::mutex> lock(Store_Lock());
    return PrinterSubType();
}

void wendlecot_detail::Reloader_Add(std::function<bool()> reload)
{
    std::lock_guard<std::mutex> lock(Store_Lock());
    Reloaders().push_back(std::move(reload));
}

bool GC_Helper::Store_Reload()
{
    KLOG_SCOPE();
    std::vector<std::function<bool()>> reloaders;
    {
        std::lock_guard<std::mutex> lock(Store_Lock());
        reloaders = Reloaders();
    }
    bool ok = true;
    for (const auto& reload : reloaders)
        ok = reload() && ok;
    return ok;
}
