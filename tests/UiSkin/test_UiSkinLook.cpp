// The look records against the skin: every text colour of the default look of each UI style read
// against the ground it is drawn on (the skin's own pixels, or the ground colour the record gives),
// at least 4.5:1; and the default look per style as a fresh settings store gives it, while a look
// the file gives still reads as it did.
#include <gtest/gtest.h>

#include <QtCore/QFileInfo>
#include <QtGui/QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#include "Fendrake.h"
#include "Serialize_UIConfig.h"
#include "SettingsTestSupport.h"
#include "UIStylePalette.h"

namespace
{
// The colour in the middle of a skin image: the fill that text over it lies on.
uint32_t LookGround_of(int style, const char* path)
{
    // The folder is found from the running executable, not from the working directory, so the test
    // can be started from anywhere. /proc/self/exe is a link the Linux kernel keeps to that
    // executable.
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    const QImage image(QFileInfo(exe).absolutePath() + QStringLiteral("/SkinRes/UIStyle_%1/").arg(style) + QString::fromLatin1(path));
    EXPECT_FALSE(image.isNull()) << path;
    // The failure is already recorded above. Returning 0 keeps the caller's loop going, so one
    // unreadable image doesn't hide the results of the remaining pairs.
    if (image.isNull())
        return 0;
    // Integer halves give the sampled point: a 64x64 image is read at (32, 32). The frame and
    // rounded corners near the edges thus stay out of the measurement, but the middle has to be
    // plain fill for the sample to stand for the ground.
    const QRgb pixel = image.pixel(image.width() / 2, image.height() / 2);
    // A contrast ratio needs one definite ground colour. With a translucent pixel the visible
    // colour would depend on whatever lies beneath, and the ratio computed from this pixel alone
    // would mean nothing.
    EXPECT_EQ(qAlpha(pixel), 255) << path << ": text would lie on what is under the image";
    return pixel;
}

using LookColour = uint32_t (*)(const SUIData&);

// Each text colour of the look and the grounds the pages draw it on: skin images by path, or
// another colour of the look.
struct SLookPair
{
    const char* text;
    // A function instead of a stored colour, so that the same table serves the look of either
    // style. The lambdas in the table capture nothing, which is what lets them convert to this
    // plain pointer.
    LookColour textOf;
    // May be empty when the text is drawn only on a colour of the look. A pair with images and a
    // ground colour is checked against both.
    std::vector<const char*> images;
    // Must be set whenever groundOf is, because the contrast test then turns it into a
    // std::string, which a null pointer doesn't allow.
    const char* groundName = nullptr;
    LookColour groundOf = nullptr;
};

// Built on the first call and shared afterwards. The pairs hold their own copies of the path
// lists, and the names are string literals, so the returned reference and its pointers stay valid
// for the rest of the run.
const std::vector<SLookPair>& LookPairs()
{
    // Common text is measured on each of these 21 images. Spelling matters, case included (bk.png
    // beside Bk.png), since the paths are opened as written on a file system that may tell case
    // apart.
    static const std::vector<const char*> pageGrounds = {
        "MainWnd/bk.png", "MainWnd/bk_captionBar_toolBar.png", "Common/NormalBk.png", "Common/PopDlg/bk.png", "Common/TabPage_Whole_Bk.png",
        "CaptionBar/bk.png", "HotParamBar/bk.png", "BottomStatus/bk.png", "TaskView/bk.png", "TaskManager/bk.png", "File_TaskView/Bk.png",
        "File_TaskView/File_TaskInfo/Bk.png", "PrintTaskItem/bk.png", "Setting/bk.png", "Advanced/bk.png", "Calibration/bk.png",
        "Common/Option/bk_normal.png", "Common/Option/Bk_Hover.png", "Common/Option/bk_selected.png", "Common/Option/bk_normal_R.png",
        "Common/Option/bk_selected_R.png"};
    static const std::vector<const char*> navigation = {"GuideBar/bk.png", "Setting/leftNavigate_bk.png", "Advanced/leftNavigate_bk.png",
                                                         "Calibration/leftNavigate_bk.png"};
    // Kept apart from the normal navigation grounds because the selected text colour is drawn on
    // the highlighted entry, not on the bar itself.
    static const std::vector<const char*> navigationSelected = {"GuideBar/OptionUI_bk_image_selected.png", "Setting/OptionUI_bk_image_selected.png",
                                                                 "Advanced/OptionUI_bk_image_selected.png", "Calibration/OptionUI_bk_image_selected.png"};
    static const std::vector<SLookPair> pairs = {
        {"common.color_text", [](const SUIData& d) { return d.common.color_text; }, pageGrounds},
        {"common.color_text", [](const SUIData& d) { return d.common.color_text; }, {}, "common.color_bk", [](const SUIData& d) { return d.common.color_bk; }},
        {"common.color_text", [](const SUIData& d) { return d.common.color_text; }, {}, "common_List.color_bk_item", [](const SUIData& d) { return d.common_List.color_bk_item; }},
        {"common_Menu.item_color_text_normal", [](const SUIData& d) { return d.common_Menu.item_color_text_normal; }, {"Common/PopDlg/bk.png"}, "common.color_bk", [](const SUIData& d) { return d.common.color_bk; }},
        {"common_Menu.item_color_text_hot", [](const SUIData& d) { return d.common_Menu.item_color_text_hot; }, {"Common/PopDlg/bk.png"}, "common.color_bk", [](const SUIData& d) { return d.common.color_bk; }},
        {"common_Edit.color_text", [](const SUIData& d) { return d.common_Edit.color_text; }, {}, "common_Edit.color_bk", [](const SUIData& d) { return d.common_Edit.color_bk; }},
        {"common_Combo.color_text", [](const SUIData& d) { return d.common_Combo.color_text; }, {}, "common_Combo.color_bk", [](const SUIData& d) { return d.common_Combo.color_bk; }},
        {"common_Button.color_text_normal", [](const SUIData& d) { return d.common_Button.color_text_normal; }, {"Common/Option/bk_normal.png"}, "common_Button.color_bk_normal", [](const SUIData& d) { return d.common_Button.color_bk_normal; }},
        {"common_Button.color_text_hot", [](const SUIData& d) { return d.common_Button.color_text_hot; }, {"Common/Option/Bk_Hover.png"}, "common_Button.color_bk_hot", [](const SUIData& d) { return d.common_Button.color_bk_hot; }},
        {"guideBar.color_text_normal", [](const SUIData& d) { return d.guideBar.color_text_normal; }, navigation},
        {"guideBar.color_text_hot", [](const SUIData& d) { return d.guideBar.color_text_hot; }, navigation},
        {"guideBar.color_text_selected", [](const SUIData& d) { return d.guideBar.color_text_selected; }, navigationSelected},
        {"toolBar.color_text_normal", [](const SUIData& d) { return d.toolBar.color_text_normal; }, {"ToolBar/bk.png", "MainWnd/bk_captionBar_toolBar.png"}},
        {"toolBar.color_text_disabled", [](const SUIData& d) { return d.toolBar.color_text_disabled; }, {"ToolBar/bk.png", "MainWnd/bk_captionBar_toolBar.png"}},
        {"toolBar.color_text_hot", [](const SUIData& d) { return d.toolBar.color_text_hot; }, {"ToolBar/bk.png", "MainWnd/bk_captionBar_toolBar.png"}},
        {"toolBar.color_text_pushed", [](const SUIData& d) { return d.toolBar.color_text_pushed; }, {"ToolBar/bk.png", "MainWnd/bk_captionBar_toolBar.png"}},
        {"fileTree.color_text", [](const SUIData& d) { return d.fileTree.color_text; }, {"FileTree/bk.png"}},
        {"printJobInfo.color_text", [](const SUIData& d) { return d.printJobInfo.color_text; }, {"PrintJobInfo/bk.png"}},
        {"printJobInfo.color_text_title", [](const SUIData& d) { return d.printJobInfo.color_text_title; }, {"PrintJobInfo/bk.png"}},
    };
    return pairs;
}

// Goes through the records' own field visitors, so a colour field that a visitor reports is
// checked without being named here. Failures don't stop the walk, so one run reports all unset
// colours it meets.
void Look_ExpectEveryColourSet(const SUIData& d)
{
    // decay_t strips the const reference from the argument's type, leaving the record type whose
    // static Fields_Visit and Tag are used below.
    const auto visit = [](const auto& record) {
        using R = std::decay_t<decltype(record)>;
        R::Fields_Visit(record, [&](const char* name, const auto& field) {
            if (std::string(name).find("color") != std::string::npos)
            {
                // Zero means unset here. Black still passes as long as it carries alpha:
                // 0xFF000000 is not 0.
                EXPECT_NE(field, 0u) << R::Tag << "." << name << " has no colour";
            }
        });
    };
    // Records are listed by hand, so a new record of the look is covered only once it gets a line
    // here.
    visit(d.common_List);
    visit(d.common_Menu);
    visit(d.common_Dlg);
    visit(d.viewElement);
    visit(d.printTaskItem);
    visit(d.guideBar);
    visit(d.toolBar);
    visit(d.fileTree);
}

// Gives the store tests a fresh settings folder. The contrast test has a suite name of its own
// because it uses TEST, and GoogleTest doesn't let TEST and TEST_F share a suite.
class UiSkinLook : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Shut down before the folder is reset, so that nothing still initialised from an earlier
        // test is in use while its files are replaced. A test that needs a file writes it before
        // its first call to UIConfig().
        Fendrake::UnInitialize();
        settingstest::SettingsFolder_Reset();
    }
    void TearDown() override { Fendrake::UnInitialize(); }
    static void Style_Store(const std::string& style, const std::string& entries = "")
    {
        // Both arguments go into the XML unescaped, so entries must be well-formed elements. Left
        // empty, the file names a style but gives no look for it, which is the case the dark look
        // test needs.
        settingstest::File_Write(settingstest::SettingsFolder() / "UIConfig.xml",
                                 settingstest::SettingsXml("<CommonData><UIStyle>" + style + "</UIStyle></CommonData><UIStyle_vs_Data_Array>" + entries +
                                                           "</UIStyle_vs_Data_Array>"));
    }
};
} // namespace

