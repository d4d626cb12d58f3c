// The bidirectional and the verify pages: Apply of the offset, the stores on a change (and none for
// an edit left as shown), the double-click switch, Print on the holding queue, lengths in inches.
#include <gtest/gtest.h>

#include <cwchar>

#include "CSerialize_CaliConfig_Horizon.h"
#include "CSerialize_CaliInfo_Horizon.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_OptionBasic.h"
#include "CaliPageTestHost.h"
#include "Cali_Horizon_Verify_Control.h"
#include "Cali_Horizon_bidir_Control.h"
#include "ButtonUI_Custom.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "EFallowmere.h"
#include "EGeneralUnit.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "Kelmarsh.h"
#include "PrintElement_Base.h"
#include "SettingsTestSupport.h"
#include "UiMachineQueue.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using namespace calipagetest;

namespace
{
// Pages are created with new and handed to the host window. Checks on saved values go through
// newly loaded objects, since the GC_Helper stores would also show changes that never reached the
// file.
class BidirVerify : public CaliPage
{
protected:
    void TearDown() override
    {
        // The length unit sits in a shared options object, so a test that switched to inches would
        // otherwise pass that on to the next one.
        Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter);
        CaliPage::TearDown();
    }
    Cali_Horizon_bidir_Control* OpenBidir()
    {
        auto* page = new Cali_Horizon_bidir_Control(m_window.pmp());
        // The bidirectional page is initialized before it joins the window; the verify page below
        // needs no such call.
        EXPECT_TRUE(page->Initialize());
        m_window.add(page);
        m_window.show();
        return page;
    }
    Cali_Horizon_Verify_Control* OpenVerify()
    {
        auto* page = new Cali_Horizon_Verify_Control(m_window.pmp());
        m_window.add(page);
        m_window.show();
        return page;
    }
    static CSerialize_CaliConfig_Horizon FreshConfig()
    {
        CSerialize_CaliConfig_Horizon fresh;
        EXPECT_TRUE(fresh.Load());
        return fresh;
    }
    static float StoredBidir(int speed)
    {
        CSerialize_CaliInfo_Horizon fresh;
        EXPECT_TRUE(fresh.Load());
        return fresh.Bidir_Left2Right(Key(speed));
    }
    UiTestKit::HostWindow m_window{1000, 700};
};
} // namespace

TEST_F(BidirVerify, BidirApplyOffsets)
{
    // Two keys get different values, so that an Apply writing to the wrong speed, or to both,
    // would be noticed.
    ASSERT_TRUE(GC_Helper::CaliInfo_Horizon().Bidir_Left2Right(Key(2), 2.25f, true));
    ASSERT_TRUE(GC_Helper::CaliInfo_Horizon().Bidir_Left2Right(Key(3), 1.0f, true));
    Cali_Horizon_bidir_Control* page = OpenBidir();
    EXPECT_EQ(page->currentValueEdit()->GetText().str(), L"2.25");
    // Offsets that show as 0.00 with two decimals, and a text that is no number, count as nothing
    // to add: Apply still succeeds, the stored 2.25 stands and the edit goes back to 0.00.
    for (const wchar_t* small : {L"0.004", L"-0.009", L"nan"})
    {
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->offsetEdit(), small));
        EXPECT_TRUE(page->Apply()) << small;
        EXPECT_EQ(StoredBidir(2), 2.25f);
        EXPECT_EQ(page->offsetEdit()->GetText().str(), L"0.00");
    }
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->offsetEdit(), L"-1.5"));
    ASSERT_TRUE(UiTestKit::click(page->applyButton()));
    // The offset is added to the stored value, not put in its place: 2.25 - 1.5 = 0.75. These
    // numbers are exact in binary, so comparing floats with EXPECT_EQ holds.
    EXPECT_EQ(StoredBidir(2), 0.75f);
    EXPECT_EQ(StoredBidir(3), 1.0f);
    EXPECT_EQ(page->currentValueEdit()->GetText().str(), L"0.75");
    // A bar speed change shows the new key's value.
    Key_Store(3, 720, 1);
    // The page is told of the change through the bar's signal. Key(3) still holds the 1.0 stored
    // at the start, which the Apply on speed 2 left alone.
    ASSERT_TRUE(page->Cali_Horizon_Setting_Control_RunAction(ISignal_RunAction::EActionType_DataChanged));
    EXPECT_EQ(page->currentValueEdit()->GetText().str(), L"1.00");
}

