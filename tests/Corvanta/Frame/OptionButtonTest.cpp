// The navigation option button: its size, icon box and text padding from the measured text, the
// colours of the current UI style, the selected background painted only while selected, the hot
// image shifted, a look applied again, and its three states as the operator sees them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DUI_Helper.h"
#include "Fendrake.h"
#include "OptionUI_Custom_fore.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace
{
// Full opaque ARGB values. The tests compare whole 32-bit pixels for equality, so each colour has
// to differ from the others in use for a pixel to show which image painted it.
constexpr uint32_t OptionTest_Red = 0xFFE02020;
constexpr uint32_t OptionTest_Magenta = 0xFFE020E0;
constexpr uint32_t OptionTest_Blue = 0xFF2020E0;
constexpr uint32_t OptionTest_Green = 0xFF20C020;
constexpr uint32_t OptionTest_Yellow = 0xFFE0E020;

// The guide-bar colours of two UI styles; style 1 current.
const char* const OptionTest_UIConfig =
    "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<CustomSerializeNode><CommonData><UIStyle>UIStyle_1</UIStyle></CommonData>"
    "<UIStyle_vs_Data_Array>"
    "<UIStyle_vs_Data UIStyle=\"UIStyle_1\"><SUIData><SUIData_GuideBar><color_text_normal>0xFF101112</color_text_normal>"
    "<color_text_hot>0xFF202122</color_text_hot><color_text_selected>0xFF303132</color_text_selected></SUIData_GuideBar></SUIData></UIStyle_vs_Data>"
    "<UIStyle_vs_Data UIStyle=\"UIStyle_2\"><SUIData><SUIData_GuideBar><color_text_normal>0xFF404142</color_text_normal>"
    "<color_text_hot>0xFF505152</color_text_hot><color_text_selected>0xFF606162</color_text_selected></SUIData_GuideBar></SUIData></UIStyle_vs_Data>"
    "</UIStyle_vs_Data_Array></CustomSerializeNode>\n";

class OptionButton : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the reload below reads it.
        std::ofstream(std::filesystem::path(UiTestKit::UiMachine::settingsFolder()) / "UIConfig.xml") << OptionTest_UIConfig;
        // Must come before a test builds an SParam, because a default look takes its text colours
        // from the settings when it is constructed.
        UiTestKit::UiMachine::reloadSettings();
    }

    // A one-colour image file outside the skin, so that a render shows exactly where it is drawn.
    static std::wstring solidImage(const std::string& name, uint32_t argb)
    {
        UiTestKit::RenderedImage image;
        image.width = 16;
        image.height = 16;
        // All 256 pixels are equal, so the image keeps its one colour when stretched to an icon
        // box larger than 16 x 16, and an exact pixel match still finds the whole box.
        image.argb.assign(16 * 16, argb);
        // The file goes in the current directory under the given name, and a second call with the
        // same name replaces it. Images needed together therefore have different names.
        const std::filesystem::path path = std::filesystem::absolute(name + ".png");
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value. After a failed save the path is still returned.
        EXPECT_TRUE(image.savePng(path.string()));
        return path.wstring();
    }

    // A button of the look in a shown window.
    OptionUI_Custom_fore* open(UiTestKit::HostWindow& host, const OptionUI_Custom_fore::SParam& look)
    {
        auto* option = new OptionUI_Custom_fore(host.pmp());
        option->SetGroup(L"OptionTest");
        option->SetAttribute(L"align", L"center");
        // Setting m_param alone changes nothing on the control. Update_Layout turns it into size,
        // padding and colours, so it follows the assignment and comes before the window is shown.
        option->m_param = look;
        EXPECT_TRUE(option->Update_Layout());
        host.add(option);
        host.show();
        return option;
    }

    // The smallest rectangle holding every pixel of that colour (empty when none).
    static RECT colourBox(const UiTestKit::RenderedImage& image, uint32_t argb)
    {
        // Starts inside out, so the first match sets all four edges. Right and bottom are
        // exclusive: a single pixel at (5, 7) gives {5, 7, 6, 8}. A found box therefore has a
        // right edge of at least 1, and callers read right == 0 as colour absent.
        RECT box{image.width, image.height, 0, 0};
        for (int y = 0; y < image.height; ++y)
        {
            for (int x = 0; x < image.width; ++x)
            {
                if (image.pixel(x, y) != argb)
                    continue;
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
        }
        return box.right > box.left ? box : RECT{};
    }

    // Compares edge by edge without stopping, so one run reports every edge that is off, labelled
    // with the case.
    static void expectRect(const RECT& got, const RECT& want, const char* what)
    {
        EXPECT_EQ(got.left, want.left) << what;
        EXPECT_EQ(got.top, want.top) << what;
        EXPECT_EQ(got.right, want.right) << what;
        EXPECT_EQ(got.bottom, want.bottom) << what;
    }

    // With a zero icon box the icon has no margins and fills the full button height from the left
    // edge. The insets leave 4 above and below the text and 24 to its right.
    static OptionUI_Custom_fore::SParam checkStyle(const std::wstring& text)
    {
        OptionUI_Custom_fore::SParam look;
        look.text = text;
        look.normalImage = look.hotImage = L"Common/Option/S1_Fore_Off.png";
        look.selectedImage = L"Common/Option/S1_Fore_On.png";
        look.iconBox = RECT{0, 0, 0, 0};
        look.textInsets = RECT{0, 4, 24, 4};
        return look;
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
};
} // namespace

