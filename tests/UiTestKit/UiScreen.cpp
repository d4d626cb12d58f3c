#include "UiScreen.h"

#include <string>

#include "DUI_Helper.h"
#include "FileDialog.h"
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

    // The layer's file dialog, so that the modal answerer sees it as the pages' dialogs are seen.
    bool FileDialog_Show(const SFileDialogSetUp& setUp, std::wstring& path) override
    {
        DuiLib::SFileDialogRequest request;
        request.save = setUp.save;
        request.startPath = setUp.folder;
        if (!setUp.fileName.empty())
            request.startPath += (request.startPath.empty() || request.startPath.ends_with(L'/') ? L"" : L"/") + setUp.fileName;
        if (setUp.filter)
            for (const FileDialogFilter::SFilter& filter : setUp.filter->filter_list())
            {
                std::wstring globs;
                for (const std::wstring& pattern : filter.patterns)
                    globs += (globs.empty() ? L"" : L";") + FileDialogFilter::pattern_glob(pattern);
                request.filters.emplace_back(filter.name, globs);
            }
        std::vector<std::wstring> chosen;
        if (!DuiLib::FileDialog_Run(setUp.owner, request, chosen) || chosen.empty())
            return false;
        path = chosen.front();
        return true;
    }
};

CKitScreenServices g_kitScreenServices;
} // namespace

void UiTestKit::skinStyle_use(int style)
{
    DuiLib::CPaintManagerUI::SetResourcePath((DuiLib::CPaintManagerUI::GetInstancePath() + L"SkinRes/UIStyle_" + std::to_wstring(style).c_str()).GetData());
}

void UiTestKit::pageEnvironment_install()
{
    skinStyle_use(1);
    DUI_Helper::fontFamily_hook_set([] { return std::wstring(L"DejaVu Sans"); });
    IUiServices::Install(&g_kitScreenServices);
}