TEST_F(BidirVerify, BidirRangeStoresOnlyAChangedText)
{
    Cali_Horizon_bidir_Control* page = OpenBidir();
    // One typed number sets both ends, the minimum being its negative. The sign is kept as typed:
    // 6 gives -6 and 6, while -3 gives 3 and -3.
    for (const auto& [typed, stored] : {std::pair{L"6", 6}, std::pair{L"-3", -3}})
    {
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->rangeEdit(), typed));
        const SCaliBidirConfig_Image image = FreshConfig().CaliBidirConfig_Image();
        EXPECT_EQ(image.rangeMin, -stored);
        EXPECT_EQ(image.rangeMax, stored);
    }
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->rangeEdit(), L"6"));
    ASSERT_TRUE(page->Update_ConfigFile_2_UI());
    EXPECT_EQ(page->rangeEdit()->GetText().str(), L"6");
    // Tabbing through the range as shown stores nothing.
    const auto file = settingstest::SettingsFolder() / "CaliConfig_Horizon.xml";
    // Writing the same range again would leave equal values, so only the reappearance of a deleted
    // file can reveal a needless store.
    std::filesystem::remove(file);
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->rangeEdit(), L"6"));
    EXPECT_FALSE(std::filesystem::exists(file));
}

// A stored dot size outside the list: no selection, and the next store writes dot size 0.
TEST_F(BidirVerify, BidirUnknownDotSizeAndDoubleClick)
{
    SConfigParam_Bidir bidir = GC_Helper::CaliConfig_Horizon().ConfigParam_Bidir();
    bidir.dotSizeMode = EDotSizeMode(7);
    ASSERT_TRUE(GC_Helper::CaliConfig_Horizon().ConfigParam_Bidir_Set(bidir, true));
    Cali_Horizon_bidir_Control* page = OpenBidir();
    EXPECT_LT(page->dotSizeCombo()->GetCurSel(), 0);

    // Only the double click sets the flag, in memory only: on the page itself and on a label.
    DuiLib::TEventUI event;
    // The same event object is sent twice with only its type changed, which ties the flag to the
    // double click and not to the press before it.
    event.Type = DuiLib::UIEVENT_BUTTONDOWN;
    event.pSender = page;
    page->Event(event);
    EXPECT_FALSE(GC_Helper::CaliConfig_Horizon().ConfigParam_Bidir().doubleClick_flag);
    event.Type = DuiLib::UIEVENT_DBLCLICK;
    page->Event(event);
    EXPECT_TRUE(GC_Helper::CaliConfig_Horizon().ConfigParam_Bidir().doubleClick_flag);
    EXPECT_FALSE(FreshConfig().ConfigParam_Bidir().doubleClick_flag);
    bidir = GC_Helper::CaliConfig_Horizon().ConfigParam_Bidir();
    // The flag is cleared again, or the double click on the label would pass on the value left by
    // the page's own event.
    bidir.doubleClick_flag = false;
    ASSERT_TRUE(GC_Helper::CaliConfig_Horizon().ConfigParam_Bidir_Set(bidir, false));
    ASSERT_TRUE(UiTestKit::doubleClick(UiTestKit::findAll<DuiLib::CLabelUI>(page).front()));
    EXPECT_TRUE(GC_Helper::CaliConfig_Horizon().ConfigParam_Bidir().doubleClick_flag);

    // The range change writes the record with the flag and dot size 0.
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->rangeEdit(), L"9"));
    // A range change saves the whole record, so the flag that was in memory only reaches the file
    // here along with the dot size.
    EXPECT_TRUE(FreshConfig().ConfigParam_Bidir().doubleClick_flag);
    EXPECT_EQ(static_cast<int>(FreshConfig().ConfigParam_Bidir().dotSizeMode), 0);
    // A single click on Apply still works.
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->offsetEdit(), L"0.5"));
    ASSERT_TRUE(UiTestKit::click(page->applyButton()));
    // File and memory must agree after the click. The cleared offset shows that Apply really ran.
    EXPECT_EQ(StoredBidir(2), GC_Helper::CaliInfo_Horizon().Bidir_Left2Right(Key(2)));
    EXPECT_EQ(page->offsetEdit()->GetText().str(), L"0.00");
}

