// The layer's side of the platform helpers' screen hook (IUiServices): the desktop's work area, the
// font families and a file dialog of the toolkit. Installed when the library is loaded, unless
// another one is by then (the test kit installs a scripted one over it).
#include "DuiInternal.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

#include "CCustomBoostLog.h"
#include "FileDialog.h"
#include "IUiServices.h"

namespace DuiLib
{
namespace
{
bool plat_HasScreen(const char* call)
{
    if (!detail::UiThread_Check(call))
        return false;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()) || !QGuiApplication::primaryScreen())
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: " << call << " without a screen";
        return false;
    }
    return true;
}

class CDuiPlatformServices final : public IUiServices
{
public:
    bool DesktopSize(int& width, int& height) override
    {
        if (!plat_HasScreen("IUiServices::DesktopSize"))
            return false;
        const RECT work = DesktopWorkArea_get();
        width = work.right - work.left;
        height = work.bottom - work.top;
        return width > 0 && height > 0;
    }

    bool FontNameList_get(std::vector<std::wstring>& names) override
    {
        names.clear();
        if (!plat_HasScreen("IUiServices::FontNameList_get"))
            return false;
        for (const QString& family : QFontDatabase().families())
            names.push_back(detail::FromQ(family));
        return true;
    }

    bool FileDialog_Show(const SFileDialogSetUp& setUp, std::wstring& path) override
    {
        SFileDialogRequest request;
        request.save = setUp.save;
        // A start path naming a file opens its folder with the file proposed.
        request.startPath = setUp.folder;
        if (!setUp.fileName.empty())
        {
            if (!request.startPath.empty() && request.startPath.back() != L'/' && request.startPath.back() != L'\\')
                request.startPath += L'/';
            request.startPath += setUp.fileName;
        }
        if (setUp.filter)
        {
            for (const FileDialogFilter::SFilter& filter : setUp.filter->filter_list())
            {
                std::wstring globs;
                for (const std::wstring& pattern : filter.patterns)
                    globs += (globs.empty() ? L"" : L";") + FileDialogFilter::pattern_glob(pattern);
                request.filters.emplace_back(filter.name, globs);
            }
        }
        std::vector<std::wstring> chosen;
        if (!FileDialog_Run(setUp.owner, request, chosen) || chosen.empty())
            return false;
        path = chosen.front();
        return true;
    }
};

CDuiPlatformServices g_platServices;

struct SDuiPlatformServicesInstall
{
    SDuiPlatformServicesInstall()
    {
        if (!IUiServices::Installed())
            IUiServices::Install(&g_platServices);
    }
    ~SDuiPlatformServicesInstall()
    {
        if (IUiServices::Installed() == &g_platServices)
            IUiServices::Install(nullptr);
    }
    SDuiPlatformServicesInstall(const SDuiPlatformServicesInstall&) = delete;
    SDuiPlatformServicesInstall& operator=(const SDuiPlatformServicesInstall&) = delete;
};
const SDuiPlatformServicesInstall g_platServicesInstall;
} // namespace

IUiServices* UiServices_get() { return &g_platServices; }
} // namespace DuiLib
