#pragma once
// The navigation button of the guide bar and of the pages' navigation lists (also the check-style
// options of settings pages): an option with its state image in a square icon box at the left, the
// text to its right, and a rounded background drawn only while it is selected. It sizes itself to
// its text. Creators start from the default look, change a few fields, assign it and call
// Update_Layout.
#include <string>

#include "UIControls.h"

class OptionUI_Custom_fore : public DuiLib::COptionUI
{
public:
    // The look of one button.
    struct SParam
    {
        // The defaults, the text colours from the current UI style's guide bar (read anew each time).
        SParam();

        std::wstring text;
        std::wstring foreImage;
        std::wstring normalImage = L"GuideBar/Bk_Normal.png";
        std::wstring hotImage = L"GuideBar/Bk_Hot.png";
        std::wstring selectedImage = L"GuideBar/Bk_Selected.png";
        // Painted over the whole button, 6-pixel corners, only while selected; empty: none.
        std::wstring selectedBkImage;
        DWORD textColor = 0;
        DWORD hotTextColor = 0;
        DWORD selectedTextColor = 0;
        // Left offset and top and bottom margins of the square icon box (right not used).
        RECT iconBox{32, 4, 0, 4};
        // Margins around the text (left not used: the icon box decides it).
        RECT textInsets{0, 16, 32, 16};
    };

    // What a look makes of a text of the given size.
    struct SLayout
    {
        SIZE size{};
        RECT iconRect{};
        RECT textPadding{};
    };
    static constexpr int IconTextGap = 16;
    static constexpr int HotImageShift = 4;
    static constexpr int SelectedBkCorner = 6;
    static SLayout Layout_of(const SParam& param, SIZE textSize);

    explicit OptionUI_Custom_fore(DuiLib::CPaintManagerUI* pm);
    // The radio of the settings pages: the radio state images, no icon box, text padding 4 above and
    // below and 24 on the right, aligned left, in the given option group; laid out.
    static OptionUI_Custom_fore* Radio_create(DuiLib::CPaintManagerUI* pm, const std::wstring& text, const std::wstring& group);
    ~OptionUI_Custom_fore() override;

    // Applies m_param: size from the measured text, icon box, text padding, images and colours.
    // Always true; an image that does not exist draws nothing.
    bool Update_Layout();

    bool DoPaint(HDC hDC, const RECT& rcPaint, DuiLib::CControlUI* pStopControl) override;
    // Only the selected background, only while selected; the control's own background image never.
    void PaintBkImage(HDC hDC) override;

    const DuiLib::CDuiRect& IconRect_get() const { return m_iconRect; }
    const DuiLib::CDuiSize& TextSize_get() const { return m_textSize; }
    const DuiLib::CDuiString& SelectedBk_get() const { return m_selectedBkInfo.sDrawString; }

    // The look; the creator assigns it before Update_Layout.
    SParam m_param;

private:
    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CDuiSize m_iconTextGap;
    DuiLib::CDuiSize m_textSize;
    DuiLib::CDuiSize m_buttonSize;
    DuiLib::CDuiRect m_iconRect;
    DuiLib::TDrawInfo m_selectedBkInfo;
};
