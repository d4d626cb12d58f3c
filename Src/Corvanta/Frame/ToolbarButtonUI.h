#pragma once
// A toolbar button: an icon above a centred label. Every button measures the same reference text, so
// that all of them take one size: the icon half the text's width, the gap and the inset factors of the
// text's height (CSerialize_GeneralConfig::uiToolBar).
#include <cstdint>
#include <string>

#include "UIControls.h"

class ToolbarButtonUI : public DuiLib::CButtonUI
{
public:
    // The string whose measured size fixes every button's size.
    static constexpr int ReferenceStringId = 450;
    static constexpr int FontIndex = 4;

    struct SParam
    {
        // Colours from the UI style's toolbar group, read each time a default SParam is built.
        SParam();

        uint32_t showText = 1;
        std::wstring text;
        std::wstring normalImage;
        std::wstring hotImage;
        std::wstring pushedImage;
        std::wstring disabledImage;
        uint32_t textColor = 0;
        uint32_t disabledTextColor = 0;
        uint32_t hotTextColor = 0;
        uint32_t pushedTextColor = 0;
    };

    explicit ToolbarButtonUI(DuiLib::CPaintManagerUI* pm);
    ~ToolbarButtonUI() override;

    bool Param_Set(const SParam& param);
    bool Update_Layout();
    bool Update_Image();

    const SParam& Param_Get() const { return m_param; }
    SIZE ButtonSize_Get() const { return m_size; }
    RECT Inset_Get() const { return m_inset; }
    SIZE Gap_Get() const { return m_gap; }
    SIZE IconSize_Get() const { return m_iconSize; }
    SIZE TextSize_Get() const { return m_textSize; }
    // The icon's rectangle inside the button and the hot image's shift (Update_Image).
    RECT IconRect_Get() const { return m_iconRect; }
    int HotShift_Get() const { return m_hotShift; }
    // The hot image's shift for an icon of this size: a tenth of it, at least 1.
    static int HotShift_For(int iconSize);

private:
    DuiLib::CPaintManagerUI* m_pm;
    RECT m_inset{0, 0, 0, 0};
    SIZE m_gap{0, 0};
    SIZE m_iconSize{0, 0};
    SIZE m_textSize{0, 0};
    SIZE m_size{0, 0};
    SParam m_param;
    RECT m_iconRect{0, 0, 0, 0};
    int m_hotShift = 1;
};
