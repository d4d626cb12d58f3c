#pragma once
// A check box of the common look (a drawn box with a tick before the text), sized to its text.
#include <string>

#include "UIControls.h"

class CheckBoxUI_Custom : public DuiLib::CCheckBoxUI
{
public:
    struct SInParam
    {
        std::wstring text;
        DWORD textColor = 0xFF1E2230;
    };
    // The defaults, the text in the colour of the UI style in use (DUI_Helper::look_use).
    static SInParam inParam_create();

    static CheckBoxUI_Custom* create_instance(DuiLib::CPaintManagerUI* pm, const std::wstring& text);

    explicit CheckBoxUI_Custom(DuiLib::CPaintManagerUI* pm = nullptr);
    LPCTSTR GetClass() const override;

    const SInParam& inputParam() const { return m_param; }
    // Applies the parameters (text and colour) and fits the box to the new text; the check state stays.
    bool inputParam(const SInParam& param);

    void PaintStatusImage(HDC hDC) override;

private:
    DuiLib::CPaintManagerUI* m_pm;
    SInParam m_param;
};
