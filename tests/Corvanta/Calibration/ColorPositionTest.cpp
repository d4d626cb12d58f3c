// The colour position page: its colour list without discarded colours, the stores as the fields
// change (none for an edit left as shown, none for an intersection wider than the colour), the font
// size, Apply and Print with the same colour twice, small and real corrections of the head-end
// overlap nozzles, the refusal, the double-click switch, a failing colour list, trees and shots.
#include <gtest/gtest.h>

#include <cwchar>
#include <filesystem>

#include "ButtonUI_Custom.h"
#include "CSerialize_CaliInfo_Vertical.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_OptionBasic.h"
#include "Cali_ColorPosition_Control.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EGeneralUnit.h"
#include "EditUI_Custom.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "HeadAlignTestHost.h"
#include "Kelmarsh.h"
#include "MessageBoxUI.h"
#include "PrintElement_Base.h"
#include "SettingsTestSupport.h"
#include "UiMachineQueue.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using namespace headaligntest;

namespace
{
// Most tests here go through Open and share one window, one page and one list of answered boxes.
// The tests that loop over cases build a window and page per case instead, so m_page stays null
// there.
class ColorPosition : public HeadAlignment
{
protected:
    // The page joins the window before show(), so it is already in place at the window's first
    // layout. Change the stored record before calling this: the tests expect the fields to show
    // what was stored by then.
    Cali_ColorPosition_Control* Open()
    {
        m_page = new Cali_ColorPosition_Control(m_window.pmp());
        m_window.add(m_page);
        m_window.show();
        return m_page;
    }
    // Pairs the tag with the text because the tag carries the stored value, while picking goes by
    // position in the list; the two differ as soon as an index is left out.
    static std::vector<std::pair<int, std::wstring>> Items(DuiLib::CComboUI* combo)
    {
        std::vector<std::pair<int, std::wstring>> items;
        for (int i = 0; i < combo->GetCount(); ++i)
            items.emplace_back(static_cast<int>(combo->GetItemTag(i)), combo->GetItemText(i).str());
        return items;
    }
    // The one OK box the page shows: its title and text kept.
    void AnswerBox()
    {
        // Must run before the click that opens the box, since the answer is registered in advance.
        // One call answers one box, so a test expecting two boxes calls it twice.
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [this](UiTestKit::ModalContext& modal) {
            // A window of another class adds nothing to m_boxes, so the comparison with the
            // expected list then fails.
            if (auto* box = dynamic_cast<MessageBoxUI*>(modal.window()))
                m_boxes.emplace_back(box->Param_Get().title, box->Param_Get().text);
            EXPECT_TRUE(modal.clickButton(L"S297"));
        });
    }
    // The head-end overlap nozzles of colour index 2 (C), head 0.
    static int HeadEnd()
    {
        CColorGroupInfo group;
        EXPECT_TRUE(GC_Helper::Pattern_ColorGroupInfo(group));
        int nozzles = -1;
        EXPECT_TRUE(GC_Helper::OverlapNozzles_Head_Get(group, 2, 0, nozzles));
        return nozzles;
    }
    static void HeadEnd_Store(double nozzles)
    {
        CColorGroupInfo group;
        ASSERT_TRUE(GC_Helper::Pattern_ColorGroupInfo(group));
        // With false the count is set, not added to: the "no box" case below starts from 4 again
        // although the case before it ended at 3.
        ASSERT_TRUE(GC_Helper::OverlapNozzles_Head_Update(group, 2, 0, nozzles, false, true));
    }
    UiTestKit::HostWindow m_window{1000, 800};
    Cali_ColorPosition_Control* m_page = nullptr;
    // Title and text of the answered boxes, in the order they appeared.
    std::vector<std::pair<std::wstring, std::wstring>> m_boxes;
};
} // namespace

