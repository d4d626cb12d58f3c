#include "SettingsHost_Kit.h"

#include <algorithm>

#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "GridLayoutUI.h"
#include "ICustomNotifier.h"
#include "OptionUI_Custom_fore.h"

namespace SettingsHost_Kit
{
OptionUI_Custom_fore* navOption_create(DuiLib::CPaintManagerUI* pm, const std::wstring& group, const std::wstring& selectedBkImage,
                                       const std::wstring& text, const std::wstring& normalImage, const std::wstring& hotImage,
                                       const std::wstring& selectedImage)
{
    OptionUI_Custom_fore::SParam param;
    param.text = text;
    param.normalImage = normalImage;
    param.hotImage = hotImage;
    param.selectedImage = selectedImage;
    param.selectedBkImage = selectedBkImage;
    param.iconBox.left = 14;
    param.iconBox.top = 10;
    param.iconBox.bottom = 10;
    param.textInsets.right = 14;
    auto* button = new OptionUI_Custom_fore(pm);
    button->SetGroup(group.c_str());
    button->SetAttribute(L"align", L"left");
    button->m_param = param;
    button->Update_Layout();
    return button;
}

GridLayoutUI* navigation_create(const std::wstring& bkImage, SIZE borderRound)
{
    auto* grid = new GridLayoutUI(1);
    grid->SetChildPadding(8);
    grid->SetInset(RECT{10, 20, 10, 0});
    const RECT corner{4, 4, 4, 4};
    grid->SetBkImage(DUI_Helper::image_path_combine_str(bkImage, false, false, nullptr, &corner).c_str());
    grid->SetBorderRound(borderRound);
    DUI_Helper::ScrollBar_Enable_Vertical(grid, 4);
    return grid;
}

void content_clear(DuiLib::CContainerUI* content)
{
    if (!content)
        return;
    while (content->GetCount() > 0)
    {
        DuiLib::CControlUI* page = content->GetItemAt(0);
        if (auto* notifier = dynamic_cast<ICustomNotifier*>(page))
            notifier->Notifier_Remove();
        content->Remove(page, false);
    }
}

void grid_fill(DuiLib::CContainerUI* page, GridLayoutUI* grid, RECT rc, bool bNeedInvalidate)
{
    if (!grid || page->GetItemIndex(grid) < 0 || !grid->IsVisible())
        return;
    const RECT inset = page->GetInset();
    grid->SetPos(RECT{rc.left + inset.left, rc.top + inset.top, std::max(rc.left + inset.left, rc.right - inset.right),
                      std::max(rc.top + inset.top, rc.bottom - inset.bottom)},
                 bNeedInvalidate);
}

void page_setupFailed(const char* page)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: the page " << page << " was not set up whole";
}
} // namespace SettingsHost_Kit
