/*
 * Builds push buttons of the common look: the three public creators differ only in the style they
 * hand to one shared function, which makes the button, fits it to its text and then holds it to a
 * least size.
 */
#include "ButtonUI_Custom.h"

#include <algorithm>

#include "DUI_Helper.h"
#include "QuillmoorLookInternal.h"

ButtonUI_Custom::ButtonUI_Custom(EStyle style) : m_style(style)
{
    // The style is the index into both colour tables, so a further EStyle value needs an entry in
    // each.
    SetBkColor(QuillmoorLook::Button_BkColor[style]);
    SetHotBkColor(QuillmoorLook::Button_HotBkColor[style]);
    SetBorderColor(QuillmoorLook::Button_BorderColor);
    SetBorderSize(1);
    SetBorderRound(SIZE{4, 4});
    SetTextColor(QuillmoorLook::TextColor_Light);
    SetDisabledTextColor(QuillmoorLook::Colors().textDisabled);
    SetTextPadding(QuillmoorLook::Button_TextPadding);
    SetTextStyle(DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}

LPCTSTR ButtonUI_Custom::GetClass() const
{
    return L"ButtonUI_Custom";
}

ButtonUI_Custom* ButtonUI_Custom::buttonUI_Custom_create(DuiLib::CPaintManagerUI* pm, const std::wstring& text, EStyle style)
{
    auto* button = new ButtonUI_Custom(style);
    button->SetText(text.c_str());
    // Measures the text set just above, so it has to come after SetText; the two lines below only
    // raise the fitted size.
    DUI_Helper::Update_FixedSize_by_Text(pm, button);
    button->SetFixedWidth(std::max(button->GetFixedWidth(), QuillmoorLook::Button_MinWidth));
    button->SetFixedHeight(std::max(button->GetFixedHeight(), QuillmoorLook::Control_Height));
    return button;
}

ButtonUI_Custom* ButtonUI_Custom::create_instance(DuiLib::CPaintManagerUI* pm, const std::wstring& text)
{
    return buttonUI_Custom_create(pm, text, Style_1);
}

ButtonUI_Custom* ButtonUI_Custom::create_instance_S2(DuiLib::CPaintManagerUI* pm, const std::wstring& text)
{
    return buttonUI_Custom_create(pm, text, Style_2);
}

ButtonUI_Custom* ButtonUI_Custom::create_instance_S3(DuiLib::CPaintManagerUI* pm, const std::wstring& text)
{
    return buttonUI_Custom_create(pm, text, Style_3);
}