TEST_F(ColorPosition, FixtureColoursModesAndReadOuts)
{
    Open();
    // Index 1 is left out and the others keep their index in the group, so C sits at position 1
    // with tag 2 and M at position 2 with tag 3.
    const std::vector<std::pair<int, std::wstring>> colours = {{0, L"K"}, {2, L"C"}, {3, L"M"}};
    EXPECT_EQ(Items(m_page->baseColorCombo()), colours);
    EXPECT_EQ(Items(m_page->caliColorCombo()), colours);
    EXPECT_EQ(Items(m_page->scanModeCombo()),
              (std::vector<std::pair<int, std::wstring>>{{1, Enum_2_String::from_EScanMode_X(EScanMode_X(1))},
                                                         {2, Enum_2_String::from_EScanMode_X(EScanMode_X(2))}}));
    EXPECT_EQ(DUI_Helper::comboBox_2_int32(m_page->baseColorCombo(), -1), 0);
    EXPECT_EQ(DUI_Helper::comboBox_2_int32(m_page->caliColorCombo(), -1), 2);
    EXPECT_EQ(DUI_Helper::comboBox_2_int32(m_page->scanModeCombo(), -1), 1);
    EXPECT_EQ(m_page->colorWidthEdit()->GetText().str(), L"2.00");
    EXPECT_EQ(m_page->intersectionWidthEdit()->GetText().str(), L"1.00");
    EXPECT_EQ(m_page->fontSizeEdit()->GetText().str(), L"12");
    EXPECT_EQ(m_page->caliValueEdit()->GetText().str(), L"0.00");
    // C's first unit is unit 2: Y 12 mm, no offset.
    EXPECT_EQ(m_page->unitPositionEdit()->GetText().str(), L"12.0000");
    EXPECT_EQ(m_page->unitYOffsetEdit()->GetText().str(), L"0.0000");
    EXPECT_FALSE(m_page->unitPositionEdit()->IsEnabled());
    EXPECT_FALSE(m_page->unitYOffsetEdit()->IsEnabled());
    // The check box is created only when applyOption_visible is set in the record; otherwise the
    // accessor gives null, so check it before use.
    EXPECT_EQ(m_page->applyOptionBox(), nullptr);

    // Picking the calibration colour stores the record and refreshes both read-outs (M: unit 4).
    ASSERT_TRUE(calipagetest::Pick(m_page->caliColorCombo(), 2));
    // Position 2 was picked, but the tag is what gets stored: 3, because index 1 is not in the
    // list.
    EXPECT_EQ(StoredLineLocation().ColorPositionImage().caliColorIndex, 3);
    EXPECT_EQ(m_page->unitPositionEdit()->GetText().str(), L"14.0000");
    EXPECT_EQ(m_page->unitYOffsetEdit()->GetText().str(), L"0.2500");
}

TEST_F(ColorPosition, UnknownStoredChoicesSelectNothingAndStoreZero)
{
    // Neither mode 3 nor colour 9 is among the items the combos offer.
    ColorPosition_Store([](SColorPositionImage& image) {
        image.scanMode = 3;
        image.baseColorIndex = 9;
    });
    Open();
    EXPECT_LT(m_page->scanModeCombo()->GetCurSel(), 0);
    EXPECT_LT(m_page->baseColorCombo()->GetCurSel(), 0);
    // Leaving one changed field stores the whole record, so the two combos without a selection are
    // written as well.
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->pixelValueEdit(), L"11"));
    const SColorPositionImage stored = StoredLineLocation().ColorPositionImage();
    // The unknown 3 and 9 are not kept: a combo without a selection is stored as 0.
    EXPECT_EQ(stored.scanMode, 0);
    EXPECT_EQ(stored.baseColorIndex, 0);
    EXPECT_EQ(stored.pixelValue, 11);
}

TEST_F(ColorPosition, WidthsStoreOnlyAChangedTextAndNeverAWiderIntersection)
{
    // The fields now show inches while the record stays in millimetres: 2.5 / 25.4 = 0.098, shown
    // as 0.10.
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    ColorPosition_Store([](SColorPositionImage& image) { image.colorWidth = 2.5f; });
    Open();
    EXPECT_EQ(m_page->colorWidthEdit()->GetText().str(), L"0.10");
    const auto file = settingstest::SettingsFolder() / "CaliConfig_LineLocation.xml";
    // With the file gone, its mere existence later tells whether a store took place.
    std::filesystem::remove(file);
    // As shown: nothing stored.
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->colorWidthEdit(), L"0.10"));
    EXPECT_FALSE(std::filesystem::exists(file));
    // Wider than the colour: nothing stored, nothing logged, the text stays.
    settingstest::CErrorLogMark log;
    // 0.2 inch is 5.08 mm, wider than the colour's 2.5 mm.
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->intersectionWidthEdit(), L"0.2"));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(log.Text(), "");
    EXPECT_EQ(m_page->intersectionWidthEdit()->GetText().str(), L"0.2");
    // A combo change stores every field: the colour width exactly, the intersection as typed.
    ASSERT_TRUE(calipagetest::Pick(m_page->scanModeCombo(), 1));
    // Storing through a combo does not apply the width check: the intersection of 5.08 mm goes to
    // the file beside the narrower colour width.
    const SColorPositionImage stored = StoredLineLocation().ColorPositionImage();
    EXPECT_EQ(stored.scanMode, 2);
    // Compared exactly on purpose: reading the shown 0.10 back would give 2.54, so an untouched
    // width has to come from the record and not from its rounded text.
    EXPECT_EQ(stored.colorWidth, 2.5f);
    EXPECT_FLOAT_EQ(stored.intersectionWidth, 0.2f * 25.4f);
}

