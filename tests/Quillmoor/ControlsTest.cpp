// The custom controls' own behaviour and the page helpers' sizing, images, colours and fonts.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ButtonUI_Custom.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GroupBoxUI_Custom.h"
#include "ProgressUI_Custom.h"
#include "SliderBar_Custom.h"
#include "SpinBoxUI_Custom.h"
#include "UIStylePalette.h"
#include "UiScreen.h"
#include "UiTestKit.h"

TEST(QuillmoorHelpers, ImageDescriptionsHexWordsAndInkColours)
{
    const RECT corner{16, 16, 16, 16};
    const RECT dest{2, 3, 34, 35};
    struct SImageCase
    {
        const wchar_t* file;
        bool hole;
        bool tiled;
        const RECT* dest;
        const RECT* corner;
        const wchar_t* description;
    };
    const SImageCase images[] = {
        {L"Common/Option/bk_normal_R.png", false, false, nullptr, &corner, L"file='Common/Option/bk_normal_R.png' corner='16,16,16,16'"},
        {L"ToolBar/Print.png", false, false, &dest, nullptr, L"file='ToolBar/Print.png' dest='2,3,34,35'"},
        {L"Common\\PopDlg\\Bk.png", false, false, nullptr, nullptr, L"file='Common\\PopDlg\\Bk.png'"},
        {L"a.png", true, true, &dest, &corner, L"file='a.png' dest='2,3,34,35' corner='16,16,16,16' hole='true' xtiled='true' ytiled='true'"},
        {L"", false, false, &dest, &corner, L""},
    };
    for (const SImageCase& test : images)
        EXPECT_EQ(DUI_Helper::image_path_combine_str(test.file, test.hole, test.tiled, test.dest, test.corner), test.description);

    struct SHexCase
    {
        uint32_t word;
        RECT rect;
        SIZE size;
    };
    const SHexCase words[] = {
        {0x08080808u, {8, 8, 8, 8}, {0x0808, 0x0808}},
        {0x0A141E28u, {10, 20, 30, 40}, {0x0A14, 0x1E28}},
        {0x000A000Au, {0, 10, 0, 10}, {10, 10}},
        {0u, {0, 0, 0, 0}, {0, 0}},
        {0xFFFFFFFFu, {255, 255, 255, 255}, {65535, 65535}},
    };
    for (const SHexCase& test : words)
    {
        const RECT rect = DUI_Helper::rect_from_hex(test.word);
        EXPECT_EQ(rect.left, test.rect.left);
        EXPECT_EQ(rect.top, test.rect.top);
        EXPECT_EQ(rect.right, test.rect.right);
        EXPECT_EQ(rect.bottom, test.rect.bottom);
        EXPECT_EQ(DUI_Helper::size_from_hex(test.word).cx, test.size.cx);
        EXPECT_EQ(DUI_Helper::size_from_hex(test.word).cy, test.size.cy);
    }
    EXPECT_EQ(DUI_Helper::rect_width(RECT{10, 0, 35, 0}), 25);
    EXPECT_EQ(DUI_Helper::rect_height(RECT{0, 4, 0, 9}), 5);

    // K, Lk and Llk are dark enough for white text; C, M, Y and white are told apart; unknown codes grey.
    struct SColourCase
    {
        int code;
        DWORD colour;
    };
    const SColourCase colours[] = {{1, 0xFF202020}, {4, 0xFF00A0E0}, {7, 0xFFE0007A}, {10, 0xFFFFE000}, {13, 0xFF606060},
                                   {25, 0xFF909090}, {49, 0xFFF8F8F8}, {61, 0xFFE8E0C8}, {0, 0xFFA0A0A0}, {81, 0xFFA0A0A0}, {-3, 0xFFA0A0A0}};
    for (const SColourCase& test : colours)
        EXPECT_EQ(DUI_Helper::ColorCode_2_ColorValue(test.code), test.colour) << "code " << test.code;
}