// The table is printed whole (style, text, ground, ratio); a pair below 4.5:1 fails.
TEST(UiSkinContrast, EveryTextColourOfBothStylesReadsOnItsGroundAtFourAndAHalfToOne)
{
    size_t pairs = 0;
    for (const EUIStyle style : {EUIStyle::UIStyle_1, EUIStyle::UIStyle_2})
    {
        // The enum value doubles as the folder number: UIStyle_1 has to be 1 for LookGround_of to
        // open SkinRes/UIStyle_1.
        const int number = static_cast<int>(style);
        const SUIData look = Serialize_UIConfig::SUIData_Default(style);
        const auto check = [&](const char* textName, uint32_t text, const std::string& groundName, uint32_t ground) {
            const double ratio = UIColor_Contrast(text, ground);
            // Printed before the check, so failing pairs appear in the table too. The ratio is
            // rounded for print only: 4.496 shows as 4.50 and still fails below.
            std::printf("style %d  %-36s on %-44s %5.2f:1\n", number, textName, groundName.c_str(), ratio);
            EXPECT_GE(ratio, 4.5) << "style " << number << ": " << textName << " on " << groundName;
            ++pairs;
        };
        for (const SLookPair& pair : LookPairs())
        {
            for (const char* image : pair.images)
                check(pair.text, pair.textOf(look), image, LookGround_of(number, image));
            if (pair.groundOf)
                check(pair.text, pair.textOf(look), pair.groundName, pair.groundOf(look));
        }
    }
    // Guards against a table that shrinks unnoticed. It now yields 56 checks per style, 112 in
    // all, so running a single style would also fall short of 80.
    EXPECT_GT(pairs, 80u);
}