TEST_F(OptionButton, SizeIconBoxAndTextPaddingFollowTheLookAndTheMeasuredText)
{
    // The figures of a 40 x 20 text, then the button itself with a text measured in its own font.
    struct SCase
    {
        const char* name;
        OptionUI_Custom_fore::SParam look;
        SIZE size;
        RECT icon;
        RECT padding;
    };
    // Default look with a 40 x 20 text: height 16 + 20 + 16 = 52, icon side 52 - 4 - 4 = 44, text
    // from 32 + 44 + 16 = 92. The width counts the full height, not the icon side: 32 + 52 + 16 +
    // 40 + 32 = 172, which leaves the text 8 spare. In the check style both are 28, so 28 + 16 +
    // 40 + 24 = 108 fits exactly.
    const SCase cases[] = {
        {"default", OptionUI_Custom_fore::SParam(), {172, 52}, {32, 4, 76, 48}, {92, 16, 32, 16}},
        {"check style", checkStyle(L""), {108, 28}, {0, 0, 28, 28}, {44, 4, 24, 4}},
    };
    for (const SCase& c : cases)
    {
        const OptionUI_Custom_fore::SLayout layout = OptionUI_Custom_fore::Layout_of(c.look, SIZE{40, 20});
        EXPECT_EQ(layout.size.cx, c.size.cx) << c.name;
        EXPECT_EQ(layout.size.cy, c.size.cy) << c.name;
        expectRect(layout.iconRect, c.icon, c.name);
        expectRect(layout.textPadding, c.padding, c.name);
    }

    UiTestKit::HostWindow host;
    OptionUI_Custom_fore::SParam look;
    look.text = L"Calibration";
    OptionUI_Custom_fore* option = open(host, look);
    auto* check = new OptionUI_Custom_fore(host.pmp());
    check->m_param = checkStyle(L"Calibration");
    check->Update_Layout();
    host.add(check);
    UiTestKit::pump();
    // Measured with the button's own font and text style, so the expected figures below hold
    // whatever font the machine supplies.
    const SIZE text = DUI_Helper::text_size(L"Calibration", host.pmp(), option->GetFont(), option->GetTextStyle());
    // With a zero width the formulas below could agree even if the text had never been measured.
    ASSERT_GT(text.cx, 0);
    EXPECT_EQ(option->TextSize_get().cx, text.cx);
    // Default look: height th + 32, width 32 + height + 16 + tw + 32; the icon a square at 32, 4.
    const int height = text.cy + 32;
    EXPECT_EQ(option->GetFixedHeight(), height);
    EXPECT_EQ(option->GetFixedWidth(), 32 + height + 16 + text.cx + 32);
    EXPECT_EQ(option->GetHeight(), height);
    expectRect(option->IconRect_get(), RECT{32, 4, 32 + height - 8, height - 4}, "default icon");
    expectRect(option->GetTextPadding(), RECT{(height - 8) + 16 + 32, 16, 32, 16}, "default padding");
    EXPECT_EQ(option->GetText().str(), L"Calibration");
    // Check style: height th + 8, width 0 + height + 16 + tw + 24, the icon at the left edge.
    const int checkHeight = text.cy + 8;
    EXPECT_EQ(check->GetFixedHeight(), checkHeight);
    EXPECT_EQ(check->GetFixedWidth(), checkHeight + 16 + text.cx + 24);
    expectRect(check->IconRect_get(), RECT{0, 0, checkHeight, checkHeight}, "check icon");
    EXPECT_EQ(check->GetTextPadding().left, checkHeight + 16);
    UiTestKit::expectGeometryValid(host.root());
}

