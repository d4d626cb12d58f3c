#include "CDLL_Vision_Compress.h"

#include <dlfcn.h>

#include <mutex>

#include <boost/dll/runtime_symbol_info.hpp>
#include <boost/dll/shared_library.hpp>

#include "CCustomBoostLog.h"
#include "VisionInterface.h"

namespace
{
std::mutex g_testPathMutex;
std::filesystem::path g_testPath;
} // namespace

CDLL_Vision_Compress::CDLL_Vision_Compress()
{
    std::lock_guard<std::mutex> lock(g_testPathMutex);
    m_modulePath = g_testPath.empty() ? ModulePath_Default() : g_testPath;
}

CDLL_Vision_Compress::CDLL_Vision_Compress(boost::function<VisionInterface*()> createVision,
                                           boost::function<void()> releaseVision)
    : m_releaseVision(std::move(releaseVision)), m_createVision(std::move(createVision))
{
}

CDLL_Vision_Compress::~CDLL_Vision_Compress()
{
    // The module goes first: the entry points must not outlive it in use, and nothing calls them now.
    m_library.reset();
    m_createVision.clear();
    m_releaseVision.clear();
}

std::filesystem::path CDLL_Vision_Compress::ModulePath_Default()
{
    return boost::dll::this_line_location().parent_path() / ModuleName;
}

void CDLL_Vision_Compress::ModulePath_TestSet(const std::filesystem::path& path)
{
    std::lock_guard<std::mutex> lock(g_testPathMutex);
    g_testPath = path;
}

bool CDLL_Vision_Compress::IsBound() const
{
    return !m_releaseVision.empty() && !m_createVision.empty();
}

bool CDLL_Vision_Compress::Initialize()
{
    KLOG_SCOPE();
    if (IsBound())
        return true;
    auto library = std::make_unique<boost::dll::shared_library>();
    std::error_code ec;
    library->load(m_modulePath, boost::dll::load_mode::default_mode, ec);
    if (ec || !library->is_loaded())
    {
        const char* text = ::dlerror();
        KLOG(Error) << (text ? text : ec.message()) << " (" << m_modulePath.string() << "); failure";
        return false;
    }
    if (!library->has(VisionExport_Release) || !library->has(VisionExport_Create))
    {
        KLOG(Error) << "failure: " << m_modulePath.string() << " lacks \"" << VisionExport_Release
                    << "\" or \"" << VisionExport_Create << "\"";
        return false; // the module is unloaded with `library`
    }
    m_releaseVision = library->get<VisionRelease_Function>(VisionExport_Release);
    m_createVision = library->get<VisionCreate_Function>(VisionExport_Create);
    m_library = std::move(library);
    return true;
}
