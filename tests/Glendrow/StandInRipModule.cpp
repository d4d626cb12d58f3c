#include "StandInRipModule.h"

#include <dlfcn.h>

#include <system_error>

namespace fs = std::filesystem;

namespace standinripmodule
{
CStandInRipModule::~CStandInRipModule()
{
    if (m_library)
        ::dlclose(m_library);
}

bool CStandInRipModule::Install(const fs::path& built, const fs::path& folder, std::string& error)
{
    if (m_library)
    {
        error = "installed before";
        return false;
    }
    std::error_code copyError;
    fs::create_directories(folder, copyError);
    const fs::path installed = folder / "stvrip.so";
    if (copyError || !fs::copy_file(built, installed, fs::copy_options::overwrite_existing, copyError))
    {
        error = "copy to " + installed.string() + ": " + copyError.message();
        return false;
    }
    m_library = ::dlopen(installed.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_library)
    {
        const char* text = ::dlerror();
        error = text ? text : "dlopen";
        return false;
    }
    auto* control = reinterpret_cast<StandInRip_ControlFunction*>(::dlsym(m_library, StandInRip_ControlName));
    if (!control)
    {
        error = std::string("no ") + StandInRip_ControlName;
        return false;
    }
    m_control = control();
    return m_control != nullptr;
}
} // namespace standinripmodule