TEST_F(ColorPosition, FontSizeStoredWhole)
{
    Open();
    // The fraction is cut off, not rounded: 12.9 gives 12, where rounding would give 13.
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->fontSizeEdit(), L"12.9"));
    EXPECT_EQ(StoredLineLocation().ColorPositionImage().fontSize, 12.0f);
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->fontSizeEdit(), L"30"));
    EXPECT_EQ(StoredLineLocation().ColorPositionImage().fontSize, 30.0f);
}

TEST_F(ColorPosition, SameColourTwiceStopsApplyAndPrint)
{
    Open();
    // Position 0 is K, which is also the base colour the fixture selects.
    ASSERT_TRUE(calipagetest::Pick(m_page->caliColorCombo(), 0));
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->pixelValueEdit(), L"15"));
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->caliValueEdit(), L"3"));
    AnswerBox();
    ASSERT_TRUE(UiTestKit::click(m_page->applyButton()));
    AnswerBox();
    ASSERT_TRUE(UiTestKit::click(m_page->printButton()));
    const std::pair<std::wstring, std::wstring> box{L"Tips", L"S420 S67 == S51 S67"};
    EXPECT_EQ(m_boxes, (std::vector<std::pair<std::wstring, std::wstring>>{box, box}));
    // The pixel value was stored when its field was left, before either button was clicked, so the
    // refusal does not undo it.
    EXPECT_EQ(StoredLineLocation().ColorPositionImage().pixelValue, 15);
    EXPECT_TRUE(GC_Helper::CaliInfo_Vertical().HeadOverlap_list().empty());
    // Print stopped before queueing anything.
    EXPECT_EQ(pagetest::HoldingQueue().Next(), nullptr);
    // The typed correction stays in the field after a refusal; an accepted one is reset to 0.00.
    EXPECT_EQ(m_page->caliValueEdit()->GetText().str(), L"3");
}

TEST_F(ColorPosition, TinyCorrectionsChangeNoOverlapAndPrintStillQueues)
{
    Open();
    for (const wchar_t* value : {L"0.00005", L"-0.00005"})
    {
        SCOPED_TRACE(std::string(value, value + std::wcslen(value)));
        // Gives 20 on the first pass and 21 on the second, so the text differs from the one shown
        // each time and is stored again.
        ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->pixelValueEdit(), std::wstring(L"2") + (value[0] == L'-' ? L"1" : L"0")));
        ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->caliValueEdit(), value));
        // Only Print is clicked, yet the correction field goes back to 0.00: Print handles the
        // typed correction itself before it queues the pattern.
        ASSERT_TRUE(UiTestKit::click(m_page->printButton()));
        EXPECT_TRUE(GC_Helper::CaliInfo_Vertical().HeadOverlap_list().empty());
        EXPECT_EQ(m_page->caliValueEdit()->GetText().str(), L"0.00");
        const std::shared_ptr<PrintElement_Base> queued = pagetest::HoldingQueue().Next();
        ASSERT_NE(queued, nullptr);
        EXPECT_EQ(queued->PrintType_Get(), EPrintType::Pattern_ColorPosition);
    }
    EXPECT_EQ(StoredLineLocation().ColorPositionImage().pixelValue, 21);
}

TEST_F(ColorPosition, CorrectionAddedOrSetByTheCheckBox)
{
    // All cases start from 4 nozzles and enter 2.5. Added, that is 6.5, stored as 7; set, it is
    // 2.5, stored as 3. Without the box the correction is added, as when it is ticked.
    const struct
    {
        const char* name;
        bool box;
        bool ticked;
        int after;
    } cases[] = {{"ticked", true, true, 7}, {"cleared", true, false, 3}, {"no box", false, true, 7}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Puts the count back to 4, since the result of the case before is still stored.
        HeadEnd_Store(4.0);
        if (c.box)
            ColorPosition_Store([](SColorPositionImage& image) { image.applyOption_visible = true; });
        else
            ColorPosition_Store([](SColorPositionImage& image) { image.applyOption_visible = false; });
        // Each case needs a page of its own, because the check box is decided when the page is
        // built, from the option stored just above.
        UiTestKit::HostWindow window;
        auto* page = new Cali_ColorPosition_Control(window.pmp());
        window.add(page);
        window.show();
        ASSERT_EQ(page->applyOptionBox() != nullptr, c.box);
        if (c.box)
        {
            EXPECT_TRUE(page->applyOptionBox()->GetCheck());
            if (!c.ticked)
            {
                ASSERT_TRUE(UiTestKit::toggle(page->applyOptionBox()));
            }
        }
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->caliValueEdit(), L"2.5"));
        ASSERT_TRUE(UiTestKit::click(page->applyButton()));
        EXPECT_EQ(HeadEnd(), c.after);
        // HeadEnd reads through the shared store; a fresh object loading the file shows that the
        // result was saved too.
        CSerialize_CaliInfo_Vertical fresh;
        ASSERT_TRUE(fresh.Load());
        // Still one entry after several cases: a further correction of the same colour and head
        // changes its entry instead of appending another.
        ASSERT_EQ(fresh.HeadOverlap_list().size(), 1u);
        EXPECT_EQ(fresh.HeadOverlap_list()[0].overlapNozzles_Head, c.after);
        EXPECT_EQ(page->caliValueEdit()->GetText().str(), L"0.00");
    }
}

