// The UV settings page and the UV lamp distance window without a board: what each change stores
// (lengths kept exact while their edits are left as shown), the window's refusals without a status
// source, the read-out panel only with its access function, the page opening the window modally.
#include <gtest/gtest.h>

#include "BI_Helper.h"
#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_OptionBasic.h"
#include "CheckBoxUI_Custom.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "GridLayoutUI.h"
#include "Info_PrintParam_1.h"
#include "Info_UVSetting.h"
#include "Kelmarsh.h"
#include "MessageBoxUI.h"
#include "MotionTestSupport.h"
#include "Serialize_UVParam.h"
#include "SoftPassword.h"
#include "UVDistanceReg_Control.h"
#include "UVSetting_Control.h"
#include "UVTestSupport.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace
{
class UVPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BI_Helper::SoftPassword_get().Permit_Test_Set({});
        SUVCommonParam uv = GC_Helper::UVParam().UVCommonParam();
        uv.uvExist = true;
        ASSERT_TRUE(GC_Helper::UVParam().UVCommonParam_Set(uv, true));
    }
    void TearDown() override
    {
        wendlecot_test::RecordSet_Refuse("");
        Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter);
        BI_Helper::SoftPassword_get().Level_Test_Reset();
    }
    static SUVCommonParam storedUV()
    {
        UiTestKit::UiMachine::reloadSettings();
        return GC_Helper::UVParam().UVCommonParam();
    }
    static float storedTail_mm()
    {
        UiTestKit::UiMachine::reloadSettings();
        return GC_Helper::BasicConfig().BasicCommonParam().TailExtraLength_mm;
    }
    UVSetting_Control* openPage(UiTestKit::HostWindow& host)
    {
        auto* page = new UVSetting_Control(host.pmp());
        MotionTest::show(host, page);
        return page;
    }
    UiTestKit::UiMachine m_machine{"usb3-motion"};
};

SUVCommonParam uvPages_record()
{
    SUVCommonParam uv = GC_Helper::UVParam().UVCommonParam();
    uv.uvExist = true;
    uv.UvLampMode = 3;
    uv.UVRange_Scale = 1.5f;
    uv.LeftUV_LeftOffset_mm = 10.0f;
    uv.LeftUV_RightOffset_mm = -20.0f;
    uv.RightUV_LeftOffset_mm = 30.0f;
    uv.RightUV_RightOffset_mm = -40.0f;
    uv.motionCompensationA_mm = 100.0f;
    uv.motionCompensationB_mm = 33.3f;
    uv.LeftUV_MoveLeft_On = true;
    return uv;
}
} // namespace

// ---- the UV settings page ----

TEST_F(UVPages, ATickedBoxStoresTheUVValuesAndTheJobTailWithoutRefreshingTheEdits)
{
    ASSERT_TRUE(GC_Helper::UVParam().UVCommonParam_Set(uvPages_record(), true));
    UiTestKit::HostWindow host;
    auto* page = openPage(host);
    EXPECT_EQ(MotionTest::text(page->LeftDistanceEdit_Get()), L"100.00");
    // Typed without leaving the edit: the box's store takes the text, the edit keeps it as typed.
    page->JobTailEdit_Get()->SetText(L"7.5");
    page->LeftDistanceEdit_Get()->SetText(L"12.345");
    ASSERT_TRUE(UiTestKit::toggle(page->SwitchCheckBox_Get(2)));
    const SUVCommonParam uv = storedUV();
    EXPECT_TRUE(uv.RightUV_MoveLeft_On);
    EXPECT_TRUE(uv.LeftUV_MoveLeft_On);
    EXPECT_FALSE(uv.LeftUV_MoveRight_On);
    EXPECT_NEAR(uv.motionCompensationA_mm, 12.345f, 0.0001f);
    // Untouched, the other distance keeps its exact value; the lamp mode and the offsets stay.
    EXPECT_EQ(uv.motionCompensationB_mm, 33.3f);
    EXPECT_EQ(uv.UvLampMode, 3);
    EXPECT_EQ(uv.LeftUV_RightOffset_mm, -20.0f);
    EXPECT_EQ(storedTail_mm(), 7.5f);
    // The stored distance is shown in its form.
    EXPECT_EQ(MotionTest::text(page->LeftDistanceEdit_Get()), L"12.35");
}

