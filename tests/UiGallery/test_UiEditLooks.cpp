// Edits that look like fields: the frame an edit is given, drawn around its line edit in the border
// colour and in the focus colour while it has the focus, the text of a disabled edit in the disabled
// colour, and no frame on an edit without a border. Probed pixel by pixel on a page of the white and
// the pale ground in both UI styles, and on the gallery.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "EditUI_Custom.h"
#include "UIStylePalette.h"
#include "UiGallery.h"
#include "UiScreen.h"
#include "UiTestKit.h"
#include "UiTree.h"

using namespace DuiLib;

namespace uiEditLooks
{
// The middle pixel of each side of the control, as its window paints it: top, right, bottom, left.
std::vector<uint32_t> EditLooks_Sides(const UiTestKit::RenderedImage& image, CControlUI* control)
{
    const RECT r = control->GetPos();
    const int cx = (r.left + r.right) / 2;
    const int cy = (r.top + r.bottom) / 2;
    return {image.pixel(cx, r.top), image.pixel(r.right - 1, cy), image.pixel(cx, r.bottom - 1), image.pixel(r.left, cy)};
}

// The pixel just inside the left side, where a one-pixel frame has ended.
uint32_t EditLooks_InsideLeft(const UiTestKit::RenderedImage& image, CControlUI* control)
{
    const RECT r = control->GetPos();
    return image.pixel(r.left + 1, (r.top + r.bottom) / 2);
}

int EditLooks_Distance(uint32_t a, uint32_t b)
{
    int sum = 0;
    for (int shift : {0, 8, 16})
        sum += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    return sum;
}

// A glyph pixel of the text: inside the frame, the pixel farthest from the field's ground colour
// (a stem's pixel is drawn in the pen's colour itself).
uint32_t EditLooks_Ink(const UiTestKit::RenderedImage& image, CControlUI* control, uint32_t ground)
{
    const RECT r = control->GetPos();
    uint32_t ink = ground;
    for (int y = r.top + 2; y < r.bottom - 2; ++y)
        for (int x = r.left + 2; x < r.right - 2; ++x)
            if (EditLooks_Distance(image.pixel(x, y), ground) > EditLooks_Distance(ink, ground))
                ink = image.pixel(x, y);
    return ink;
}

std::string EditLooks_Hex(uint32_t colour)
{
    char text[16];
    std::snprintf(text, sizeof(text), "%08X", colour);
    return text;
}

// What a case looks at.
enum class EProbe
{
    Frame,        // the four sides in `colour`, the pixel inside them not
    NoFrame,      // the sides in the field's own face colour
    DisabledText, // a glyph pixel in `colour`
};

struct SEditCase
{
    const char* what;
    CEditUI* edit;
    bool focused;
    EProbe probe;
    uint32_t colour;
};

void EditLooks_Check(const UiTestKit::RenderedImage& image, const SEditCase& c)
{
    SCOPED_TRACE(c.what);
    const uint32_t face = c.edit->GetNativeEditBkColor() | 0xFF000000u;
    switch (c.probe)
    {
    case EProbe::Frame:
        for (uint32_t side : EditLooks_Sides(image, c.edit))
            EXPECT_EQ(EditLooks_Hex(side), EditLooks_Hex(c.colour | 0xFF000000u));
        EXPECT_NE(EditLooks_Hex(EditLooks_InsideLeft(image, c.edit)), EditLooks_Hex(c.colour | 0xFF000000u)) << "frame wider than one pixel";
        break;
    case EProbe::NoFrame:
        for (uint32_t side : EditLooks_Sides(image, c.edit))
            EXPECT_EQ(EditLooks_Hex(side), EditLooks_Hex(face));
        break;
    case EProbe::DisabledText:
        EXPECT_EQ(EditLooks_Hex(EditLooks_Ink(image, c.edit, face)), EditLooks_Hex(c.colour | 0xFF000000u));
        break;
    }
}

// Renders the window once for the cases without focus, then once per focused case after a click into
// its edit.
void EditLooks_Run(UiTestKit::HostWindow& host, const std::vector<SEditCase>& cases)
{
    UiTestKit::pump();
    const UiTestKit::RenderedImage still = UiTestKit::render(host.hwnd());
    for (const SEditCase& c : cases)
    {
        if (!c.focused)
            EditLooks_Check(still, c);
    }
    for (const SEditCase& c : cases)
    {
        if (!c.focused)
            continue;
        ASSERT_TRUE(UiTestKit::click(c.edit)) << c.what;
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return c.edit->IsFocused(); })) << c.what;
        UiTestKit::pump();
        EditLooks_Check(UiTestKit::render(host.hwnd()), c);
    }
}

// One strip of the page on a ground: the common edit, the same disabled, and a plain edit without
// a border.
struct SStrip
{
    EditUI_Custom* edit = nullptr;
    EditUI_Custom* disabled = nullptr;
    CEditUI* plain = nullptr;
};

