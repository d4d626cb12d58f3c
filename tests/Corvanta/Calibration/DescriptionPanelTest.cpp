// The description panel: one box per enabled entry in list order, the operator's language, the
// picture at its natural size; and the container that puts a page beside it.
#include <gtest/gtest.h>

#include "CaliPageFrame.h"
#include "CaliPageTestHost.h"
#include "Cali_Horizon_Unidir_Control.h"
#include "CSerialize_NoneImportProperty.h"
#include "DescriptionControl_Cali_Common.h"
#include "DescriptionControl_Cali_Multiple.h"
#include "ECaliHorizonSubType.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "Kelmarsh.h"
#include "SDescription_Cali.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using calipagetest::CaliPage;

namespace
{
// Builds one entry with English and Simplified Chinese strings only; every other language is left
// without a string. The Chinese strings carry a fixed prefix, so a test can tell which language
// was shown: title "T" reads "T" in English and prefix plus " T" in Chinese. Without an image
// argument the path is empty.
SDescription_Cali_Common descriptionPanel_Entry(const std::wstring& title, const std::wstring& text, bool enabled,
                                                const std::wstring& image = L"")
{
    SDescription_Cali_Common entry;
    StringResourceNode titles;
    titles.String_Set(ELanguageType::English, title);
    titles.String_Set(ELanguageType::Chinese_Simplified, L"\u6807\u9898 " + title);
    StringResourceNode texts;
    texts.String_Set(ELanguageType::English, text);
    texts.String_Set(ELanguageType::Chinese_Simplified, L"\u8bf4\u660e " + text);
    entry.groupBox_str(titles);
    entry.label_str(texts);
    entry.image_path(image);
    entry.enable(enabled);
    return entry;
}

class DescriptionPanel : public CaliPage
{
protected:
    void TearDown() override
    {
        // The language is set through a shared accessor and outlives the test that changed it, so
        // English is put back here; otherwise the next test would read its titles in the wrong
        // language.
        Kelmarsh::NoneImportProperty().LanguageType_Set(ELanguageType::English);
        CaliPage::TearDown();
    }
    // Two enabled boxes among three entries.
    static std::vector<SDescription_Cali_Common> TwoOfThree()
    {
        // The disabled entry stands between the two enabled ones, so the tests can tell skipping
        // an entry from cutting the list short. Only the first entry has a picture.
        return {descriptionPanel_Entry(L"Step 1", L"Print the pattern.\nRead each unit's step.", true, L"Common/NormalBk.png"),
                descriptionPanel_Entry(L"Hidden", L"never shown", false),
                descriptionPanel_Entry(L"Step 2", L"Type the steps and apply.", true)};
    }
};
} // namespace

TEST_F(DescriptionPanel, EnabledEntriesStackInListOrder)
{
    UiTestKit::HostWindow host;
    // A list whose single entry is disabled must act like an empty list: no box, and a fixed size
    // of 0 by 0.
    auto* none = new DescriptionControl_Cali_Multiple(host.pmp(), {descriptionPanel_Entry(L"A", L"a", false)});
    auto* two = new DescriptionControl_Cali_Multiple(host.pmp(), TwoOfThree());
    host.add(none);
    host.add(two);
    host.show();
    EXPECT_TRUE(none->boxes().empty());
    EXPECT_EQ(none->GetFixedWidth(), 0);
    EXPECT_EQ(none->GetFixedHeight(), 0);
    EXPECT_TRUE(UiTestKit::findAll<GroupBoxUI_Custom>(none).empty());

    const auto boxes = UiTestKit::findAll<GroupBoxUI_Custom>(two);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0]->GetText().str(), L"Step 1");
    EXPECT_EQ(boxes[1]->GetText().str(), L"Step 2");
    // Positions are whole numbers, so this allows boxes that touch but not ones that overlap:
    // bottom 120 passes with top 120, while bottom 121 fails.
    EXPECT_LT(boxes[0]->GetPos().bottom, boxes[1]->GetPos().top + 1);
    EXPECT_GT(two->GetFixedHeight(), 0);
    UiTestKit::expectGeometryValid(two);
}