TEST(QuillmoorHelpers, SizesFollowTextAndInsets)
{
    UiTestKit::HostWindow host;
    DuiLib::CLabelUI* label = DUI_Helper::label_create(host.pmp(), L"Speed", true);
    std::unique_ptr<DuiLib::CLabelUI> owner(label);
    EXPECT_TRUE(label->IsMultiLine());
    label->SetTextPadding(RECT{3, 1, 5, 2});
    ASSERT_TRUE(DUI_Helper::Update_FixedSize_by_Text(host.pmp(), label));
    const SIZE text = DUI_Helper::text_size(L"Speed", host.pmp(), label->GetFont(), label->GetTextStyle());
    ASSERT_GT(text.cx, 0);
    EXPECT_EQ(label->GetFixedWidth(), text.cx + 8);
    EXPECT_EQ(label->GetFixedHeight(), text.cy + 3);
    // Two lines are taller than one, and as wide as the longer.
    const SIZE twoLines = DUI_Helper::text_size(L"Speed\nSpeed", host.pmp(), -1, 0);
    EXPECT_EQ(twoLines.cx, DUI_Helper::text_size(L"Speed", host.pmp(), -1, 0).cx);
    EXPECT_GT(twoLines.cy, text.cy);
    EXPECT_FALSE(DUI_Helper::Update_FixedSize_by_Text(host.pmp(), nullptr));

    std::unique_ptr<DuiLib::CLabelUI> single(DUI_Helper::label_create(L"Only one line"));
    EXPECT_FALSE(single->IsMultiLine());

    ASSERT_TRUE(DUI_Helper::set_fixed_size(label, SIZE{0, 0}));
    EXPECT_EQ(label->GetFixedWidth(), 0);
    EXPECT_EQ(label->GetFixedHeight(), 0);
    EXPECT_FALSE(DUI_Helper::set_fixed_size(nullptr, SIZE{1, 1}));

    std::unique_ptr<GroupBoxUI_Custom> box(GroupBoxUI_Custom::create_instance(host.pmp(), L"Tray"));
    const RECT inset = box->GetInset();
    EXPECT_GT(inset.top, inset.bottom); // room for the title
    ASSERT_TRUE(DUI_Helper::adjust_fixed_size(box.get(), SIZE{200, 100}));
    EXPECT_EQ(box->GetFixedWidth(), 200 + inset.left + inset.right);
    EXPECT_EQ(box->GetFixedHeight(), 100 + inset.top + inset.bottom);

    // Buttons fit their text; longer texts give wider buttons, every style alike.
    std::unique_ptr<ButtonUI_Custom> shortButton(ButtonUI_Custom::create_instance(host.pmp(), L"OK"));
    std::unique_ptr<ButtonUI_Custom> longButton(ButtonUI_Custom::create_instance_S3(host.pmp(), L"Delete the selected configuration"));
    std::unique_ptr<ButtonUI_Custom> addButton(ButtonUI_Custom::create_instance_S2(host.pmp(), L"Add"));
    EXPECT_GT(longButton->GetFixedWidth(), shortButton->GetFixedWidth());
    EXPECT_EQ(longButton->style(), ButtonUI_Custom::Style_3);
    EXPECT_EQ(addButton->style(), ButtonUI_Custom::Style_2);
    EXPECT_NE(longButton->GetBkColor(), shortButton->GetBkColor());
    EXPECT_EQ(longButton->GetFixedHeight(), shortButton->GetFixedHeight());

    auto* container = new DuiLib::CVerticalLayoutUI();
    host.add(container);
    ASSERT_TRUE(DUI_Helper::ScrollBar_Enable_Vertical(container, 16));
    ASSERT_NE(container->GetVerticalScrollBar(), nullptr);
    EXPECT_EQ(container->GetVerticalScrollBar()->GetFixedWidth(), 16);
    EXPECT_EQ(container->GetHorizontalScrollBar(), nullptr);
    ASSERT_TRUE(DUI_Helper::ScrollBar_Enable_Horizontal(container, 16));
    EXPECT_NE(container->GetVerticalScrollBar(), nullptr);
    ASSERT_NE(container->GetHorizontalScrollBar(), nullptr);
    EXPECT_FALSE(DUI_Helper::ScrollBar_Enable_Vertical(nullptr, 16));
}