TEST_F(BidirVerify, BidirPrint)
{
    {
        Cali_Horizon_bidir_Control* page = OpenBidir();
        // The start value is read and not assumed, so the check covers just the added 1.25.
        const float before = StoredBidir(2);
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->offsetEdit(), L"1.25"));
        ASSERT_TRUE(UiTestKit::click(page->printButton()));
        // Print applies the typed offset before it queues the pattern, so the operator needs no
        // separate Apply.
        EXPECT_EQ(StoredBidir(2), before + 1.25f);
        const std::shared_ptr<PrintElement_Base> queued = pagetest::HoldingQueue().Next();
        ASSERT_NE(queued, nullptr);
        EXPECT_EQ(queued->PrintType_Get(), EPrintType::Pattern_Bidirection);
    }
    // The second page works against an offline machine and lives on the stack, so it is not added
    // to the window, which takes over pages made with new.
    m_machine.status(EFallowmere::Offline);
    UiTestKit::HostWindow window;
    Cali_Horizon_bidir_Control page(window.pmp());
    ASSERT_TRUE(page.Initialize());
    const float before = StoredBidir(2);
    // SetText sends no leave event, so the value can only be picked up by Print reading the edit
    // itself.
    page.offsetEdit()->SetText(L"1.00");
    settingstest::CErrorLogMark log;
    EXPECT_FALSE(page.m_button_Print_clicked());
    // The offset is stored before queueing is tried and is not taken back when that fails.
    // Printing again with the same text typed would therefore add it a second time.
    EXPECT_EQ(StoredBidir(2), before + 1.0f);
    EXPECT_EQ(log.Count("failure: queue pattern 13"), 1u) << log.Text();
    EXPECT_EQ(pagetest::HoldingQueue().Next(), nullptr);
}

TEST_F(BidirVerify, VerifyLengthsInInchesAndEditsLeftAsShown)
{
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    SDPOption_Common depth = GC_Helper::DPOption().Common();
    depth.Words[SDPOption_Common::Word_TargetBitsPerPixel] = 1;
    ASSERT_TRUE(GC_Helper::DPOption().Common_Set(depth, false));
    SCaliHorizon_Verify record = GC_Helper::CaliConfig_Horizon().CaliHorizon_Verify();
    // Edit 3 shows length A and edit 4 length B: 100 / 25.4 = 3.937, shown as 3.94, and 25.4 /
    // 25.4 = 1.00.
    record.lengthA_mm = 100.0f;
    record.lengthB_mm = 25.4f;
    ASSERT_TRUE(GC_Helper::CaliConfig_Horizon().CaliHorizon_Verify_Set(record, true));
    Cali_Horizon_Verify_Control* page = OpenVerify();
    EXPECT_EQ(page->edit(3)->GetText().str(), L"3.94");
    EXPECT_EQ(page->edit(4)->GetText().str(), L"1.00");
    // The job width in inches, as the procedure gives it.
    Info_Cali_Horizon_Verify::SCommonData values;
    ASSERT_TRUE(Info_Cali_Horizon_Verify::CommonData_get(values));
    wchar_t width[32];
    std::swprintf(width, 32, L"%.2f", static_cast<double>(values.jobWidth));
    EXPECT_EQ(page->jobWidthEdit()->GetText().str(), width);
    // Without this check two zero widths would match and the comparison above would prove nothing.
    EXPECT_NE(values.jobWidth, 0.0f);
    // Leaving D as shown stores nothing; a change of A writes D exactly.
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->edit(3), L"3.94"));
    // Reading the shown text back would give 3.94 * 25.4 = 100.076 mm. An exact 100 shows that an
    // edit left unchanged is not converted again.
    EXPECT_EQ(FreshConfig().CaliHorizon_Verify().lengthA_mm, 100.0f);
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->edit(0), L"7"));
    EXPECT_EQ(FreshConfig().CaliHorizon_Verify().countA, 7);
    // A new count saves the whole record, and the length in it has to come from the stored value
    // and not from its rounded text.
    EXPECT_EQ(FreshConfig().CaliHorizon_Verify().lengthA_mm, 100.0f);
    // E typed in inches is stored in millimetres.
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->edit(4), L"2"));
    // 2 * 25.4 = 50.8 has no exact float form, hence the tolerant comparison here, unlike the
    // exact ones for the untouched 100.
    EXPECT_FLOAT_EQ(FreshConfig().CaliHorizon_Verify().lengthB_mm, 50.8f);
    // Leaving B changes the step label.
    const std::wstring label = page->stepLabel()->GetText().str();
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->edit(1), L"8"));
    // The step label is derived from the edits, so it has to be refreshed when one of them is
    // left, without reopening the page.
    EXPECT_NE(page->stepLabel()->GetText().str(), label);
    // "1e39" is beyond a float: refused, 100 mm stands and is shown again; killfocus on the job
    // width stores nothing.
    const std::wstring shownA = page->edit(3)->GetText().str();
    // The largest float is about 3.4e38, so this text is a valid number that the record's field
    // can't hold.
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->edit(3), L"1e39"));
    EXPECT_EQ(FreshConfig().CaliHorizon_Verify().lengthA_mm, 100.0f);
    EXPECT_EQ(page->edit(3)->GetText().str(), shownA);
    const auto file = settingstest::SettingsFolder() / "CaliConfig_Horizon.xml";
    std::filesystem::remove(file);
    // The notification is built by hand and passed straight to the page, so that the sender alone
    // decides what is stored. The file was removed just before, so any write would bring it back.
    DuiLib::TNotifyUI msg;
    msg.sType = DUI_MSGTYPE_KILLFOCUS;
    msg.pSender = page->jobWidthEdit();
    page->Notify(msg);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(BidirVerify, VerifyScanModeAndPrint)
{
    SCaliHorizon_Verify record = GC_Helper::CaliConfig_Horizon().CaliHorizon_Verify();
    // Mode 4 has no entry in the combo, so nothing is selected, and the store made by Print then
    // writes mode 0.
    record.scanMode = 4;
    ASSERT_TRUE(GC_Helper::CaliConfig_Horizon().CaliHorizon_Verify_Set(record, true));
    m_machine.status(EFallowmere::Offline);
    Cali_Horizon_Verify_Control* page = OpenVerify();
    EXPECT_LT(page->scanModeCombo()->GetCurSel(), 0);
    // The count is set without leaving the edit, so Print has to collect the edits itself before
    // it stores them.
    page->edit(2)->SetText(L"11");
    // With the machine offline this page still returns true and opens no message: the record is
    // saved and only the queueing is left out. The bidirectional page returns false in the same
    // state.
    EXPECT_TRUE(page->m_button_Print_clicked());
    EXPECT_EQ(FreshConfig().CaliHorizon_Verify().scanMode, 0);
    EXPECT_EQ(FreshConfig().CaliHorizon_Verify().countB, 11);
    EXPECT_EQ(pagetest::HoldingQueue().Next(), nullptr);
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
    // The same page prints once the machine is ready, so the state is looked up at each Print and
    // not kept from when the page was opened.
    m_machine.status(EFallowmere::Ready);
    ASSERT_TRUE(UiTestKit::click(page->printButton()));
    const std::shared_ptr<PrintElement_Base> queued = pagetest::HoldingQueue().Next();
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->PrintType_Get(), EPrintType::Pattern_Horion_Verify);
}

