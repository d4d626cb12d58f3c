/*
 * Derives a toolbar button's whole geometry from measured text and hands the results to the base
 * control as fixed size, padding, image strings and colours. Param_Set stores the parameters and
 * runs Update_Layout, which measures, fixes the size and ends in Update_Image. Update_Image works
 * from the icon size, inset and button size left in the members, so it needs a layout before it.
 */
#include "ToolbarButtonUI.h"

#include <algorithm>

#include <boost/math/special_functions/round.hpp>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_GeneralConfig.h"
#include "DUI_Helper.h"
#include "Fendrake.h"
#include "GC_Helper.h"

ToolbarButtonUI::SParam::SParam()
{
    const SUIData_ToolBar& colours = Fendrake::UIConfig().SUIData_get().toolBar;
    textColor = colours.color_text_normal;
    disabledTextColor = colours.color_text_disabled;
    hotTextColor = colours.color_text_hot;
    pushedTextColor = colours.color_text_pushed;
}

ToolbarButtonUI::ToolbarButtonUI(DuiLib::CPaintManagerUI* pm) : m_pm(pm)
{
    // Update_Layout measures with GetFont(), so the font has to be set before the first Param_Set.
    SetFont(FontIndex);
}

ToolbarButtonUI::~ToolbarButtonUI() = default;

int ToolbarButtonUI::HotShift_For(int iconSize)
{
    // Integer division: an icon of 48 shifts by 4, one of 15 by 1. Below 10 the tenth is 0 and is
    // raised to 1, so that the hot image still moves.
    const int tenth = iconSize / 10;
    return tenth > 1 ? tenth : 1;
}

bool ToolbarButtonUI::Param_Set(const SParam& param)
{
    m_param = param;
    return Update_Layout();
}

bool ToolbarButtonUI::Update_Layout()
{
    KLOG_SCOPE();
    m_textSize = DUI_Helper::text_size(CC_LocalString().StringResource(ReferenceStringId), m_pm, GetFont(), GetTextStyle());
    const int textWidth = m_textSize.cx;
    const int textHeight = m_textSize.cy;
    // With a reference text of 80 by 20 and, say, factors 0.5 and 0.25, the icon is 40, the gap 10
    // and the inset 5. A shown label no wider than 80 then gives a button 80 + 10 = 90 wide and 40
    // + 10 + 20 + 10 = 80 high.
    const int icon = textWidth / 2;
    m_iconSize = SIZE{icon, icon};
    const SUIToolBar& factors = GC_Helper::GeneralConfig().uiToolBar();
    const int gap = boost::math::iround(static_cast<float>(textHeight) * factors.gapFactor);
    const int inset = boost::math::iround(static_cast<float>(textHeight) * factors.insetFactor);
    m_gap = SIZE{gap, gap};
    m_inset = RECT{inset, inset, inset, inset};
    // As wide as the reference text, or as the button's own label where that is wider: a long label
    // ("Move down") was cut at the button's edge. The icon keeps the reference size.
    const int labelWidth = m_param.showText ? DUI_Helper::text_size(m_param.text, m_pm, GetFont(), GetTextStyle()).cx : 0;
    m_size.cx = std::max(textWidth, labelWidth) + 2 * inset;
    m_size.cy = icon + 2 * inset + (m_param.showText ? textHeight + gap : 0);
    DUI_Helper::set_fixed_size(this, m_size);
    if (m_param.showText)
    {
        // The top padding keeps the label below the icon: in a button 80 high, 55 above and 5
        // below leave exactly the 20 of the text.
        SetTextPadding(RECT{0, icon + gap + inset, 0, inset});
        SetAttribute(L"align", L"center");
        SetText(m_param.text.c_str());
    }
    return Update_Image();
}

bool ToolbarButtonUI::Update_Image()
{
    const int icon = m_iconSize.cx;
    // Centred on the final width, which a long label may have enlarged: 90 wide with an icon of 40
    // puts it at 25 to 65.
    const LONG left = (m_size.cx - icon) / 2;
    m_iconRect = RECT{left, m_inset.top, left + icon, m_inset.top + icon};
    m_hotShift = HotShift_For(icon);
    // Both corners move by the same amount, so the hot icon keeps its size and only steps right
    // and down.
    const RECT hot{m_iconRect.left + m_hotShift, m_iconRect.top + m_hotShift, m_iconRect.right + m_hotShift,
                   m_iconRect.bottom + m_hotShift};
    SetNormalImage(DUI_Helper::image_path_combine_str(m_param.normalImage, false, false, &m_iconRect, nullptr).c_str());
    SetHotImage(DUI_Helper::image_path_combine_str(m_param.hotImage, false, false, &hot, nullptr).c_str());
    SetPushedImage(DUI_Helper::image_path_combine_str(m_param.pushedImage, false, false, &m_iconRect, nullptr).c_str());
    SetDisabledImage(DUI_Helper::image_path_combine_str(m_param.disabledImage, false, false, &m_iconRect, nullptr).c_str());
    SetTextColor(m_param.textColor);
    SetDisabledTextColor(m_param.disabledTextColor);
    SetHotTextColor(m_param.hotTextColor);
    SetPushedTextColor(m_param.pushedTextColor);
    NeedUpdate();
    return true;
}