TEST_F(DescriptionPanel, LanguagesTextOnlyEntriesAndPictures)
{
    // Each row builds a panel of its own. Japanese has no string in the entry and must give empty
    // texts, not the English ones. The words given to from_text must show under Turkish, although
    // no language was named for them, and leave the title empty.
    const struct
    {
        const char* name;
        ELanguageType language;
        SDescription_Cali_Common entry;
        std::wstring title, text;
        bool picture; // the label at the image's size (64 x 64)
    } cases[] = {
        {"English", ELanguageType::English, descriptionPanel_Entry(L"T", L"text", true, L"Common/NormalBk.png"), L"T", L"text", true},
        {"Chinese", ELanguageType::Chinese_Simplified, descriptionPanel_Entry(L"T", L"text", true), L"\u6807\u9898 T",
         L"\u8bf4\u660e text", false},
        {"no entry for the language", ELanguageType::Japanese, descriptionPanel_Entry(L"T", L"text", true), L"", L"", false},
        {"text only", ELanguageType::Turkish, SDescription_Cali_Common::from_text("plain words"), L"", L"plain words", false},
        {"picture that does not load", ELanguageType::English,
         descriptionPanel_Entry(L"T", L"text", true, L"Calibration/no_such_picture.png"), L"T", L"text", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Set before the panel is built, so that its texts are taken in this language from the
        // start.
        Kelmarsh::NoneImportProperty().LanguageType_Set(c.language);
        UiTestKit::HostWindow host;
        auto* panel = new DescriptionControl_Cali_Multiple(host.pmp(), {c.entry});
        host.add(panel);
        host.show();
        const auto boxes = UiTestKit::findAll<GroupBoxUI_Custom>(panel);
        // One box is there even when title and text are both empty, as in the Japanese case. The
        // assertion ends the test on a failure, because boxes[0] is used next.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0]->GetText().str(), c.title);
        const auto labels = UiTestKit::findAll<DuiLib::CLabelUI>(boxes[0]);
        // The text label comes first and the picture label second. The second one exists without a
        // picture too, so its index stays valid.
        ASSERT_EQ(labels.size(), 2u);
        EXPECT_EQ(labels[0]->GetText().str(), c.text);
        // An entry without an image path and one whose file does not load end the same way: the
        // picture label takes up no room, 0 by 0.
        EXPECT_EQ(labels[1]->GetFixedWidth(), c.picture ? 64 : 0);
        EXPECT_EQ(labels[1]->GetFixedHeight(), c.picture ? 64 : 0);
    }
}

// The container helper: the page alone with no description, page and panel side by side with two.
TEST_F(DescriptionPanel, ContainerPutsThePageBesideItsPanel)
{
    const UiTestKit::WordsShown words;
    for (const bool withPanel : {false, true})
    {
        SCOPED_TRACE(withPanel ? "two entries" : "empty list");
        UiTestKit::HostWindow host(1400, 800);
        auto* container = new DuiLib::CContainerUI();
        auto* page = new Cali_Horizon_Unidir_Control(host.pmp());
        page->Initialize(ECaliHorizonSubType::Unidir_Unit_Left2Right);
        std::vector<SDescription_Cali_Common> list;
        if (withPanel)
            list = {descriptionPanel_Entry(L"Step 1", L"Print the pattern.", true),
                    descriptionPanel_Entry(L"Step 2", L"Apply the steps.", true)};
        // The returned pointer is null for an empty list; the checks below use it to tell the two
        // layouts apart.
        DescriptionControl_Cali_Multiple* panel = CaliPageFrame::Container_Build(host.pmp(), container, page, list);
        host.add(container);
        host.show();
        EXPECT_EQ(panel != nullptr, withPanel);
        // The page may bring grids of its own, so only the first one found is checked; this relies
        // on the search meeting the outer grid before those nested in it.
        const auto grids = UiTestKit::findAll<GridLayoutUI>(container);
        ASSERT_FALSE(grids.empty());
        EXPECT_EQ(grids[0]->ColumnCount(), withPanel ? 2 : 1);
        EXPECT_EQ(grids[0]->DataCount(), withPanel ? 2 : 1);
        if (panel)
        {
            EXPECT_EQ(panel->boxes().size(), 2u);
            // The panel may touch the page's right edge but not cover it, and the equal tops rule
            // out a panel placed below the page.
            EXPECT_GE(panel->GetPos().left, page->GetPos().right);
            EXPECT_EQ(panel->GetPos().top, page->GetPos().top);
        }
        UiTestKit::expectGeometryValid(container);
        UiTestKit::shot(container, "CaliContainer", withPanel ? "description" : "alone");
    }
}

TEST_F(DescriptionPanel, TreeGeometryAndShot)
{
    EXPECT_UI_TREE_GOLDEN("DescriptionControl_Cali_Multiple_two", [](DuiLib::CPaintManagerUI& pm) {
        return new DescriptionControl_Cali_Multiple(&pm, TwoOfThree());
    });
    // An empty list has a reference tree of its own, so a stray box or spacer in that state shows
    // up as a difference.
    EXPECT_UI_TREE_GOLDEN("DescriptionControl_Cali_Multiple_empty", [](DuiLib::CPaintManagerUI& pm) {
        return new DescriptionControl_Cali_Multiple(&pm, {});
    });
    const UiTestKit::WordsShown words;
    UiTestKit::HostWindow host;
    auto* panel = new DescriptionControl_Cali_Multiple(host.pmp(), TwoOfThree());
    host.add(panel);
    host.show();
    UiTestKit::expectGeometryValid(panel);
    UiTestKit::shot(panel, "DescriptionControl_Cali_Multiple", "two");
}
