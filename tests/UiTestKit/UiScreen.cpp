/*
 * Puts a fixed environment behind the pages under test. pageEnvironment_install() picks the first
 * skin, then the font hook, then hands over the services object. The skin and look are set through
 * static calls, so a later skinStyle_use() holds until the next one.
 */
#include "UiScreen.h"

#include <string>

#include "DUI_Helper.h"
#include "IUiServices.h"
#include "UILib.h"

namespace
{
class CKitScreenServices : public IUiServices
{
public:
    bool DesktopSize(int& width, int& height) override
    {
        width = UiTestKit::DesktopWidth;
        height = UiTestKit::DesktopHeight;
        return true;
    }

    bool FontNameList_get(std::vector<std::wstring>& names) override
    {
        names = {L"DejaVu Sans", L"DejaVu Sans Mono", L"DejaVu Serif", L"WenQuanYi Micro Hei"};
        return true;
    }

    // The layer's own file dialog, so that the modal answerer sees it as the pages' dialogs are seen.
    bool FileDialog_Show(const SFileDialogSetUp& setUp, std::wstring& path) override
    {
        return DuiLib::UiServices_get()->FileDialog_Show(setUp, path);
    }
};

// Install() gets this object's address, so it has static storage and outlives the call.
CKitScreenServices g_kitScreenServices;
} // namespace

void UiTestKit::skinStyle_use(int style)
{
    // Joined without a separator, so GetInstancePath() must end in one; style 1 gives
    // "SkinRes/UIStyle_1" after it.
    DuiLib::CPaintManagerUI::SetResourcePath((DuiLib::CPaintManagerUI::GetInstancePath() + L"SkinRes/UIStyle_" + std::to_wstring(style).c_str()).GetData());
    DUI_Helper::look_use(style);
}

void UiTestKit::pageEnvironment_install()
{
    skinStyle_use(1);
    DUI_Helper::fontFamily_hook_set([] { return std::wstring(L"DejaVu Sans"); });
    IUiServices::Install(&g_kitScreenServices);
}