TEST_F(OptionButton, TheDefaultLookTakesTheTextColoursOfTheStyleCurrentWhenItIsMade)
{
    const OptionUI_Custom_fore::SParam first;
    EXPECT_EQ(first.textColor, 0xFF101112u);
    EXPECT_EQ(first.hotTextColor, 0xFF202122u);
    EXPECT_EQ(first.selectedTextColor, 0xFF303132u);
    EXPECT_EQ(first.normalImage, L"GuideBar/Bk_Normal.png");
    EXPECT_TRUE(first.selectedBkImage.empty());

    SUIConfig_CommonData common = Fendrake::UIConfig().CommonData();
    common.UIStyle = EUIStyle::UIStyle_2;
    // Fatal on failure, since otherwise the look built next would be compared with colours of a
    // style that is not current. That look has to be constructed after this call.
    ASSERT_TRUE(Fendrake::UIConfig().CommonData(common, false));
    const OptionUI_Custom_fore::SParam second;
    EXPECT_EQ(second.textColor, 0xFF404142u);
    EXPECT_EQ(second.hotTextColor, 0xFF505152u);
    EXPECT_EQ(second.selectedTextColor, 0xFF606162u);

    UiTestKit::HostWindow host;
    OptionUI_Custom_fore::SParam look = second;
    look.text = L"Print";
    OptionUI_Custom_fore* option = open(host, look);
    EXPECT_EQ(option->GetTextColor(), 0xFF404142u);
    EXPECT_EQ(option->GetHotTextColor(), 0xFF505152u);
    EXPECT_EQ(option->GetSelectedTextColor(), 0xFF606162u);
}

TEST_F(OptionButton, TheSelectedBackgroundIsPaintedOnlyWhileSelectedAndTheHotImageMovesByFour)
{
    UiTestKit::HostWindow host;
    OptionUI_Custom_fore::SParam look;
    look.text = L"File";
    look.normalImage = solidImage("normal", OptionTest_Red);
    look.hotImage = solidImage("hot", OptionTest_Magenta);
    // Reuses the red image, so selecting the button brings in green as its only new colour.
    look.selectedImage = look.normalImage;
    look.selectedBkImage = solidImage("selectedBk", OptionTest_Green);
    OptionUI_Custom_fore* option = open(host, look);
    // The control's own background image is never drawn.
    option->SetBkImage(DUI_Helper::image_path_combine_str(solidImage("ownBk", OptionTest_Blue), false, false, nullptr, nullptr).c_str());
    // A point right of the text, inside the right text inset.
    const POINT probe{option->GetWidth() - 8, option->GetHeight() / 2};

    // Neither icon nor text reaches the probe, so its colour tells which background, if any, was
    // painted.
    const UiTestKit::RenderedImage normal = UiTestKit::render(option);
    EXPECT_NE(normal.pixel(probe.x, probe.y), OptionTest_Blue);
    EXPECT_NE(normal.pixel(probe.x, probe.y), OptionTest_Green);
    const RECT normalBox = colourBox(normal, OptionTest_Red);
    expectRect(normalBox, option->IconRect_get(), "normal image");

    ASSERT_TRUE(UiTestKit::hover(option));
    const UiTestKit::RenderedImage hot = UiTestKit::render(option);
    DuiLib::CDuiRect shifted = option->IconRect_get();
    // The icon keeps 4 free below it, so the moved image still fits. With a text 20 high, {32, 4,
    // 76, 48} becomes {36, 8, 80, 52} in a button 52 high, and the whole box can be compared.
    shifted.Offset(4, 4);
    expectRect(colourBox(hot, OptionTest_Magenta), shifted, "hot image");
    EXPECT_EQ(colourBox(hot, OptionTest_Red).right, 0) << "the normal image is not drawn while hot";

    // The mouse has to leave first, or the next render would mix the hot state with the selected
    // one.
    ASSERT_TRUE(UiTestKit::leaveWindow(host.hwnd()));
    option->Selected(true, false);
    const UiTestKit::RenderedImage selected = UiTestKit::render(option);
    EXPECT_EQ(selected.pixel(probe.x, probe.y), OptionTest_Green);
    // Left of and above the icon, which starts at 32, 4. Together with the probe it shows the
    // background reaching both ends of the button.
    EXPECT_EQ(selected.pixel(2, 2), OptionTest_Green);

    option->Selected(false, false);
    EXPECT_NE(UiTestKit::render(option).pixel(probe.x, probe.y), OptionTest_Green);
}