TEST(QuillmoorHelpers, FontsResolveToInstalledFamilies)
{
    const std::wstring fallback = DUI_Helper::fontFamily_resolve(L"No Such Face Anywhere");
    // The first choice when the asked face is missing, else the one that is always there.
    EXPECT_TRUE(fallback == L"WenQuanYi Micro Hei" || fallback == L"DejaVu Sans");
    struct SCase
    {
        const wchar_t* asked;
        std::wstring resolved;
    };
    const SCase cases[] = {
        {L"DejaVu Sans", L"DejaVu Sans"},
        {L"dejavu sans", L"dejavu sans"},
        {L"\u5B8B\u4F53", fallback},
        {L"Microsoft YaHei", fallback},
        {L"", fallback},
    };
    for (const SCase& test : cases)
        EXPECT_EQ(DUI_Helper::fontFamily_resolve(test.asked), test.resolved);

    UiTestKit::HostWindow host;
    DuiLib::CPaintManagerUI& pm = host.pm();
    pm.AddFont(2, L"\u5B8B\u4F53", 14, true, false, false);
    pm.AddFont(3, L"DejaVu Sans", 16, false, false, false);
    DUI_Helper::fontFamily_hook_set(nullptr);
    ASSERT_TRUE(DUI_Helper::update_resource_font(&pm));
    EXPECT_EQ(pm.GetFontInfo(2)->sFontName.str(), fallback);
    EXPECT_EQ(pm.GetFontInfo(2)->iSize, 14);
    EXPECT_TRUE(pm.GetFontInfo(2)->bBold);
    EXPECT_EQ(pm.GetFontInfo(3)->sFontName.str(), L"DejaVu Sans");

    // The main program's choice applies to every font; a choice not installed falls back.
    DUI_Helper::fontFamily_hook_set([] { return std::wstring(L"Not Installed Sans"); });
    ASSERT_TRUE(DUI_Helper::update_resource_font(&pm));
    EXPECT_EQ(pm.GetFontInfo(3)->sFontName.str(), fallback);
    EXPECT_EQ(pm.GetFontInfo(3)->iSize, 16);
    EXPECT_EQ(pm.GetDefaultFontInfo()->sFontName.str(), fallback);
    DUI_Helper::fontFamily_hook_set([] { return std::wstring(L"DejaVu Sans"); });
    ASSERT_TRUE(DUI_Helper::update_resource_font(&pm));
    EXPECT_EQ(pm.GetFontInfo(2)->sFontName.str(), L"DejaVu Sans");
    EXPECT_EQ(pm.GetDefaultFontInfo()->sFontName.str(), L"DejaVu Sans");
    DUI_Helper::fontFamily_hook_set(nullptr);
    EXPECT_FALSE(DUI_Helper::update_resource_font(nullptr));
}

