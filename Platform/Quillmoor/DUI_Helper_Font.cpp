// The font set-up: which installed family each of a paint manager's fonts takes.
#include <QFontDatabase>
#include <QString>

#include <mutex>

#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "UIManager.h"

namespace
{
constexpr const wchar_t* DUI_Helper_Font_Fallback = L"WenQuanYi Micro Hei";
constexpr const wchar_t* DUI_Helper_Font_Last = L"DejaVu Sans";
// The face the settings name by default; never installed here.
constexpr const wchar_t* DUI_Helper_Font_SongTi = L"\u5B8B\u4F53";
// Font ids the skin and the pages use lie well below this.
constexpr int DUI_Helper_Font_IdLimit = 64;

std::mutex& dui_Helper_Font_mutex()
{
    static std::mutex mutex;
    return mutex;
}

std::function<std::wstring()>& dui_Helper_Font_hook()
{
    static std::function<std::wstring()> hook;
    return hook;
}

bool dui_Helper_Font_installed(const std::wstring& family)
{
    if (family.empty())
        return false;
    const QString name = QString::fromStdWString(family);
    const QStringList families = QFontDatabase().families();
    for (const QString& installed : families)
    {
        // The database names some families with their foundry ("DejaVu Sans [PfEd]").
        if (installed.compare(name, Qt::CaseInsensitive) == 0 || installed.startsWith(name + QLatin1String(" ["), Qt::CaseInsensitive))
            return true;
    }
    return false;
}
} // namespace

void DUI_Helper::fontFamily_hook_set(std::function<std::wstring()> hook)
{
    const std::lock_guard<std::mutex> lock(dui_Helper_Font_mutex());
    dui_Helper_Font_hook() = std::move(hook);
}

std::wstring DUI_Helper::fontFamily_resolve(const std::wstring& family)
{
    if (family != DUI_Helper_Font_SongTi && dui_Helper_Font_installed(family))
        return family;
    if (dui_Helper_Font_installed(DUI_Helper_Font_Fallback))
        return DUI_Helper_Font_Fallback;
    return DUI_Helper_Font_Last;
}

bool DUI_Helper::update_resource_font(DuiLib::CPaintManagerUI* pm)
{
    KLOG_SCOPE();
    if (!pm)
    {
        KLOG(Error) << "failure: no paint manager for the fonts";
        return false;
    }
    std::wstring chosen;
    {
        const std::lock_guard<std::mutex> lock(dui_Helper_Font_mutex());
        if (dui_Helper_Font_hook())
            chosen = dui_Helper_Font_hook()();
    }
    const auto familyFor = [&](const DuiLib::CDuiString& own) { return fontFamily_resolve(chosen.empty() ? own.str() : chosen); };

    DuiLib::TFontInfo* defaultFont = pm->GetDefaultFontInfo();
    if (!defaultFont)
    {
        KLOG(Error) << "failure: the paint manager has no default font";
        return false;
    }
    // An id the manager does not know gives its default font; only the others are its own fonts.
    for (int id = 0; id < DUI_Helper_Font_IdLimit; ++id)
    {
        const DuiLib::TFontInfo* font = pm->GetFontInfo(id);
        if (!font || font == defaultFont)
            continue;
        const DuiLib::TFontInfo copy = *font;
        const std::wstring family = familyFor(copy.sFontName);
        if (family != copy.sFontName.str())
            pm->AddFont(id, family.c_str(), copy.iSize, copy.bBold, copy.bUnderline, copy.bItalic);
    }
    const DuiLib::TFontInfo copy = *defaultFont;
    const std::wstring family = familyFor(copy.sFontName);
    if (family != copy.sFontName.str())
        pm->SetDefaultFont(family.c_str(), copy.iSize, copy.bBold, copy.bUnderline, copy.bItalic);
    return true;
}
