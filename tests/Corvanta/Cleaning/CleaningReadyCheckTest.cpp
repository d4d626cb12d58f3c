// The ready-parameter container (the check page only for operators permitted it, decided when built)
// and the ready check page on the settings tier: the status row at each tick, the rows made without
// the Z axis, timers that are not its own, and its trees and shots.
#include <gtest/gtest.h>

#include "CleaningReadyTestSupport.h"
#include "EFallowmere.h"
#include "Enum_2_String.h"
#include "PS_Helper.h"
#include "ReadyParamRelative_Control.h"
#include "ReadyParamVerify_Control.h"
#include "ReadyParam_Control.h"
#include "UiShot.h"
#include "UiTree.h"

namespace
{
using namespace CleaningTest;
using settingstest::CErrorLogMark;

void readyCheck_Permit(bool permitted)
{
    BI_Helper::SoftPassword_get().Permit_Test_Set(permitted ? std::set<int32_t>{ReadyParamRelative_Control::Function_ReadyCheck}
                                                            : std::set<int32_t>{});
}

class CleaningReadyCheck : public CleaningReadyFixture
{
protected:
    ReadyParamVerify_Control* check_In(UiTestKit::HostWindow& host)
    {
        readyCheck_Permit(true);
        auto* container = editor_In<ReadyParamRelative_Control>(host);
        EXPECT_NE(container->ReadyParamVerify_Get(), nullptr);
        return container->ReadyParamVerify_Get();
    }
    static DuiLib::CLabelUI* status_Of(ReadyParamVerify_Control& check) { return check.Rows_Get()[2].value; }
};
} // namespace

TEST_F(CleaningReadyCheck, TheCheckPageStandsBesideTheParametersOnlyWhenPermitted)
{
    for (const bool permitted : {true, false})
    {
        SCOPED_TRACE(permitted);
        readyCheck_Permit(permitted);
        UiTestKit::HostWindow host(1600, 1000);
        auto* container = editor_In<ReadyParamRelative_Control>(host);
        ASSERT_NE(container->ReadyParam_Get(), nullptr);
        EXPECT_EQ(container->ReadyParamVerify_Get() != nullptr, permitted);
        // A later change of the access level changes nothing in a container already built.
        readyCheck_Permit(!permitted);
        UiTestKit::advance(1000);
        EXPECT_EQ(container->ReadyParamVerify_Get() != nullptr, permitted);
        if (permitted)
        {
            // Side by side: the check page right of the parameters page.
            EXPECT_GE(container->ReadyParamVerify_Get()->GetPos().left, container->ReadyParam_Get()->GetPos().right);
        }
    }
}

TEST_F(CleaningReadyCheck, TheStatusRowFollowsEachTick)
{
    UiTestKit::HostWindow host(1600, 1000);
    ReadyParamVerify_Control* check = check_In(host);
    const struct
    {
        EFallowmere status;
        bool holds;
    } statuses[] = {
        {EFallowmere::Ready, true},    {EFallowmere::Printing_Pause, true}, {EFallowmere::Printing, false},
        {EFallowmere::Clean, false},   {EFallowmere(0), false},
    };
    for (const auto& s : statuses)
    {
        SCOPED_TRACE(static_cast<int>(s.status));
        PS_Helper::Fallowmere_Test_Set(s.status);
        UiTestKit::advance(1000);
        EXPECT_EQ(status_Of(*check)->GetBkColor(), s.holds ? 0xFF00FF00u : 0xFFFF0000u);
        EXPECT_EQ(readyText_Of(status_Of(*check)), Enum_2_String::from_EFallowmere(s.status));
    }
    // Without a device stack the board rows do not hold; each value field is coloured.
    for (const ReadyParamVerify_Control::SRow& row : check->Rows_Get())
    {
        ASSERT_NE(row.value, nullptr);
        EXPECT_TRUE(row.value->GetBkColor() == 0xFF00FF00u || row.value->GetBkColor() == 0xFFFF0000u);
    }
    EXPECT_EQ(check->Rows_Get()[3].value->GetBkColor(), 0xFFFF0000u);
}

