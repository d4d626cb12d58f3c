/*
 * Draws a check box as a square with a filled mark and keeps its text and colour in a parameter
 * set. The constructor reserves room for the square to the left of the text. inputParam applies
 * text, colour and size together, and create_instance goes through it.
 */
#include "CheckBoxUI_Custom.h"

#include <algorithm>

#include "DUI_Helper.h"
#include "QuillmoorLookInternal.h"
#include "QuillmoorThreadInternal.h"
#include "UIRender.h"

CheckBoxUI_Custom::CheckBoxUI_Custom(DuiLib::CPaintManagerUI* pm) : m_pm(pm), m_param(inParam_create())
{
    SetTextStyle(DT_SINGLELINE | DT_LEFT | DT_VCENTER);
    SetTextPadding(RECT{QuillmoorLook::CheckBox_Box + QuillmoorLook::CheckBox_Gap, 2, 2, 2});
    SetDisabledTextColor(QuillmoorLook::Colors().textDisabled);
}

LPCTSTR CheckBoxUI_Custom::GetClass() const
{
    return L"CheckBoxUI_Custom";
}

CheckBoxUI_Custom::SInParam CheckBoxUI_Custom::inParam_create()
{
    SInParam param;
    param.textColor = QuillmoorLook::Colors().text;
    return param;
}

CheckBoxUI_Custom* CheckBoxUI_Custom::create_instance(DuiLib::CPaintManagerUI* pm, const std::wstring& text)
{
    auto* box = new CheckBoxUI_Custom(pm);
    SInParam param = inParam_create();
    param.text = text;
    box->inputParam(param);
    return box;
}

bool CheckBoxUI_Custom::inputParam(const SInParam& param)
{
    // A refused call returns before anything is stored, so m_param and the control keep agreeing.
    if (!Quillmoor_OnUiThread(this, "CheckBoxUI_Custom::inputParam"))
        return false;
    m_param = param;
    SetText(param.text.c_str());
    SetTextColor(param.textColor);
    // The selected state gets the same colour, so ticking the box does not recolour its text.
    SetSelectedTextColor(param.textColor);
    DUI_Helper::Update_FixedSize_by_Text(m_pm, this);
    // Leaves at least two pixels above and below the square, even for a small font.
    SetFixedHeight(std::max(GetFixedHeight(), QuillmoorLook::CheckBox_Box + 4));
    return true;
}

void CheckBoxUI_Custom::PaintStatusImage(HDC hDC)
{
    const RECT& pos = GetPos();
    const QuillmoorLook::SColors& colors = QuillmoorLook::Colors();
    const int box = QuillmoorLook::CheckBox_Box;
    // Centres the square in the height: in a control 24 high, a square of 16 starts 4 below the
    // top.
    const int top = pos.top + (pos.bottom - pos.top - box) / 2;
    const RECT frame{pos.left, top, pos.left + box, top + box};
    DuiLib::CRenderEngine::DrawColor(hDC, frame, GetAdjustColor(colors.field_bk));
    DuiLib::CRenderEngine::DrawRect(hDC, frame, 1, GetAdjustColor(colors.field_border));
    if (GetCheck())
    {
        const RECT mark{frame.left + 3, frame.top + 3, frame.right - 3, frame.bottom - 3};
        DuiLib::CRenderEngine::DrawColor(hDC, mark, GetAdjustColor(colors.checkBox_tick));
    }
}
