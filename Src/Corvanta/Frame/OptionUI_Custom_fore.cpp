#include "OptionUI_Custom_fore.h"

#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "Fendrake.h"
#include "PageOptionGroups.h"

OptionUI_Custom_fore::SParam::SParam()
{
    // Read at each default look, so that a look made after a change of UI style takes the new colours.
    SUIData look;
    if (!Fendrake::UIConfig().SUIData_get(look))
        return;
    textColor = look.guideBar.color_text_normal;
    hotTextColor = look.guideBar.color_text_hot;
    selectedTextColor = look.guideBar.color_text_selected;
}

OptionUI_Custom_fore::SLayout OptionUI_Custom_fore::Layout_of(const SParam& param, SIZE textSize)
{
    SLayout layout;
    layout.size.cy = textSize.cy + param.textInsets.top + param.textInsets.bottom;
    // The icon area is a square as wide as the button is high.
    layout.size.cx = param.iconBox.left + layout.size.cy + IconTextGap + textSize.cx + param.textInsets.right;
    layout.iconRect.left = param.iconBox.left;
    layout.iconRect.top = param.iconBox.top;
    layout.iconRect.bottom = layout.size.cy - param.iconBox.bottom;
    layout.iconRect.right = layout.iconRect.left + (layout.iconRect.bottom - layout.iconRect.top);
    layout.textPadding.left = (layout.iconRect.right - layout.iconRect.left) + IconTextGap + param.iconBox.left;
    layout.textPadding.top = param.textInsets.top;
    layout.textPadding.right = param.textInsets.right;
    layout.textPadding.bottom = param.textInsets.bottom;
    return layout;
}

OptionUI_Custom_fore::OptionUI_Custom_fore(DuiLib::CPaintManagerUI* pm) : m_pm(pm), m_iconTextGap(IconTextGap, 0) {}

OptionUI_Custom_fore::~OptionUI_Custom_fore() = default;

bool OptionUI_Custom_fore::Update_Layout()
{
    KLOG_SCOPE();
    m_textSize = DUI_Helper::text_size(m_param.text, m_pm, GetFont(), GetTextStyle());
    const SLayout layout = Layout_of(m_param, m_textSize);
    m_buttonSize = layout.size;
    DUI_Helper::set_fixed_size(this, m_buttonSize);
    m_iconRect = layout.iconRect;
    SetTextPadding(layout.textPadding);
    SetText(m_param.text.c_str());

    DuiLib::CDuiRect hotRect = m_iconRect;
    hotRect.Offset(HotImageShift, HotImageShift);
    SetForeImage(DUI_Helper::image_path_combine_str(m_param.foreImage, false, false, &m_iconRect, nullptr).c_str());
    SetNormalImage(DUI_Helper::image_path_combine_str(m_param.normalImage, false, false, &m_iconRect, nullptr).c_str());
    SetHotImage(DUI_Helper::image_path_combine_str(m_param.hotImage, false, false, &hotRect, nullptr).c_str());
    SetSelectedImage(DUI_Helper::image_path_combine_str(m_param.selectedImage, false, false, &m_iconRect, nullptr).c_str());

    const RECT corner{SelectedBkCorner, SelectedBkCorner, SelectedBkCorner, SelectedBkCorner};
    const std::wstring selectedBk = DUI_Helper::image_path_combine_str(m_param.selectedBkImage, false, false, nullptr, &corner);
    if (m_selectedBkInfo.sDrawString.str() != selectedBk || !m_selectedBkInfo.bLoaded)
    {
        m_selectedBkInfo.Clear();
        m_selectedBkInfo.sDrawString = selectedBk.c_str();
        Invalidate();
    }

    SetTextColor(m_param.textColor);
    SetHotTextColor(m_param.hotTextColor);
    SetSelectedTextColor(m_param.selectedTextColor);
    NeedUpdate();
    return true;
}

bool OptionUI_Custom_fore::DoPaint(HDC hDC, const RECT&, DuiLib::CControlUI*)
{
    // The rounded clip of a control with rounded corners is the layer's, set around DoPaint.
    PaintBkColor(hDC);
    PaintBkImage(hDC);
    PaintStatusImage(hDC);
    PaintText(hDC);
    PaintBorder(hDC);
    return true;
}

void OptionUI_Custom_fore::PaintBkImage(HDC hDC)
{
    if (!IsSelected() || m_selectedBkInfo.sDrawString.str().empty())
        return;
    DrawImage(hDC, m_selectedBkInfo);
}

OptionUI_Custom_fore* OptionUI_Custom_fore::Radio_create(DuiLib::CPaintManagerUI* pm, const std::wstring& text, const std::wstring& group)
{
    auto* option = new OptionUI_Custom_fore(pm);
    option->m_param.text = text;
    option->m_param.normalImage = PageOptionGroups::RadioImage_Off;
    option->m_param.hotImage = PageOptionGroups::RadioImage_Off;
    option->m_param.selectedImage = PageOptionGroups::RadioImage_On;
    option->m_param.iconBox = RECT{0, 0, 0, 0};
    option->m_param.textInsets = RECT{0, 4, 24, 4};
    option->Update_Layout();
    option->SetAttribute(L"align", L"left");
    option->SetGroup(group.c_str());
    return option;
}
