#pragma once
// A push button of the common look, sized to its text: the plain style, a second style (add, edit,
// copy, run) and a third (delete).
#include <string>

#include "UIControls.h"

class ButtonUI_Custom : public DuiLib::CButtonUI
{
public:
    enum EStyle : int
    {
        Style_1 = 0,
        Style_2 = 1,
        Style_3 = 2,
    };
    static ButtonUI_Custom* create_instance(DuiLib::CPaintManagerUI* pm, const std::wstring& text);
    static ButtonUI_Custom* create_instance_S2(DuiLib::CPaintManagerUI* pm, const std::wstring& text);
    static ButtonUI_Custom* create_instance_S3(DuiLib::CPaintManagerUI* pm, const std::wstring& text);

    explicit ButtonUI_Custom(EStyle style = Style_1);
    LPCTSTR GetClass() const override;
    EStyle style() const { return m_style; }

private:
    static ButtonUI_Custom* buttonUI_Custom_create(DuiLib::CPaintManagerUI* pm, const std::wstring& text, EStyle style);
    EStyle m_style;
};
