/*
 * Derives the window title and skin folder from plain inputs, installs the process locale and
 * orders the waits before the library stack is released. The functions share no state.
 */
#include "CorvantaStartup.h"

#include <clocale>
#include <locale>
#include <stdexcept>

#include "CCustomBoostLog.h"
#include "PageWorkers.h"
#include "SettingTransfer_Holder.h"

std::wstring CorvantaStartup::Title_FromPath(const std::wstring& path)
{
    std::wstring name = path;
    if (const size_t slash = name.find_last_of(L"\\/"); slash != std::wstring::npos)
        name = name.substr(slash + 1);
    // The folder must be cut off before this step: in "C:\Apps\Demo.v2.exe" the drive's colon
    // would otherwise leave just "C". In this order the result is "Demo.v2".
    if (const size_t stream = name.find(L':'); stream != std::wstring::npos)
        name = name.substr(0, stream);
    if (name != L"." && name != L"..")
    {
        if (const size_t dot = name.rfind(L'.'); dot != std::wstring::npos)
            name = name.substr(0, dot);
    }
    return name.empty() ? std::wstring(L"Corvan") : name;
}

std::wstring CorvantaStartup::SkinFolder(int uiStyle)
{
    return uiStyle == 2 ? L"SkinRes/UIStyle_2" : L"SkinRes/UIStyle_1";
}

bool CorvantaStartup::Locale_Apply()
{
    KLOG_SCOPE();
    for (const char* name : {"", "C.UTF-8"})
    {
        try
        {
            const std::locale user(name);
            // Only character handling follows the chosen locale. Numbers keep the classic form, so
            // a stream writes 1.5 with a point whatever the user's country.
            std::locale::global(std::locale(std::locale::classic(), user, std::locale::ctype));
            std::setlocale(LC_CTYPE, name);
            return true;
        }
        catch (const std::runtime_error& error)
        {
            KLOG(Info) << "the locale \"" << name << "\" cannot be made: " << error.what();
        }
    }
    KLOG(Error) << "failure: only the classic locale is available";
    std::locale::global(std::locale::classic());
    return false;
}

bool CorvantaStartup::Release_AfterMainWindow(const std::function<bool()>& release)
{
    KLOG_SCOPE();
    PageWorkers::Join();
    SettingTransfer_Holder::Join();
    return release();
}