TEST_F(OptionButton, UpdateLayoutAgainAppliesTheNewLookAndDropsTheOldBackground)
{
    UiTestKit::HostWindow host;
    OptionUI_Custom_fore::SParam look;
    look.text = L"Rip";
    look.selectedBkImage = solidImage("firstBk", OptionTest_Green);
    OptionUI_Custom_fore* option = open(host, look);
    option->Selected(true, false);
    const POINT probe{option->GetWidth() - 8, option->GetHeight() / 2};
    EXPECT_EQ(UiTestKit::render(option).pixel(probe.x, probe.y), OptionTest_Green);
    // Both changes below widen the button: the longer text, and the right inset going from 32 to
    // 40.
    const int oldWidth = option->GetFixedWidth();

    option->m_param.text = L"Rip and print";
    option->m_param.textInsets.right = 40;
    option->m_param.selectedBkImage = solidImage("secondBk", OptionTest_Yellow);
    option->m_param.textColor = 0xFF123456;
    EXPECT_TRUE(option->Update_Layout());
    // Update_Layout sets the fixed size. The window has to lay out again before GetWidth matches
    // it.
    UiTestKit::pump();
    EXPECT_GT(option->GetFixedWidth(), oldWidth);
    EXPECT_EQ(option->GetWidth(), option->GetFixedWidth());
    EXPECT_EQ(option->GetTextPadding().right, 40);
    EXPECT_EQ(option->GetTextColor(), 0xFF123456u);
    EXPECT_NE(option->SelectedBk_get().str().find(L"secondBk"), std::wstring::npos);
    const UiTestKit::RenderedImage again = UiTestKit::render(option);
    // The x is worked out anew because the button has grown. The old probe would no longer lie in
    // the right inset.
    EXPECT_EQ(again.pixel(option->GetWidth() - 8, probe.y), OptionTest_Yellow);
    EXPECT_EQ(colourBox(again, OptionTest_Green).right, 0) << "the old background is gone";

    // No selected background: nothing is painted behind it any more.
    option->m_param.selectedBkImage.clear();
    // The button is still selected, so the missing yellow comes from the cleared path and not from
    // a change of state.
    option->Update_Layout();
    EXPECT_TRUE(option->SelectedBk_get().str().empty());
    EXPECT_EQ(colourBox(UiTestKit::render(option), OptionTest_Yellow).right, 0);
}

TEST_F(OptionButton, TreeGeometryAndShotOfItsThreeStates)
{
    // One builder serves both the tree comparison and the window below, so the recorded tree and
    // the shots describe the same button. The look is made inside it and so takes the style
    // current at the call.
    const auto guideButton = [](DuiLib::CPaintManagerUI& pm) {
        auto* option = new OptionUI_Custom_fore(&pm);
        option->SetGroup(L"OptionTest");
        option->SetAttribute(L"align", L"center");
        OptionUI_Custom_fore::SParam look;
        look.text = L"Calibration";
        look.normalImage = L"GuideBar/Calibration_Normal.png";
        look.hotImage = L"GuideBar/Calibration_Hot.png";
        look.selectedImage = L"GuideBar/Calibration_Selected.png";
        look.selectedBkImage = L"GuideBar/OptionUI_bk_image_selected.png";
        option->m_param = look;
        option->Update_Layout();
        return option;
    };
    EXPECT_UI_TREE_GOLDEN("OptionUI_Custom_fore", guideButton);

    UiTestKit::HostWindow host;
    host.root()->SetBkColor(0xFF2B2F3A);
    auto* option = static_cast<OptionUI_Custom_fore*>(guideButton(host.pm()));
    host.add(option);
    host.show();
    UiTestKit::expectGeometryValid(host.root());
    UiTestKit::shot(option, "OptionUI_Custom_fore", "normal");
    ASSERT_TRUE(UiTestKit::hover(option));
    UiTestKit::shot(option, "OptionUI_Custom_fore", "hot");
    // Selection goes through a real click here, not through Selected() as in the tests above. A
    // DuiLib option with a group is selected by a click, not toggled.
    ASSERT_TRUE(UiTestKit::click(option));
    EXPECT_TRUE(option->IsSelected());
    // Without this the last shot would be taken with the mouse still over the button.
    ASSERT_TRUE(UiTestKit::leaveWindow(host.hwnd()));
    UiTestKit::shot(option, "OptionUI_Custom_fore", "selected");
}