SStrip EditLooks_Strip(CPaintManagerUI& pm, CVerticalLayoutUI* page, uint32_t ground)
{
    auto* strip = new CHorizontalLayoutUI();
    strip->SetBkColor(ground);
    strip->SetFixedHeight(44);
    strip->SetInset(RECT{8, 8, 8, 8});
    strip->SetChildPadding(8);
    page->Add(strip);
    SStrip s;
    EditUI_Custom::SInParam param = EditUI_Custom::inParam_create();
    param.text = L"12.50";
    s.edit = EditUI_Custom::create_instance(&pm, param);
    param.text = L"Disabled";
    s.disabled = EditUI_Custom::create_instance(&pm, param);
    s.disabled->SetEnabled(false);
    s.plain = new CEditUI();
    s.plain->SetText(L"No border");
    s.plain->SetNativeEditBkColor(0xFFFFFFFF);
    s.plain->SetFixedWidth(120);
    for (CControlUI* control : {static_cast<CControlUI*>(s.edit), static_cast<CControlUI*>(s.disabled), static_cast<CControlUI*>(s.plain)})
        strip->Add(control);
    return s;
}
} // namespace uiEditLooks

using namespace uiEditLooks;

TEST(UiEditLooks, FramedInTheBorderOrFocusColourDisabledTextInItsColourOnBothGroundsOfEachStyle)
{
    for (const int style : {1, 2})
    {
        SCOPED_TRACE(style);
        UiTestKit::skinStyle_use(style);
        const SUIPalette& palette = UIPalette_of(style);
        UiTestKit::HostWindow host(600, 200, L"UiEditLooks");
        auto* page = new CVerticalLayoutUI();
        const SStrip white = EditLooks_Strip(host.pm(), page, palette.raised);
        const SStrip pale = EditLooks_Strip(host.pm(), page, palette.surface);
        host.add(page);
        host.show();
        UiTestKit::expectGeometryValid(host.root());

        const uint32_t border = white.edit->GetBorderColor();
        const uint32_t focus = white.edit->GetFocusBorderColor();
        const uint32_t disabled = white.edit->GetDisabledTextColor();
        ASSERT_EQ(white.edit->GetBorderSize(), 1);
        // The frame tells the field from either ground, and focus from no focus.
        for (const uint32_t ground : {palette.raised, palette.surface})
            EXPECT_NE(EditLooks_Hex(border | 0xFF000000u), EditLooks_Hex(ground | 0xFF000000u));
        EXPECT_NE(border, focus);
        ASSERT_NE(disabled, 0u);
        ASSERT_NE(disabled, white.edit->GetTextColor());

        EditLooks_Run(host, {
                                {"white, enabled", white.edit, false, EProbe::Frame, border},
                                {"pale, enabled", pale.edit, false, EProbe::Frame, border},
                                {"white, disabled: the frame", white.disabled, false, EProbe::Frame, border},
                                {"white, disabled: the text", white.disabled, false, EProbe::DisabledText, disabled},
                                {"pale, disabled: the text", pale.disabled, false, EProbe::DisabledText, disabled},
                                {"white, border 0", white.plain, false, EProbe::NoFrame, 0},
                                {"pale, border 0", pale.plain, false, EProbe::NoFrame, 0},
                                {"white, focused", white.edit, true, EProbe::Frame, focus},
                                {"pale, focused", pale.edit, true, EProbe::Frame, focus},
                                {"border 0, focused", white.plain, true, EProbe::NoFrame, 0},
                            });
        host.close();
    }
    UiTestKit::skinStyle_use(1);
}

// The gallery's fields: the common edit framed (its focus frame in the focus colour), its disabled
// one's text in the look's disabled colour, and a plain framed edit without a disabled colour of its
// own writes disabled text in the window's default disabled colour, as labels do.
TEST(UiEditLooks, GalleryFieldsFramedAndDisabledTextAsLabelsHaveIt)
{
    UiTestKit::HostWindow host(uigallery::GalleryWidth, uigallery::GalleryHeight, L"UiGallery");
    host.add(uigallery::Gallery_Make(host.pm()));
    host.show();
    EditUI_Custom* enabled = UiTestKit::find<EditUI_Custom>(host.root(), L"12.50");
    EditUI_Custom* off = UiTestKit::find<EditUI_Custom>(host.root(), L"Disabled");
    // The plain edits' row comes first: its "Disabled" is the plain one.
    CEditUI* plainOff = UiTestKit::find<CEditUI>(host.root(), L"Disabled");
    ASSERT_NE(enabled, nullptr);
    ASSERT_NE(off, nullptr);
    ASSERT_NE(plainOff, nullptr);
    ASSERT_EQ(dynamic_cast<EditUI_Custom*>(plainOff), nullptr);
    ASSERT_FALSE(off->IsEnabled());
    ASSERT_FALSE(plainOff->IsEnabled());
    ASSERT_EQ(plainOff->GetDisabledTextColor(), 0u);

    EditLooks_Run(host, {
                            {"common edit", enabled, false, EProbe::Frame, enabled->GetBorderColor()},
                            {"common edit, disabled", off, false, EProbe::DisabledText, off->GetDisabledTextColor()},
                            {"plain edit, disabled: the frame", plainOff, false, EProbe::Frame, plainOff->GetBorderColor()},
                            {"plain edit, disabled: the text", plainOff, false, EProbe::DisabledText, host.pm().GetDefaultDisabledColor()},
                            {"common edit, focused", enabled, true, EProbe::Frame, enabled->GetFocusBorderColor()},
                        });
    host.close();
}