TEST_F(UiSkinLook, AFreshStoreGivesStyleOneTheLightLookWithEveryColourSet)
{
    const SUIData& look = Fendrake::UIConfig().SUIData_get();
    // Nothing was written after the folder reset, so the style and the look both have to come from
    // defaults.
    EXPECT_EQ(Fendrake::UIConfig().CommonData().UIStyle, EUIStyle::UIStyle_1);
    EXPECT_EQ(look, Serialize_UIConfig::SUIData_Default(EUIStyle::UIStyle_1));
    EXPECT_EQ(look.common.color_text, UIPalette_Light.text);
    EXPECT_EQ(look.common.color_bk, UIPalette_Light.surface);
    EXPECT_EQ(look.common_Dlg.color_border, UIPalette_Light.border);
    EXPECT_EQ(look.guideBar.color_text_hot, UIPalette_Light.accent);
    Look_ExpectEveryColourSet(look);
    // Geometry keeps what a default look has; only colours come from the palette.
    EXPECT_EQ(look.mainFrameWnd, SUIData().mainFrameWnd);
    EXPECT_EQ(look.guideBar.border_round_hex, 0u);
}

TEST_F(UiSkinLook, AStoreOfStyleTwoWithoutItsLookGivesTheDarkLook)
{
    Style_Store("UIStyle_2");
    const SUIData& look = Fendrake::UIConfig().SUIData_get();
    EXPECT_EQ(Fendrake::UIConfig().CommonData().UIStyle, EUIStyle::UIStyle_2);
    EXPECT_EQ(look, Serialize_UIConfig::SUIData_Default(EUIStyle::UIStyle_2));
    // The comparison above would also hold if both styles had the same default look; this one
    // rules that out.
    EXPECT_NE(look, Serialize_UIConfig::SUIData_Default(EUIStyle::UIStyle_1));
    EXPECT_EQ(look.common.color_text, UIPalette_Dark.text);
    EXPECT_EQ(look.common_Edit.color_bk, UIPalette_Dark.raised);
    Look_ExpectEveryColourSet(look);
}

TEST_F(UiSkinLook, ALookTheFileGivesReadsAsBefore)
{
    // The entry gives one colour; what it leaves out keeps a default look's value, as it always did.
    Style_Store("UIStyle_2", "<UIStyle_vs_Data UIStyle=\"UIStyle_2\"><SUIData><SUIData_GuideBar><color_text_normal>0x00000011</color_text_normal>"
                             "</SUIData_GuideBar></SUIData></UIStyle_vs_Data>");
    // The file now has an entry for style two, so the look is expected from that entry and not
    // from the dark palette.
    const SUIData& look = Fendrake::UIConfig().SUIData_get();
    EXPECT_EQ(look.guideBar.color_text_normal, 0x11u);
    // Zero shows which default fills the gaps: the plain SUIData one. The style's own default has
    // a colour in this field, as the dark look test checks through Look_ExpectEveryColourSet.
    EXPECT_EQ(look.fileTree.color_text, 0u);
    EXPECT_EQ(look.common, SUIData().common);
}
