#include "GroupBoxUI_Custom.h"

#include "DUI_Helper.h"
#include "QuillmoorLookInternal.h"
#include "UIRender.h"

GroupBoxUI_Custom::GroupBoxUI_Custom(DuiLib::CPaintManagerUI* pm) : m_pm(pm), m_textColor(QuillmoorLook::Colors().text)
{
    SetText(L"");
}

LPCTSTR GroupBoxUI_Custom::GetClass() const
{
    return L"GroupBoxUI_Custom";
}

GroupBoxUI_Custom* GroupBoxUI_Custom::create_instance(DuiLib::CPaintManagerUI* pm, const std::wstring& title)
{
    auto* box = new GroupBoxUI_Custom(pm);
    box->SetText(title.c_str());
    return box;
}

int GroupBoxUI_Custom::titleHeight() const
{
    DuiLib::CPaintManagerUI* pm = GetManager() ? GetManager() : m_pm;
    // The height of a line of the font, also for an empty title.
    return DUI_Helper::text_size(L"Ag", pm, m_font, DT_SINGLELINE).cy + 4;
}

void GroupBoxUI_Custom::SetText(LPCTSTR pstrText)
{
    CVerticalLayoutUI::SetText(pstrText);
    const int pad = QuillmoorLook::GroupBox_Padding;
    SetInset(RECT{pad, titleHeight() + pad, pad, pad});
}

void GroupBoxUI_Custom::SetTextColor(DWORD color)
{
    m_textColor = color;
    Invalidate();
}

void GroupBoxUI_Custom::SetFont(int font)
{
    m_font = font;
    SetText(GetText().GetData());
}

void GroupBoxUI_Custom::PaintText(HDC hDC)
{
    RECT rc = GetPos();
    rc.left += QuillmoorLook::GroupBox_Padding;
    rc.bottom = rc.top + titleHeight();
    DuiLib::CRenderEngine::DrawText(hDC, GetManager(), rc, GetText().GetData(), GetAdjustColor(m_textColor), m_font,
                                    DT_SINGLELINE | DT_LEFT | DT_VCENTER);
}

void GroupBoxUI_Custom::PaintBorder(HDC hDC)
{
    RECT rc = GetPos();
    rc.top += titleHeight();
    DuiLib::CRenderEngine::DrawRoundRect(hDC, rc, 6, 6, 1, GetAdjustColor(QuillmoorLook::Colors().groupBox_border));
}
