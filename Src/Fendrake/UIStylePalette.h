#pragma once
// The colours of the two skins, one short table of roles per UI style: the skin images are drawn
// from it at build time and the look records default to it, so that text and the ground it is
// drawn on always come from the same table. Colours are 0xAARRGGBB, as the UI layer takes them.
// Header only: the skin's build-time drawing program reads it without linking anything.
#include <algorithm>
#include <cmath>
#include <cstdint>

struct SUIPalette
{
    uint32_t surface;    // ground of windows and pages
    uint32_t raised;     // bars, panels, dialogs, fields and buttons over the ground
    uint32_t border;     // frames and separator lines
    uint32_t text;       // body text, on any of the grounds
    uint32_t mutedText;  // captions, disabled text, idle icons
    uint32_t accent;     // the selected and the active; text in it stays readable on the grounds
    uint32_t accentText; // marks drawn on an accent fill
    uint32_t warning;
    uint32_t danger;
    int radius;          // corner radius of buttons, options and tabs, in pixels
};

// Style 1: light.
inline constexpr SUIPalette UIPalette_Light{
    .surface = 0xFFF2F4F7,
    .raised = 0xFFFFFFFF,
    .border = 0xFFC5CBD6,
    .text = 0xFF1D2230,
    .mutedText = 0xFF596173,
    .accent = 0xFF2360A8,
    .accentText = 0xFFFFFFFF,
    .warning = 0xFFA65F00,
    .danger = 0xFFB8322A,
    .radius = 4,
};

// Style 2: dark.
inline constexpr SUIPalette UIPalette_Dark{
    .surface = 0xFF1F2228,
    .raised = 0xFF2A2E36,
    .border = 0xFF474D59,
    .text = 0xFFE6E8EC,
    .mutedText = 0xFFA9B0BD,
    .accent = 0xFF6EA8F0,
    .accentText = 0xFF0F1724,
    .warning = 0xFFE8A33C,
    .danger = 0xFFF07468,
    .radius = 5,
};

// The skin folder "UIStyle_2" is the dark one; every other style number shows "UIStyle_1".
constexpr const SUIPalette& UIPalette_of(int style)
{
    return style == 2 ? UIPalette_Dark : UIPalette_Light;
}

// a moved by t (0..1) towards b, channel by channel, opaque.
constexpr uint32_t UIColor_Mix(uint32_t a, uint32_t b, double t)
{
    uint32_t out = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8)
    {
        const double from = static_cast<double>((a >> shift) & 0xFFu);
        const double to = static_cast<double>((b >> shift) & 0xFFu);
        out |= static_cast<uint32_t>(from + (to - from) * t + 0.5) << shift;
    }
    return out;
}

// The fills of a button, option or tab in its states, shared by the images and the look records.
constexpr uint32_t UIPalette_HotFill(const SUIPalette& p) { return UIColor_Mix(p.raised, p.accent, 0.12); }
constexpr uint32_t UIPalette_PushedFill(const SUIPalette& p) { return UIColor_Mix(UIPalette_HotFill(p), 0xFF000000u, 0.12); }
constexpr uint32_t UIPalette_SelectedFill(const SUIPalette& p) { return UIColor_Mix(p.raised, p.accent, 0.2); }

// The contrast ratio of two colours (1 to 21) by their relative luminance, as accessibility checks
// measure text on its ground: body text wants 4.5 or more.
inline double UIColor_Contrast(uint32_t a, uint32_t b)
{
    const auto luminance = [](uint32_t argb) {
        const auto channel = [](uint32_t value) {
            const double c = static_cast<double>(value & 0xFFu) / 255.0;
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(argb >> 16) + 0.7152 * channel(argb >> 8) + 0.0722 * channel(argb);
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