TEST(QuillmoorControls, SpinBoxChangesByTheUserAreReportedAndByCodeNot)
{
    UiTestKit::HostWindow host;
    SpinBoxUI_Custom::SInParam param = SpinBoxUI_Custom::inParam_create();
    param.minimum = -2;
    param.maximum = 3;
    param.step = 2;
    param.decimals = 0;
    SpinBoxUI_Custom* spin = SpinBoxUI_Custom::create_instance(host.pmp(), param);
    host.add(spin);
    std::vector<double> reported;
    spin->connect_RunAction([&](int action, SpinBoxUI_Custom* sender, void*) {
        EXPECT_EQ(action, 1);
        EXPECT_EQ(sender, spin);
        reported.push_back(sender->value());
        return true;
    });
    host.show();
    EXPECT_DOUBLE_EQ(spin->value(), 0);
    ASSERT_TRUE(spin->value(2.6));
    EXPECT_DOUBLE_EQ(spin->value(), 3);
    EXPECT_EQ(spin->edit_get()->GetText().str(), L"3");
    EXPECT_FALSE(spin->value(std::nan("")));
    ASSERT_TRUE(UiTestKit::click(spin->buttonUp_get())); // at the maximum: no change, nothing reported
    ASSERT_TRUE(UiTestKit::click(spin->buttonDown_get()));
    ASSERT_TRUE(UiTestKit::click(spin->buttonDown_get()));
    ASSERT_TRUE(UiTestKit::click(spin->buttonDown_get())); // -3 is kept at -2
    ASSERT_TRUE(UiTestKit::typeAndLeave(spin->edit_get(), L"1"));
    ASSERT_TRUE(UiTestKit::typeAndLeave(spin->edit_get(), L"no number")); // the shown value comes back
    EXPECT_EQ(spin->edit_get()->GetText().str(), L"1");
    EXPECT_EQ(reported, (std::vector<double>{1, -1, -2, 1}));

    ASSERT_TRUE(spin->custom_enable(false));
    EXPECT_FALSE(spin->buttonUp_get()->IsEnabled());
    EXPECT_FALSE(spin->edit_get()->IsEnabled());

    // A range that is no range falls back to the default one.
    std::unique_ptr<SpinBoxUI_Custom> odd(SpinBoxUI_Custom::create_instance(host.pmp(), SpinBoxUI_Custom::SInParam{5, 1, 1, 0}));
    EXPECT_DOUBLE_EQ(odd->inParam().minimum, 0);
    EXPECT_DOUBLE_EQ(odd->inParam().maximum, 100);
}

TEST(QuillmoorControls, SliderMapsTheShownRangeOntoTheValueRange)
{
    SliderBar_Custom::SInParam param = SliderBar_Custom::inParam_create();
    param.shownMinimum = -100;
    param.shownMaximum = 100;
    param.step = 1;
    param.decimals = 0;
    param.valueMinimum = -1.0;
    param.valueMaximum = 1.0;
    std::unique_ptr<SliderBar_Custom> slider(SliderBar_Custom::create_instance(nullptr, param));
    struct SCase
    {
        double set;
        double actual;
        double shown;
        const wchar_t* text;
    };
    const SCase cases[] = {{0.0, 0.0, 0, L"0"},      {0.5, 0.5, 50, L"50"},    {-1.0, -1.0, -100, L"-100"},
                           {0.004, 0.0, 0, L"0"},    {0.006, 0.01, 1, L"1"},   {7.0, 1.0, 100, L"100"}};
    for (const SCase& test : cases)
    {
        ASSERT_TRUE(slider->actual_value(test.set));
        EXPECT_NEAR(slider->actual_value(), test.actual, 1e-9) << "set " << test.set;
        EXPECT_NEAR(slider->shown_value(), test.shown, 1e-9);
        EXPECT_EQ(slider->valueLabel_get()->GetText().str(), test.text);
    }
    EXPECT_FALSE(slider->actual_value(std::nan("")));

    // Gamma: shown 0 to 10 by 0.1 with one decimal, the value the same range.
    SliderBar_Custom::SInParam gamma = SliderBar_Custom::inParam_create();
    gamma.shownMaximum = 10;
    gamma.step = 0.1;
    gamma.decimals = 1;
    gamma.valueMaximum = 10;
    gamma.showRange = true;
    std::unique_ptr<SliderBar_Custom> gammaSlider(SliderBar_Custom::create_instance(nullptr, gamma));
    ASSERT_TRUE(gammaSlider->actual_value(1.0));
    EXPECT_NEAR(gammaSlider->actual_value(), 1.0, 1e-9);
    EXPECT_EQ(gammaSlider->valueLabel_get()->GetText().str(), L"1.0");
    EXPECT_EQ(gammaSlider->slider_get()->GetMaxValue(), 100);
    ASSERT_TRUE(gammaSlider->custom_enable(false));
    EXPECT_FALSE(gammaSlider->slider_get()->IsEnabled());
}