TEST_F(UVPages, DistancesAreStoredInMillimetresAndTheJobTailPassesUnconverted)
{
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    ASSERT_TRUE(GC_Helper::UVParam().UVCommonParam_Set(uvPages_record(), true));
    UiTestKit::HostWindow host;
    auto* page = openPage(host);
    EXPECT_EQ(MotionTest::text(page->LeftDistanceEdit_Get()), L"3.94");
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->JobTailEdit_Get(), L"2"));
    // The page procedure converts the tail: 2 in.
    EXPECT_NEAR(storedTail_mm(), 50.8f, 0.001f);
    EXPECT_EQ(MotionTest::text(page->JobTailEdit_Get()), L"2.00");
    SUVCommonParam uv = storedUV();
    EXPECT_EQ(uv.motionCompensationA_mm, 100.0f);
    EXPECT_EQ(uv.motionCompensationB_mm, 33.3f);
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->RightDistanceEdit_Get(), L"abc"));
    uv = storedUV();
    EXPECT_EQ(uv.motionCompensationB_mm, 0.0f);
    EXPECT_EQ(uv.motionCompensationA_mm, 100.0f);
    EXPECT_EQ(uv.UvLampMode, 3);
    EXPECT_NEAR(storedTail_mm(), 50.8f, 0.001f);
    EXPECT_EQ(MotionTest::text(page->RightDistanceEdit_Get()), L"0.00");
}

TEST_F(UVPages, ARefusedUVStoreLeavesTheJobTailAndTheTypedText)
{
    UiTestKit::HostWindow host;
    auto* page = openPage(host);
    const float tail = storedTail_mm();
    wendlecot_test::RecordSet_Refuse("SUVCommonParam");
    MotionTest::ErrorMark mark;
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->JobTailEdit_Get(), L"9"));
    EXPECT_TRUE(mark.Has("failure"));
    EXPECT_EQ(MotionTest::text(page->JobTailEdit_Get()), L"9");
    wendlecot_test::RecordSet_Refuse("");
    EXPECT_EQ(storedTail_mm(), tail);
}

TEST_F(UVPages, TheDistanceButtonOpensTheWindowModallyAndThePageReadsTheStoreAfterIt)
{
    UiTestKit::HostWindow host;
    host.show();
    auto* page = openPage(host);
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [](UiTestKit::ModalContext& modal) {
        auto* window = dynamic_cast<UVDistanceSet_Control*>(modal.window());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(modal.record().title, L"UVDistanceSet_Control");
        // Another page's store while the window is open.
        Info_UVSetting::SCommonData uv;
        ASSERT_TRUE(Info_UVSetting::CommonData_get(uv));
        uv.uvLengthA = 42.0f;
        uv.uvSwitch4 = true;
        ASSERT_TRUE(Info_UVSetting::CommonData_set(uv));
        EXPECT_TRUE(modal.clickButton(L"UVDistanceSet_Close"));
    });
    ASSERT_TRUE(UiTestKit::click(page->UVDistanceButton_Get()));
    UiTestKit::pump();
    EXPECT_EQ(UiTestKit::modalsPending(), 0u);
    ASSERT_EQ(UiTestKit::modalsSeen().size(), 1u);
    EXPECT_EQ(MotionTest::text(page->LeftDistanceEdit_Get()), L"42.00");
    EXPECT_TRUE(page->SwitchCheckBox_Get(3)->GetCheck());
}

// ---- the UV lamp distance window ----