TEST_F(BidirVerify, TreeGeometryAndShots)
{
    for (const auto unit : {EGeneralUnit::Millimeter, EGeneralUnit::Inch})
    {
        ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(unit));
        // The unit is part of the golden and shot names; without it the inch pass would be
        // compared with the millimetre tree.
        const std::string state = unit == EGeneralUnit::Inch ? "inch" : "mm";
        EXPECT_UI_TREE_GOLDEN("Cali_Horizon_bidir_Control_" + state, [](DuiLib::CPaintManagerUI& pm) {
            auto* page = new Cali_Horizon_bidir_Control(&pm);
            page->Initialize();
            return page;
        });
        EXPECT_UI_TREE_GOLDEN("Cali_Horizon_Verify_Control_" + state,
                              [](DuiLib::CPaintManagerUI& pm) { return new Cali_Horizon_Verify_Control(&pm); });
        // Declared before the windows, so it outlives both of them within each pass.
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow window(1000, 700);
        auto* bidir = new Cali_Horizon_bidir_Control(window.pmp());
        bidir->Initialize();
        auto* verify = new Cali_Horizon_Verify_Control(window.pmp());
        window.add(bidir);
        window.show();
        UiTestKit::pump();
        UiTestKit::expectGeometryValid(bidir);
        UiTestKit::shot(bidir, "Cali_Horizon_bidir_Control", state);
        // A page has to be built with the paint manager of the window it is added to, so the
        // verify page gets a window and a manager of its own.
        UiTestKit::HostWindow second(1000, 700);
        delete verify;
        verify = new Cali_Horizon_Verify_Control(second.pmp());
        second.add(verify);
        second.show();
        UiTestKit::pump();
        UiTestKit::expectGeometryValid(verify);
        UiTestKit::shot(verify, "Cali_Horizon_Verify_Control", state);
    }
}