TEST(QuillmoorControls, SliderMovedByTheUserReportsAction1)
{
    UiTestKit::HostWindow host;
    SliderBar_Custom* slider = SliderBar_Custom::create_instance(host.pmp(), SliderBar_Custom::inParam_create());
    host.add(slider);
    int reported = 0;
    slider->connect_RunAction([&](int action, SliderBar_Custom*, void*) {
        reported += action == 1 ? 1 : 100;
        return true;
    });
    host.show();
    ASSERT_TRUE(slider->actual_value(10));
    UiTestKit::pump();
    EXPECT_EQ(reported, 0);
    const RECT track = slider->slider_get()->GetPos();
    ASSERT_TRUE(UiTestKit::clickAt(slider->slider_get(), POINT{(track.right - track.left) * 3 / 4, (track.bottom - track.top) / 2}));
    EXPECT_EQ(reported, 1);
    EXPECT_GT(slider->actual_value(), 50);
    EXPECT_EQ(slider->valueLabel_get()->GetText().str(),
              std::to_wstring(static_cast<int>(slider->shown_value())));
}

TEST(QuillmoorControls, ProgressKeepsItsValueInPercent)
{
    ProgressUI_Custom::SInParam param = ProgressUI_Custom::inParam_create();
    param.color = 0xFF00FF00;
    param.style = 2;
    std::unique_ptr<ProgressUI_Custom> bar(ProgressUI_Custom::create_instance(nullptr, param));
    EXPECT_EQ(bar->GetForeColor(), 0xFF00FF00u);
    struct SCase
    {
        float value;
        int decimals;
        float kept;
        const wchar_t* text;
    };
    const SCase cases[] = {{42.126f, 2, 42.126f, L"42.13%"}, {42.126f, 0, 42.126f, L"42%"}, {-5.0f, 2, 0.0f, L"0.00%"}, {250.0f, 1, 100.0f, L"100.0%"}};
    for (const SCase& test : cases)
    {
        ASSERT_TRUE(bar->SetValue(test.value, test.decimals));
        EXPECT_FLOAT_EQ(bar->value(), test.kept);
        EXPECT_EQ(bar->GetText().str(), test.text);
    }
    EXPECT_EQ(bar->GetValue(), 1000);
    EXPECT_FALSE(bar->SetValue(std::nanf(""), 2));
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);

    // The plain style shows no text.
    std::unique_ptr<ProgressUI_Custom> plain(ProgressUI_Custom::create_instance(nullptr, ProgressUI_Custom::inParam_create()));
    ASSERT_TRUE(plain->SetValue(50, 2));
    EXPECT_EQ(plain->GetText().str(), L"");
    EXPECT_EQ(plain->GetValue(), 500);
}

TEST(QuillmoorControls, CallsFromAnotherThreadChangeNothing)
{
    UiTestKit::HostWindow host;
    ProgressUI_Custom* bar = ProgressUI_Custom::create_instance(host.pmp(), ProgressUI_Custom::inParam_create());
    SpinBoxUI_Custom* spin = SpinBoxUI_Custom::create_instance(host.pmp(), SpinBoxUI_Custom::inParam_create());
    ComboUI_Custom* combo = ComboUI_Custom::create_instance(host.pmp(), std::vector<std::wstring>{L"a", L"b"});
    EditUI_Custom* edit = EditUI_Custom::create_instance(host.pmp());
    for (DuiLib::CControlUI* control : {static_cast<DuiLib::CControlUI*>(bar), static_cast<DuiLib::CControlUI*>(spin),
                                        static_cast<DuiLib::CControlUI*>(combo), static_cast<DuiLib::CControlUI*>(edit)})
        host.add(control);
    host.show();
    ASSERT_TRUE(EditUI_Custom::str_2_EditUI(L"kept", edit));
    std::vector<std::string> refused;
    std::mutex refusedMutex;
    DuiLib::TestHooks::ThreadViolation_Handler_Set([&](const char* call) {
        const std::lock_guard<std::mutex> lock(refusedMutex);
        refused.emplace_back(call);
    });
    std::thread other([&] {
        EXPECT_FALSE(bar->SetValue(60, 0));
        EXPECT_FALSE(spin->value(7));
        EXPECT_FALSE(spin->custom_enable(false));
        EXPECT_FALSE(ComboUI_Custom::reload(combo, {L"c"}));
        EXPECT_FALSE(DUI_Helper::str_2_comboBox_itemText(L"b", combo));
        EXPECT_FALSE(EditUI_Custom::int32_2_EditUI(3, edit));
    });
    other.join();
    UiTestKit::pump();
    DuiLib::TestHooks::ThreadViolation_Handler_Set([](const char* call) { ADD_FAILURE() << "UI layer call off the UI thread: " << call; });
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
    EXPECT_DOUBLE_EQ(spin->value(), 0);
    EXPECT_TRUE(spin->buttonUp_get()->IsEnabled());
    EXPECT_EQ(combo->GetCount(), 2);
    EXPECT_EQ(combo->GetCurSel(), -1);
    EXPECT_EQ(edit->GetText().str(), L"kept");
    const std::lock_guard<std::mutex> lock(refusedMutex);
    // Each refused call was reported to the layer's watch as well.
    EXPECT_EQ(refused.size(), 6u);
}