TEST_F(UVPages, TheWindowStoresScaleOffsetsAndDistanceAndKeepsTheOtherFields)
{
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    const SUVCommonParam before = uvPages_record();
    ASSERT_TRUE(GC_Helper::UVParam().UVCommonParam_Set(before, true));
    ASSERT_TRUE(GC_Helper::UVParam().caliParam_UVPosition_Set(SCaliParam_UVPosition{.distance_mm = 12.7f}, true));
    UiTestKit::HostWindow host;
    host.show();
    UVDistanceSet_Control window(false);
    ASSERT_TRUE(UVTest::window_open(host.hwnd(), window));
    EXPECT_EQ(MotionTest::text(window.DistanceEdit_Get()), L"0.50");
    EXPECT_EQ(MotionTest::text(window.MoveDistanceEdit_Get()), L"0.20");
    // Leaving every edit as shown stores nothing.
    for (int i = 0; i < UVDistanceSet_Control::OffsetCount; ++i)
        ASSERT_TRUE(UiTestKit::click(window.OffsetEdit_Get(i)));
    ASSERT_TRUE(UiTestKit::click(window.ScaleEdit_Get()));
    ASSERT_TRUE(UiTestKit::click(window.DistanceEdit_Get()));
    ASSERT_TRUE(UiTestKit::click(window.OffsetEdit_Get(0)));
    EXPECT_EQ(storedUV(), before);
    // The scale as typed, an offset from inches; the untouched offsets exact.
    ASSERT_TRUE(UiTestKit::typeAndLeave(window.ScaleEdit_Get(), L"1.25"));
    ASSERT_TRUE(UiTestKit::typeAndLeave(window.OffsetEdit_Get(1), L"-1"));
    ASSERT_TRUE(UiTestKit::toggle(window.VarnishCheckBox_Get()));
    SUVCommonParam expected = before;
    expected.UVRange_Scale = 1.25f;
    expected.Varnish_LeftUV_Off = true;
    SUVCommonParam uv = storedUV();
    EXPECT_NEAR(uv.LeftUV_RightOffset_mm, -25.4f, 0.0001f);
    expected.LeftUV_RightOffset_mm = uv.LeftUV_RightOffset_mm;
    EXPECT_EQ(uv, expected);
    EXPECT_EQ(MotionTest::text(window.ScaleEdit_Get()), L"1.25");
    // Written with the UV record: the distance exact while left as shown.
    EXPECT_EQ(GC_Helper::UVParam().caliParam_UVPosition().distance_mm, 12.7f);
    // A distance not above 0 or no number is 0.
    for (const std::wstring typed : {L"-2", L"", L"abc"})
    {
        ASSERT_TRUE(UiTestKit::typeAndLeave(window.DistanceEdit_Get(), L"1"));
        EXPECT_NEAR(GC_Helper::UVParam().caliParam_UVPosition().distance_mm, 25.4f, 0.0001f);
        SCOPED_TRACE(std::string(typed.begin(), typed.end()));
        ASSERT_TRUE(UVTest::typeAndLeave(window.DistanceEdit_Get(), typed, window.ScaleEdit_Get()));
        UiTestKit::UiMachine::reloadSettings();
        EXPECT_EQ(GC_Helper::UVParam().caliParam_UVPosition().distance_mm, 0.0f);
        EXPECT_EQ(MotionTest::text(window.DistanceEdit_Get()), L"0.00");
    }
    UVTest::window_close(window);
}

TEST_F(UVPages, ARefusedUVRecordKeepsTheDistanceInMemoryOnly)
{
    UiTestKit::HostWindow host;
    host.show();
    UVDistanceSet_Control window(false);
    ASSERT_TRUE(UVTest::window_open(host.hwnd(), window));
    wendlecot_test::RecordSet_Refuse("SUVCommonParam");
    MotionTest::ErrorMark mark;
    ASSERT_TRUE(UiTestKit::typeAndLeave(window.DistanceEdit_Get(), L"8"));
    ASSERT_TRUE(UiTestKit::typeAndLeave(window.ScaleEdit_Get(), L"3"));
    EXPECT_TRUE(mark.Has("failure: the UV record was not stored"));
    EXPECT_EQ(MotionTest::text(window.ScaleEdit_Get()), L"3");
    wendlecot_test::RecordSet_Refuse("");
    EXPECT_EQ(GC_Helper::UVParam().caliParam_UVPosition().distance_mm, 8.0f);
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::UVParam().caliParam_UVPosition().distance_mm, 0.0f);
    EXPECT_EQ(GC_Helper::UVParam().UVCommonParam().UVRange_Scale, 1.0f);
    UVTest::window_close(window);
}

