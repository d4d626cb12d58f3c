#pragma once
// A titled frame around its children (laid out top to bottom inside the inset, which leaves room for
// the title and the frame).
#include <string>

#include "UIContainer.h"

class GroupBoxUI_Custom : public DuiLib::CVerticalLayoutUI
{
public:
    static GroupBoxUI_Custom* create_instance(DuiLib::CPaintManagerUI* pm, const std::wstring& title);

    explicit GroupBoxUI_Custom(DuiLib::CPaintManagerUI* pm = nullptr);
    LPCTSTR GetClass() const override;

    // The title; the inset's top follows its height.
    void SetText(LPCTSTR pstrText) override;
    void SetTextColor(DWORD color);
    DWORD GetTextColor() const { return m_textColor; }
    void SetFont(int font);
    int GetFont() const { return m_font; }
    // The height the title line takes above the frame.
    int titleHeight() const;

    void PaintText(HDC hDC) override;
    void PaintBorder(HDC hDC) override;

private:
    DuiLib::CPaintManagerUI* m_pm;
    DWORD m_textColor;
    int m_font = -1;
};
