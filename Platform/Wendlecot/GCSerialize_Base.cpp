/*
 * Keeps the process-wide state behind the settings objects: the registered classes, the reload
 * functions, the printer subtype folder and the test hooks. One mutex guards it, and functions
 * copy what they need under the lock and do the slower work after releasing it. Paths for the XML
 * files are built here from the start folder and the subtype, and Store_Reload runs the registered
 * reload functions.
 */
#include "GCSerialize_Base.h"

#include <atomic>
#include <cstdlib>
#include <cxxabi.h>
#include <filesystem>
#include <mutex>
#include <vector>

#include "CCustomBoostLog.h"
#include "FileHelper.h"
#include "GC_Helper.h"

namespace
{
// A function-local static is built on first use, so a registration made during static
// initialisation finds the lock ready; the same holds for the lists below. The accessors return
// bare references, so callers must hold this lock while they use them.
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

std::vector<wendlecot_detail::SStoreClass>& StoreClasses()
{
    static std::vector<wendlecot_detail::SStoreClass> classes;
    return classes;
}

// The test hooks; the flag keeps the setters' path to one load while no hook is set.
std::atomic<bool> g_hookSet{false};
std::string& RefusedRecord()
{
    static std::string record;
    return record;
}
std::wstring& RefusedFile()
{
    static std::wstring file;
    return file;
}

std::string TypeName_Of(const std::type_info& type)
{
    // __cxa_demangle allocates the name with malloc, hence the free; freeing null is harmless. If
    // demangling fails, the raw type name is used.
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string text = status == 0 && name != nullptr ? name : type.name();
    std::free(name);
    return text;
}

void HookFlag_Update()
{
    // Runs with Store_Lock held, after either hook has changed. Clearing one hook keeps the flag
    // set while the other is still in place.
    g_hookSet = !RefusedRecord().empty() || !RefusedFile().empty();
}
} // namespace

bool wendlecot_detail::RecordSet_Refused(const std::type_info& record)
{
    if (!g_hookSet.load())
        return false;
    std::string refused;
    {
        std::lock_guard<std::mutex> lock(Store_Lock());
        refused = RefusedRecord();
    }
    // The record name can be empty although the flag is set, since a file hook sets it too.
    if (refused.empty() || TypeName_Of(record) != refused)
        return false;
    KLOG_SCOPE();
    KLOG(Error) << "failure: the setter of " << refused << " refuses (test hook)";
    return true;
}

void wendlecot_test::RecordSet_Refuse(const std::string& recordType)
{
    std::lock_guard<std::mutex> lock(Store_Lock());
    RefusedRecord() = recordType;
    HookFlag_Update();
}

void wendlecot_test::Serialize_Refuse(const std::wstring& fileName)
{
    std::lock_guard<std::mutex> lock(Store_Lock());
    RefusedFile() = fileName;
    HookFlag_Update();
}

bool GCSerialize_Base::Serialize() const
{
    if (g_hookSet.load())
    {
        bool refused = false;
        {
            std::lock_guard<std::mutex> lock(Store_Lock());
            // Compares the bare file name, without a folder. XmlFileName() runs under the lock
            // here, so an override must not call anything that takes Store_Lock: the mutex is not
            // recursive.
            refused = !RefusedFile().empty() && RefusedFile() == XmlFileName();
        }
        if (refused)
        {
            KLOG_SCOPE();
            KLOG(Error) << "failure: writing " << FileHelper::native_path_get(XmlFileName()) << " refuses (test hook)";
            return false;
        }
    }
    return BoostXmlSerialize_Base::Serialize();
}

bool wendlecot_detail::StoreClass_Add(SStoreClass entry)
{
    std::lock_guard<std::mutex> lock(Store_Lock());
    StoreClasses().push_back(std::move(entry));
    return true;
}

std::vector<wendlecot_detail::SStoreClass> wendlecot_detail::StoreClasses_Get()
{
    std::lock_guard<std::mutex> lock(Store_Lock());
    return StoreClasses();
}

std::wstring GCSerialize_Base::XmlFilePath_Get() const
{
    std::filesystem::path path = FileHelper::fs_path(BoostXmlHelper::StartFolder_Get()) / "AssemblyData" / "Variable";
    const std::wstring subType = PrinterSubType_Get();
    // With subtype "A" the file lies in AssemblyData/Variable/A, otherwise directly in Variable.
    if (IsAddPrinterSubTypeToXmlPath() && !subType.empty())
        path /= FileHelper::fs_path(subType);
    return FileHelper::wide_path_get(path / FileHelper::fs_path(XmlFileName()));
}

bool GC_Helper::CurrentConfigFolderPath_Get(std::wstring& folder)
{
    KLOG_SCOPE();
    const std::filesystem::path path = FileHelper::fs_path(BoostXmlHelper::StartFolder_Get()) / "AssemblyData" / "Variable";
    std::error_code error;
    // Looks at the common folder without the subtype part. On failure the caller's folder stays
    // unchanged.
    if (!std::filesystem::is_directory(path, error))
    {
        KLOG(Error) << "failure: the settings folder " << path.string() << " is not there";
        return false;
    }
    folder = FileHelper::wide_path_get(path);
    return true;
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
        // The functions run from a copy with the lock released, because a reload that asks for
        // XmlFilePath_Get takes the same lock and would otherwise deadlock.
        reloaders = Reloaders();
    }
    bool ok = true;
    // reload() stands before "&& ok", so one failure does not keep the remaining objects from
    // reloading; the result is still false.
    for (const auto& reload : reloaders)
        ok = reload() && ok;
    return ok;
}