// Every text of the custom controls against the ground it is drawn on, in both UI styles: a field's
// own fill, a button's fills, the page's grounds (the skin's surface and raised panels) under a check
// box or a group title; at least 4.5:1. In style 2 the fields are dark, not the light look's white.
TEST(QuillmoorLook, EveryTextReadsOnItsGroundInBothStyles)
{
    UiTestKit::HostWindow host;
    for (const int style : {1, 2})
    {
        UiTestKit::skinStyle_use(style);
        const SUIPalette& palette = UIPalette_of(style);
        const auto check = [&](const char* what, DWORD text, DWORD ground) {
            const double ratio = UIColor_Contrast(text, ground);
            EXPECT_GE(ratio, 4.5) << "style " << style << ": " << what << std::hex << " 0x" << text << " on 0x" << ground;
        };
        std::unique_ptr<CheckBoxUI_Custom> check_box(CheckBoxUI_Custom::create_instance(host.pmp(), L"Y origin in use"));
        std::unique_ptr<GroupBoxUI_Custom> group(GroupBoxUI_Custom::create_instance(host.pmp(), L"Tray"));
        for (const DWORD ground : {palette.surface, palette.raised})
        {
            check("check box text", check_box->GetTextColor(), ground);
            check("group title", group->GetTextColor(), ground);
        }
        std::unique_ptr<EditUI_Custom> edit(EditUI_Custom::create_instance(host.pmp()));
        check("edit text", edit->GetTextColor(), edit->GetBkColor());
        std::unique_ptr<SpinBoxUI_Custom> spin(SpinBoxUI_Custom::create_instance(host.pmp(), SpinBoxUI_Custom::inParam_create()));
        check("spin box text", spin->edit_get()->GetTextColor(), spin->edit_get()->GetBkColor());
        std::unique_ptr<ComboUI_Custom> combo(ComboUI_Custom::create_instance(host.pmp(), std::vector<std::wstring>{L"Normal speed"}));
        check("combo text", combo->GetTextColor(), combo->GetBkColor());
        std::unique_ptr<ProgressUI_Custom> bar(ProgressUI_Custom::create_instance(nullptr, ProgressUI_Custom::inParam_create()));
        check("progress text", bar->GetTextColor(), bar->GetBkColor());
        for (ButtonUI_Custom* button : {ButtonUI_Custom::create_instance(host.pmp(), L"OK"), ButtonUI_Custom::create_instance_S2(host.pmp(), L"Add"),
                                        ButtonUI_Custom::create_instance_S3(host.pmp(), L"Delete")})
        {
            std::unique_ptr<ButtonUI_Custom> owned(button);
            check("button text", button->GetTextColor(), button->GetBkColor());
            check("button text, pointed", button->GetTextColor(), button->GetHotBkColor());
        }
    }
    UiTestKit::skinStyle_use(1);
}