TEST_F(UVPages, ASetButtonWithoutAStatusSourceIsRefused)
{
    ASSERT_TRUE(GC_Helper::UVParam().UVCommonParam_Set(uvPages_record(), true));
    UiTestKit::HostWindow host;
    host.show();
    UVDistanceSet_Control window(false);
    ASSERT_TRUE(UVTest::window_open(host.hwnd(), window));
    for (int i = 0; i < UVDistanceSet_Control::OffsetCount; ++i)
    {
        MotionTest::ErrorMark mark;
        ASSERT_TRUE(UiTestKit::click(window.SetButton_Get(i)));
        EXPECT_TRUE(mark.Has("no status reports"));
    }
    EXPECT_EQ(MotionTest::text(window.OffsetEdit_Get(0)), L"10.00");
    EXPECT_EQ(storedUV(), uvPages_record());
    UVTest::window_close(window);
}

TEST_F(UVPages, PrintingWhileNotReadyShowsTheFailureBox)
{
    UiTestKit::HostWindow host;
    host.show();
    UVDistanceSet_Control window(false);
    ASSERT_TRUE(UVTest::window_open(host.hwnd(), window));
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [](UiTestKit::ModalContext& modal) {
        auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Param_Get().text, CC_LocalString().StringResource(155));
        modal.close(IDOK);
    });
    ASSERT_TRUE(UiTestKit::click(window.PrintButton_Get()));
    UiTestKit::pump();
    EXPECT_EQ(UiTestKit::modalsPending(), 0u);
    EXPECT_EQ(UiTestKit::modalsSeen().size(), 1u);
    UVTest::window_close(window);
}

TEST_F(UVPages, TheReadOutPanelNeedsItsAccessFunction)
{
    UiTestKit::HostWindow host;
    host.show();
    for (const bool permitted : {false, true})
    {
        SCOPED_TRACE(permitted);
        BI_Helper::SoftPassword_get().Permit_Test_Set(permitted ? std::set<int32_t>{40} : std::set<int32_t>{});
        UVDistanceSet_Control window(false);
        ASSERT_TRUE(UVTest::window_open(host.hwnd(), window));
        GridLayoutUI* grid = window.MainGrid_Get();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->DataCount(), permitted ? 6 : 5);
        EXPECT_EQ(window.ReadOut_Get() != nullptr, permitted);
        if (permitted)
        {
            EXPECT_EQ(grid->GetItemAt(grid->GetCount() - 1), window.ReadOut_Get());
            // The USB board has no UV lamps to report: the ticks leave the edits empty.
            UiTestKit::advance(3500);
            UiTestKit::pump();
            for (int i = 0; i < UVDistanceReg_Control::OffsetCount; ++i)
                EXPECT_EQ(MotionTest::text(window.ReadOut_Get()->OffsetEdit_Get(i)), L"");
        }
        UVTest::window_close(window);
    }
}

TEST_F(UVPages, TreesGeometryAndShots)
{
    ASSERT_TRUE(GC_Helper::UVParam().UVCommonParam_Set(uvPages_record(), true));
    EXPECT_UI_TREE_GOLDEN("UVSetting_Control", [](DuiLib::CPaintManagerUI& pm) { return new UVSetting_Control(&pm); });
    {
        UiTestKit::HostWindow host;
        auto* page = openPage(host);
        UiTestKit::expectGeometryValid(page);
        UiTestKit::shot(page, "UVSetting_Control");
    }
    UiTestKit::HostWindow host;
    host.show();
    const HWND owner = host.hwnd();
    for (const bool panel : {false, true})
    {
        BI_Helper::SoftPassword_get().Permit_Test_Set(panel ? std::set<int32_t>{40} : std::set<int32_t>{});
        const std::string state = panel ? "ReadOut" : "";
        {
            UVDistanceSet_Control window(false);
            ASSERT_TRUE(UVTest::window_open(owner, window));
            UiTestKit::expectGeometryValid(window.MainGrid_Get());
            UiTestKit::shot(window.GetHWND(), "UVDistanceSet_Control", state);
            UVTest::window_close(window);
        }
        const auto build = [owner](const auto& dump) {
            UVDistanceSet_Control window(false);
            ASSERT_TRUE(UVTest::window_open(owner, window));
            dump(window.MainGrid_Get()->GetParent());
            UVTest::window_close(window);
        };
        EXPECT_UI_WINDOW_TREE_GOLDEN(panel ? "UVDistanceSet_Control_ReadOut" : "UVDistanceSet_Control", build);
    }
}