TEST_F(CleaningReadyCheck, WithoutZNineRowsAndTheZMotorNotAsked)
{
    for (const bool z : {true, false})
    {
        SCOPED_TRACE(z);
        m_z = z;
        stores_Set();
        UiTestKit::HostWindow host(1600, 1000);
        ReadyParamVerify_Control* check = check_In(host);
        int made = 0;
        for (const ReadyParamVerify_Control::SRow& row : check->Rows_Get())
            made += row.name != nullptr && row.value != nullptr;
        EXPECT_EQ(made, z ? 10 : 9);
        EXPECT_EQ(check->Rows_Get()[ReadyParamVerify_Control::Row_ZBusy].name == nullptr, !z);
        // The unstarted device stack logs every status asked: with Z once per tick, without Z never.
        const CErrorLogMark mark;
        UiTestKit::advance(1000);
        EXPECT_EQ(mark.Has("IsMotorBusy_Z"), z) << mark.Text();
        EXPECT_TRUE(mark.Has("IsMotorBusy_Y")) << mark.Text();
    }
}

TEST_F(CleaningReadyCheck, OnlyItsOwnTimerOneActsAndItEndsWithThePage)
{
    UiTestKit::HostWindow host(1600, 1000);
    ReadyParamVerify_Control* check = check_In(host);
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    DuiLib::TNotifyUI other;
    other.sType = DUI_MSGTYPE_TIMER;
    other.pSender = check->Title_Get();
    other.wParam = 1;
    DuiLib::TNotifyUI idTwo;
    idTwo.sType = DUI_MSGTYPE_TIMER;
    idTwo.pSender = check;
    idTwo.wParam = 2;
    for (DuiLib::TNotifyUI* msg : {&other, &idTwo})
    {
        EXPECT_FALSE(check->On_Timer(*msg));
        check->Notify(*msg);
        EXPECT_EQ(status_Of(*check)->GetBkColor(), 0u);
        EXPECT_EQ(readyText_Of(status_Of(*check)), L"");
    }
    DuiLib::TNotifyUI own = idTwo;
    own.wParam = 1;
    EXPECT_TRUE(check->On_Timer(own));
    EXPECT_EQ(status_Of(*check)->GetBkColor(), 0xFF00FF00u);

    // Destroyed with its container, the page gets no more ticks (the sanitizer build sees any).
    host.root()->RemoveAll();
    const CErrorLogMark mark;
    UiTestKit::advance(3000);
    EXPECT_FALSE(mark.Has("IsMotorBusy_Y")) << mark.Text();
}

TEST_F(CleaningReadyCheck, TreesGeometryAndShots)
{
    for (const bool permitted : {true, false})
    {
        const std::string state = permitted ? "WithCheck" : "WithoutCheck";
        SCOPED_TRACE(state);
        readyCheck_Permit(permitted);
        EXPECT_UI_TREE_GOLDEN("ReadyParamRelative_Control_" + state,
                              [](DuiLib::CPaintManagerUI& pm) { return new ReadyParamRelative_Control(&pm); });
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow host(1600, 1000);
        auto* container = editor_In<ReadyParamRelative_Control>(host);
        UiTestKit::expectGeometryValid(host.root());
        UiTestKit::shot(container, "ReadyParamRelative_Control", state);
    }
    // The check page after a tick in status 14.
    readyCheck_Permit(true);
    EXPECT_UI_TREE_GOLDEN(
        "ReadyParamRelative_Control_Printing", [](DuiLib::CPaintManagerUI& pm) { return new ReadyParamRelative_Control(&pm); },
        [](DuiLib::CControlUI*) {
            PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
            UiTestKit::advance(1000);
        });
    const UiTestKit::WordsShown words;
    UiTestKit::HostWindow host(1600, 1000);
    ReadyParamVerify_Control* check = check_In(host);
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    UiTestKit::advance(1000);
    UiTestKit::expectGeometryValid(host.root());
    UiTestKit::shot(check, "ReadyParamVerify_Control", "Printing");
}