TEST_F(ColorPosition, RefusedCorrectionShowsAnEmptyBox)
{
    Open();
    wendlecot_test::Serialize_Refuse(L"CaliInfo_Vertical.xml");
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->caliValueEdit(), L"2"));
    AnswerBox();
    ASSERT_TRUE(UiTestKit::click(m_page->applyButton()));
    EXPECT_EQ(m_boxes, (std::vector<std::pair<std::wstring, std::wstring>>{{L"Tips", L""}}));
    EXPECT_EQ(m_page->caliValueEdit()->GetText().str(), L"2");
    // The failed save leaves no entry in memory either, so memory and file do not drift apart.
    EXPECT_TRUE(GC_Helper::CaliInfo_Vertical().HeadOverlap_list().empty());
}

TEST_F(ColorPosition, DoubleClickAnywhereSetsTheSwitchInMemory)
{
    Open();
    // The click lands on a child label, not on the page itself, and still has to reach the page's
    // handling. at(3) throws if the page has fewer than four labels.
    ASSERT_TRUE(UiTestKit::doubleClick(UiTestKit::findAll<DuiLib::CLabelUI>(m_page).at(3)));
    EXPECT_TRUE(GC_Helper::CaliConfig_LineLocation().ColorPositionImage().doubleClickFlag);
    // The file keeps the old value: the double-click changes the shared record without saving it.
    EXPECT_FALSE(StoredLineLocation().ColorPositionImage().doubleClickFlag);
    // Clears the switch in memory again, so the events sent below start from false.
    ColorPosition_Store([](SColorPositionImage& image) { image.doubleClickFlag = false; });
    DuiLib::TEventUI event;
    event.Type = DuiLib::UIEVENT_BUTTONDOWN;
    event.pSender = m_page;
    // A plain button press must leave the switch alone; the same event object is then sent again
    // as a double-click.
    m_page->Event(event);
    EXPECT_FALSE(GC_Helper::CaliConfig_LineLocation().ColorPositionImage().doubleClickFlag);
    event.Type = DuiLib::UIEVENT_DBLCLICK;
    m_page->Event(event);
    EXPECT_TRUE(GC_Helper::CaliConfig_LineLocation().ColorPositionImage().doubleClickFlag);
}

TEST_F(ColorPosition, TreeGeometryAndShots)
{
    // The order matters. Nothing in the loop clears the check box option or restores the colour
    // group, so the third state still has the option set by the second, and the broken group has
    // to come last.
    const struct
    {
        const char* state;
        bool box;
        bool unknownUnit;
    } cases[] = {{"fixture", false, false}, {"checkBox", true, false}, {"colourListFails", false, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.state);
        if (c.box)
            ColorPosition_Store([](SColorPositionImage& image) { image.applyOption_visible = true; });
        if (c.unknownUnit)
        {
            // The colour of index 1 now names a unit the carriage does not have.
            CColorGroupInfo group;
            ASSERT_TRUE(GC_Helper::Pattern_ColorGroupInfo(group));
            // Works on a copy of the list: the one group with the matching key is changed and the
            // whole list is then handed back.
            std::vector<CColorGroupInfo> groups = GC_Helper::ColorGroup().ItemInfo_list();
            for (CColorGroupInfo& stored : groups)
                if (stored.Key == group.Key)
                    stored.Items[1].unitId = 9;
            ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set(groups, true));
        }
        // Taken before the page is built, because the colour list is filled, and its failure
        // logged, during the build.
        settingstest::CErrorLogMark log;
        EXPECT_UI_TREE_GOLDEN(std::string("Cali_ColorPosition_Control_") + c.state,
                              [](DuiLib::CPaintManagerUI& pm) { return new Cali_ColorPosition_Control(&pm); });
        // Checks both ways: the message must appear with the unknown unit and must be absent in
        // the other two states.
        EXPECT_EQ(log.Has("failure: colour list of the base colour"), c.unknownUnit);
        // Created after the tree comparison, so it is in force for the shot but not for the golden
        // tree.
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow window;
        auto* page = new Cali_ColorPosition_Control(window.pmp());
        window.add(page);
        window.show();
        UiTestKit::pump();
        UiTestKit::expectGeometryValid(window.root());
        UiTestKit::shot(page, "Cali_ColorPosition_Control", c.state);
    }
}
