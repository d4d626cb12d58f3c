#include "DLL_STVRip.h"

#include <dlfcn.h>

#include <exception>
#include <filesystem>
#include <system_error>

#include <boost/dll/shared_library.hpp>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "FileHelper.h"
#include "SStelvarRipParam.h"

namespace fs = std::filesystem;

DLL_STVRip::DLL_STVRip() = default;

DLL_STVRip::~DLL_STVRip()
{
    // The library goes first: nothing may call into it once it is unloaded.
    m_library.reset();
    m_rip.clear();
    m_ripCancel.clear();
    m_ripReleaseBuffer.clear();
}

bool DLL_STVRip::Initialize()
{
    KLOG_SCOPE();
    if (m_library)
        return true;
    try
    {
        if (load_library())
            return true;
        KLOG(Error) << "failure";
        return false;
    }
    catch (const std::exception& exception)
    {
        KLOG(Error) << exception.what() << "\n";
    }
    catch (...)
    {
        KLOG(Error) << "catch ..." << "\n";
    }
    return m_library != nullptr;
}

bool DLL_STVRip::load_library()
{
    KLOG_SCOPE();
    if (m_library)
    {
        KLOG(Error) << "failure: the library was loaded before";
        return false;
    }
    m_library = std::make_unique<boost::dll::shared_library>();
    const fs::path path = FileHelper::fs_path(SStelvarRipParam::driver_file_folder_path()) / LibraryName;
    const std::string shown = path.string();
    KLOG(Info) << "File : " << shown;
    std::error_code statusError;
    const fs::file_status status = fs::status(path, statusError);
    if (status.type() == fs::file_type::not_found || statusError)
    {
        if (statusError)
            KLOG(Info) << "Error Msg : " << statusError.message();
        KLOG(Info) << "file not exist : " << shown;
        return false;
    }
    KLOG(Info) << "start load";
    std::error_code loadError;
    m_library->load(path, boost::dll::load_mode::rtld_now | boost::dll::load_mode::rtld_local, loadError);
    KLOG(Info) << "load completed.";
    if (loadError || !m_library->is_loaded())
    {
        const char* text = ::dlerror();
        m_library.reset();
        KLOG(Error) << "Load failure : " << shown;
        KLOG(Error) << (text ? std::string(text) : loadError.message());
        return false;
    }
    KLOG(Info) << "load success : " << shown;
    // A missing entry point raises boost.dll's symbol-lookup error here, caught by Initialize.
    m_rip = m_library->get<const char*(const char*, uint64_t*)>("StelvarRip");
    m_ripCancel = m_library->get<void()>("StelvarRipCancel");
    m_ripReleaseBuffer = m_library->get<void(const char*)>("StelvarRipReleaseBuffer");
    if (m_rip.empty() || m_ripCancel.empty() || m_ripReleaseBuffer.empty())
    {
        KLOG(Error) << "failure: an entry point of " << shown << " is not bound";
        return false;
    }
    return true;
}

bool DLL_STVRip::library_check()
{
    if (!m_ripReleaseBuffer.empty())
        return true;
    KLOG_SCOPE();
    CM_Helper::post_message_Text(CC_LocalString().StringConnect({243, 378, 155}));
    return false;
}

bool DLL_STVRip::command_run(const std::string& command, std::string& answer) const
{
    KLOG_SCOPE();
    uint64_t length = command.size();
    const char* buffer = m_rip(command.data(), &length);
    if (!buffer)
    {
        KLOG(Error) << "failure: the RIP library gave no answer";
        return false;
    }
    const bool accepted = length >= 1 && length <= MaxAnswer_Bytes;
    if (accepted)
        answer.assign(buffer, length);
    m_ripReleaseBuffer(buffer);
    if (!accepted)
    {
        KLOG(Error) << "failure: an answer of " << length << " bytes";
        return false;
    }
    return true;
}
