// The six initial motor pages without a board: the rows they share (yes/no and origin combos, the
// initialisation profile), the machine-17 locks, what each page adds (tray rise-up, spit position and
// move-up, X and Y rebound, Y location mode, Z measuring style, rise-up and go-down, and the Z origin
// sensor switching the print-height mode off), and that an edit left as shown writes nothing.
#include <gtest/gtest.h>

#include <functional>

#include "CC_LocalString.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_MotorParam.h"
#include "CheckBoxUI_Custom.h"
#include "EGeneralUnit.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "InitMotorPage_Kit.h"
#include "InitPagesTestSupport.h"
#include "Init_Motor_Tray_Control.h"
#include "Init_Motor_Wiper_Control.h"
#include "Init_Motor_X_Control.h"
#include "Init_Motor_Y2_Control.h"
#include "Init_Motor_Y_Control.h"
#include "Init_Motor_Z_Control.h"
#include "SMotorParam.h"
#include "UiShot.h"
#include "UiTree.h"
#include "ZAxisTestSupport.h"

namespace
{
using InitPagesTest::itemSelect_Send;
using InitPagesTest::selectionClear;
using InitPagesTest::settingsFiles;

// A field of an axis record as the file holds it, and its setter.
template <class TRecord, class TValue, TValue TRecord::*Field>
TValue initMotor_stored()
{
    UiTestKit::UiMachine::reloadSettings();
    TRecord record;
    InitMotorPage_Kit::record_read(record);
    return record.*Field;
}
template <class TRecord, class TValue, TValue TRecord::*Field>
void initMotor_store(TValue value)
{
    EXPECT_TRUE(InitMotorPage_Kit::axisField_store(Field, value));
}
template <class TEntry, TEntry SMotorOriginType::*Entry>
int initMotor_origin()
{
    UiTestKit::UiMachine::reloadSettings();
    return static_cast<int>(GC_Helper::MotorParam().MotorOriginType().*Entry);
}

// One page of the family: how it is opened, its shared fields and what it locks on machine 17.
struct SInitMotorCase
{
    const char* name;
    std::function<DuiLib::CControlUI*(UiTestKit::HostWindow&)> open;
    bool (*exist_get)();
    void (*exist_set)(bool);
    bool (*sensor_get)();
    void (*sensor_set)(bool);
    int (*origin_get)();
    std::vector<int> originOrder;
    EMotorParamType profile;
    int lockedCombo; // -1: none
};

class InitMotorPages : public InitPagesTest::Fixture
{
protected:
    std::vector<SInitMotorCase> cases()
    {
        auto opener = [this](auto* tag) {
            using TPage = std::remove_pointer_t<decltype(tag)>;
            return [this](UiTestKit::HostWindow& host) -> DuiLib::CControlUI* { return open<TPage>(host); };
        };
        return {
            {"X", opener(static_cast<Init_Motor_X_Control*>(nullptr)), initMotor_stored<SAxisCommon_X, bool, &SAxisCommon_X::motor_exist>,
             initMotor_store<SAxisCommon_X, bool, &SAxisCommon_X::motor_exist>,
             initMotor_stored<SAxisCommon_X, bool, &SAxisCommon_X::originSensor_enable>,
             initMotor_store<SAxisCommon_X, bool, &SAxisCommon_X::originSensor_enable>, initMotor_origin<ELocationType_X, &SMotorOriginType::X>,
             {1, 2}, EMotorParamType::X_Limit, -1},
            {"Y", opener(static_cast<Init_Motor_Y_Control*>(nullptr)), initMotor_stored<SAxisCommon_Y, bool, &SAxisCommon_Y::motor_exist>,
             initMotor_store<SAxisCommon_Y, bool, &SAxisCommon_Y::motor_exist>,
             initMotor_stored<SAxisCommon_Y, bool, &SAxisCommon_Y::originSensor_enable>,
             initMotor_store<SAxisCommon_Y, bool, &SAxisCommon_Y::originSensor_enable>, initMotor_origin<int32_t, &SMotorOriginType::Y>,
             {2, 1}, EMotorParamType::Y_Init, 2},
            {"tray", opener(static_cast<Init_Motor_Tray_Control*>(nullptr)),
             initMotor_stored<SAxisCommon_Tray, bool, &SAxisCommon_Tray::motor_exist>, initMotor_store<SAxisCommon_Tray, bool, &SAxisCommon_Tray::motor_exist>,
             initMotor_stored<SAxisCommon_Tray, bool, &SAxisCommon_Tray::originSensor_enable>,
             initMotor_store<SAxisCommon_Tray, bool, &SAxisCommon_Tray::originSensor_enable>, initMotor_origin<int32_t, &SMotorOriginType::Tray>,
             {1, 2}, EMotorParamType::Tray_Init, -1},
            {"wiper", opener(static_cast<Init_Motor_Wiper_Control*>(nullptr)),
             initMotor_stored<SAxisCommon_Wiper, bool, &SAxisCommon_Wiper::motor_exist>,
             initMotor_store<SAxisCommon_Wiper, bool, &SAxisCommon_Wiper::motor_exist>,
             initMotor_stored<SAxisCommon_Wiper, bool, &SAxisCommon_Wiper::originSensor_enable>,
             initMotor_store<SAxisCommon_Wiper, bool, &SAxisCommon_Wiper::originSensor_enable>,
             initMotor_origin<int32_t, &SMotorOriginType::Wiper>, {1, 2}, EMotorParamType::Wiper_Init, -1},
            {"Z", opener(static_cast<Init_Motor_Z_Control*>(nullptr)), initMotor_stored<SAxisCommon_Z, bool, &SAxisCommon_Z::zEnable>,
             initMotor_store<SAxisCommon_Z, bool, &SAxisCommon_Z::zEnable>,
             initMotor_stored<SAxisCommon_Z, bool, &SAxisCommon_Z::originSensor_enable>,
             initMotor_store<SAxisCommon_Z, bool, &SAxisCommon_Z::originSensor_enable>, initMotor_origin<int32_t, &SMotorOriginType::Z>,
             {1, 2}, EMotorParamType::Z_Init, 0},
            {"Y2", opener(static_cast<Init_Motor_Y2_Control*>(nullptr)), initMotor_stored<SAxisCommon_Y2, bool, &SAxisCommon_Y2::motor_exist>,
             initMotor_store<SAxisCommon_Y2, bool, &SAxisCommon_Y2::motor_exist>,
             initMotor_stored<SAxisCommon_Y2, bool, &SAxisCommon_Y2::originSensor_enable>,
             initMotor_store<SAxisCommon_Y2, bool, &SAxisCommon_Y2::originSensor_enable>, initMotor_origin<int32_t, &SMotorOriginType::Y2>,
             {2, 1}, EMotorParamType::Y2_Init, 2},
        };
    }
    static SMotorParam profile(EMotorParamType type) { return MotionTest::storedProfile(type); }
    template <class TChange>
    static void ZAxis_Change(TChange change)
    {
        ZAxisTest::z_Change(change);
    }
};
} // namespace

TEST_F(InitMotorPages, YesNoAndOriginCombosShowTheStoreAndStoreAPickOnEveryPage)
{
    for (const SInitMotorCase& page : cases())
    {
        SCOPED_TRACE(page.name);
        for (const bool value : {true, false})
        {
            page.exist_set(value);
            page.sensor_set(!value);
            UiTestKit::HostWindow host;
            page.open(host);
            ASSERT_TRUE(m_built);
            ASSERT_GE(m_combos.size(), 3u);
            for (const int yesNo : {0, 2})
            {
                EXPECT_EQ(InitPagesTest::itemValues(m_combos[yesNo]), (std::vector<int>{1, 2}));
                EXPECT_EQ(m_combos[yesNo]->GetItemText(0).str(), L"Yes");
                EXPECT_EQ(m_combos[yesNo]->GetItemText(1).str(), L"No");
            }
            EXPECT_EQ(m_combos[0]->GetCurSel(), value ? 0 : 1);
            EXPECT_EQ(m_combos[2]->GetCurSel(), value ? 1 : 0);
            EXPECT_EQ(InitPagesTest::itemValues(m_combos[1]), page.originOrder);
            // Machine 3 locks nothing.
            for (ComboUI_Custom* combo : m_combos)
                EXPECT_TRUE(combo->IsEnabled());
            if (!value)
                continue;
            ASSERT_TRUE(UiTestKit::pickItem(m_combos[0], 1));
            ASSERT_TRUE(UiTestKit::pickItem(m_combos[2], 0));
            ASSERT_TRUE(UiTestKit::pickItem(m_combos[1], 1));
            EXPECT_FALSE(page.exist_get());
            EXPECT_TRUE(page.sensor_get());
            EXPECT_EQ(page.origin_get(), page.originOrder[1]);
        }
    }
}

TEST_F(InitMotorPages, AnItemSelectWithNothingSelectedStoresNoAndOriginZero)
{
    for (const SInitMotorCase& page : cases())
    {
        SCOPED_TRACE(page.name);
        page.exist_set(true);
        page.sensor_set(true);
        UiTestKit::HostWindow host;
        page.open(host);
        ASSERT_GE(m_combos.size(), 3u);
        ASSERT_TRUE(UiTestKit::pickItem(m_combos[1], 0));
        ASSERT_EQ(page.origin_get(), page.originOrder[0]);
        for (ComboUI_Custom* combo : {m_combos[0], m_combos[1], m_combos[2]})
        {
            selectionClear(combo);
            itemSelect_Send(combo);
        }
        EXPECT_FALSE(page.exist_get());
        EXPECT_FALSE(page.sensor_get());
        EXPECT_EQ(page.origin_get(), 0);
    }
}

TEST_F(InitMotorPages, MachineSeventeenLocksTheYAndY2SensorAndTheZMotorCombosShowingTheStore)
{
    Fendrake::CommonBasic().MachineIndex_Set(17);
    for (const SInitMotorCase& page : cases())
    {
        SCOPED_TRACE(page.name);
        page.exist_set(false);
        page.sensor_set(true);
        UiTestKit::HostWindow host;
        page.open(host);
        ASSERT_GE(m_combos.size(), 3u);
        for (int i = 0; i < static_cast<int>(m_combos.size()); ++i)
            EXPECT_EQ(m_combos[i]->IsEnabled(), i != page.lockedCombo) << i;
        EXPECT_EQ(m_combos[0]->GetCurSel(), 1);
        EXPECT_EQ(m_combos[2]->GetCurSel(), 0);
    }
}

TEST_F(InitMotorPages, ProfileEditsShowPulsesStoreTheirOwnFieldAndWriteNothingWhenLeftAsShown)
{
    const std::wstring speedLabel = GeneralUnitHelper::AddCertainUnitAbbreviation_copy(CC_LocalString().StringResource(411), EGeneralUnit::Pulse);
    for (const SInitMotorCase& page : cases())
    {
        SCOPED_TRACE(page.name);
        const SMotorParam before = profile(page.profile);
        UiTestKit::HostWindow host;
        DuiLib::CControlUI* shown = page.open(host);
        ASSERT_GE(m_edits.size(), 2u);
        EXPECT_EQ(MotionTest::text(m_edits[0]), std::to_wstring(before.accTime_ms));
        EXPECT_EQ(MotionTest::text(m_edits[1]), std::to_wstring(before.maxFreq));
        // The speed's label carries pulses, not pulses per second.
        EXPECT_NE(UiTestKit::find<DuiLib::CLabelUI>(shown, speedLabel), nullptr);

        const auto files = settingsFiles();
        InitPagesTest::leaveUnchanged(m_edits[0], m_edits[1]);
        InitPagesTest::leaveUnchanged(m_edits[1], m_edits[0]);
        EXPECT_EQ(settingsFiles(), files);

        ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[0], L"77"));
        ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[1], L"4321"));
        const SMotorParam after = profile(page.profile);
        EXPECT_EQ(after.accTime_ms, 77);
        EXPECT_EQ(after.maxFreq, 4321);
        EXPECT_EQ(after.minFreq, before.minFreq);
        EXPECT_EQ(after.motor, before.motor);
    }
}

TEST_F(InitMotorPages, AMissingProfileLeavesItsEditsEmptyAndTheirWritersStoreNothing)
{
    MotionTest::profileRemove(EMotorParamType::Tray_Init);
    MotionTest::ErrorMark building;
    UiTestKit::HostWindow host;
    open<Init_Motor_Tray_Control>(host);
    EXPECT_TRUE(m_built);
    EXPECT_TRUE(building.Has("failure"));
    ASSERT_EQ(m_edits.size(), 5u);
    EXPECT_EQ(MotionTest::text(m_edits[0]), L"");
    EXPECT_EQ(MotionTest::text(m_edits[1]), L"");

    const auto files = settingsFiles();
    MotionTest::ErrorMark leaving;
    InitPagesTest::leaveUnchanged(m_edits[0], m_edits[2]);
    EXPECT_EQ(leaving.Count("failure"), 1u);
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[1], L"900"));
    EXPECT_GE(leaving.Count("failure"), 2u);
    EXPECT_EQ(settingsFiles(), files);
    SMotorParam none;
    EXPECT_FALSE(GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::Tray_Init, none));
}

TEST_F(InitMotorPages, TrayRowsShareTheirRecordTheCheckBoxStoresOnItsChangeAndTheSpitPositionNeverLogs)
{
    SAxisCommon_Tray tray = GC_Helper::AxisParam().AxisCommon_tray();
    tray.initRiseUp_pulse = 5;
    tray.liftDistance_pulse = 6;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_tray_Set(tray, true));
    CPWCParam_Ready ready = GC_Helper::BasicConfig().pwcParam_Ready();
    ready.m_spitClose.m_tray.m_targetPos_pulse = 7;
    ASSERT_TRUE(GC_Helper::BasicConfig().pwcParam_Ready_Set(ready, true));

    UiTestKit::HostWindow host;
    auto* page = open<Init_Motor_Tray_Control>(host);
    ASSERT_EQ(m_edits.size(), 5u);
    EXPECT_EQ(MotionTest::text(m_edits[2]), L"5");
    EXPECT_EQ(MotionTest::text(m_edits[3]), L"7");
    EXPECT_EQ(MotionTest::text(m_edits[4]), L"6");
    auto* moveUp = UiTestKit::find<CheckBoxUI_Custom>(page, CC_LocalString().StringConnect({240, 57}));
    ASSERT_NE(moveUp, nullptr);
    EXPECT_FALSE(moveUp->GetCheck());

    ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[2], L"50"));
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[4], L"60"));
    // Stored on the change itself: no focus moves afterwards.
    ASSERT_TRUE(UiTestKit::toggle(moveUp));
    UiTestKit::UiMachine::reloadSettings();
    const SAxisCommon_Tray& stored = GC_Helper::AxisParam().AxisCommon_tray();
    EXPECT_EQ(stored.initRiseUp_pulse, 50);
    EXPECT_EQ(stored.liftDistance_pulse, 60);
    EXPECT_TRUE(stored.liftCheck);
    EXPECT_TRUE(stored.motor_exist);

    // A refused spit position: nothing stored, and the page logs nothing (the one record is the store
    // hook's own).
    wendlecot_test::RecordSet_Refuse("CPWCParam_Ready");
    MotionTest::ErrorMark mark;
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[3], L"70"));
    EXPECT_EQ(mark.Count("failure"), 1u) << mark.Text();
    EXPECT_EQ(mark.Text().find("Init_Motor_Tray_Control"), std::string::npos) << mark.Text();
    wendlecot_test::RecordSet_Refuse("");
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::BasicConfig().pwcParam_Ready().pwcParam_Ready_SpitClose().pwcParam_Tray_Pos().targetPos_pulse(), 7);
    // The next leave tries again.
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[3], L"71"));
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::BasicConfig().pwcParam_Ready().pwcParam_Ready_SpitClose().pwcParam_Tray_Pos().targetPos_pulse(), 71);
}

TEST_F(InitMotorPages, ReboundDistancesAndTheYLocationMode)
{
    struct SLocationCase
    {
        int32_t stored;
        int shown;
    };
    for (const SLocationCase& row : {SLocationCase{0, 0}, SLocationCase{1, 1}, SLocationCase{5, -1}})
    {
        SCOPED_TRACE(row.stored);
        initMotor_store<SAxisCommon_Y, int32_t, &SAxisCommon_Y::originLocationMode>(row.stored);
        const auto files = settingsFiles();
        UiTestKit::HostWindow host;
        open<Init_Motor_Y_Control>(host);
        ASSERT_EQ(m_combos.size(), 4u);
        EXPECT_EQ(InitPagesTest::itemValues(m_combos[3]), (std::vector<int>{0, 1}));
        EXPECT_EQ(m_combos[3]->GetCurSel(), row.shown);
        EXPECT_EQ(settingsFiles(), files);
        if (row.shown < 0)
        {
            itemSelect_Send(m_combos[3]);
            EXPECT_EQ((initMotor_stored<SAxisCommon_Y, int32_t, &SAxisCommon_Y::originLocationMode>()), 0);
        }
    }
    {
        UiTestKit::HostWindow host;
        open<Init_Motor_Y_Control>(host);
        ASSERT_EQ(m_edits.size(), 3u);
        ASSERT_TRUE(UiTestKit::pickItem(m_combos[3], 1));
        ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[2], L"-12"));
        UiTestKit::UiMachine::reloadSettings();
        EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_y().originLocationMode, 1);
        EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_y().reboundDis_pulse, -12);
    }
    UiTestKit::HostWindow host;
    open<Init_Motor_X_Control>(host);
    ASSERT_EQ(m_edits.size(), 3u);
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[2], L"33"));
    ASSERT_TRUE(UiTestKit::pickItem(m_combos[2], 0));
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_x().reboundDis_pulse, 33);
    EXPECT_TRUE(GC_Helper::AxisParam().AxisCommon_x().originSensor_enable);
    EXPECT_FLOAT_EQ(GC_Helper::AxisParam().AxisCommon_x().xLimitPos_mm, 3300.0f);
}

TEST_F(InitMotorPages, ZMeasuringStyleAndDistances)
{
    ZAxis_Change([](SAxisCommon_Z& z) {
        z.measureH_style = 1;
        z.initRiseUp_pulse = 12.7f;
        z.initGoDown_pulse = -3.9f;
    });
    const auto files = settingsFiles();
    UiTestKit::HostWindow host;
    auto* page = open<Init_Motor_Z_Control>(host);
    ASSERT_EQ(m_combos.size(), 4u);
    ASSERT_EQ(m_edits.size(), 4u);
    const std::wstring style = CC_LocalString().StringResource(274);
    EXPECT_EQ(m_combos[3]->GetCount(), 2);
    EXPECT_EQ(m_combos[3]->GetItemText(0).str(), style + L"_1");
    EXPECT_EQ(m_combos[3]->GetText().str(), style + L"_2");
    EXPECT_EQ(MotionTest::text(m_edits[2]), L"12");
    EXPECT_EQ(MotionTest::text(m_edits[3]), L"-3");
    // Neither building nor leaving the edits as shown writes.
    InitPagesTest::leaveUnchanged(m_edits[2], m_edits[3]);
    InitPagesTest::leaveUnchanged(m_edits[3], m_edits[2]);
    EXPECT_EQ(settingsFiles(), files);

    ASSERT_TRUE(UiTestKit::pickItem(m_combos[3], 0));
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[2], L"15"));
    const SAxisCommon_Z z = ZAxisTest::storedZ();
    EXPECT_EQ(z.measureH_style, 0);
    EXPECT_FLOAT_EQ(z.initRiseUp_pulse, 15.0f);
    EXPECT_FLOAT_EQ(z.initGoDown_pulse, -3.9f);
    // Nothing selected is no style.
    selectionClear(m_combos[3]);
    MotionTest::ErrorMark mark;
    EXPECT_FALSE(page->Notify_ItemSelect(m_combos[3]));
    EXPECT_TRUE(mark.Has("failure"));
    EXPECT_EQ(ZAxisTest::storedZ().measureH_style, 0);
}

TEST_F(InitMotorPages, ZOriginSensorOffSwitchesThePrintHeightModeOffAndPostsTheChangeOnce)
{
    struct SSensorOffCase
    {
        bool target;
        bool moveBeforeXY;
    };
    for (const SSensorOffCase& row : {SSensorOffCase{false, true}, SSensorOffCase{true, false}})
    {
        SCOPED_TRACE(row.target);
        ZAxis_Change([&](SAxisCommon_Z& z) {
            z.originSensor_enable = true;
            z.zAutoHeight = true;
            z.zOriginConfirm_1 = true;
            z.zOriginConfirm_2 = true;
            z.zMoveBeforeXY = true;
            z.printHeight_target = row.target;
        });
        UiTestKit::HostWindow host;
        open<Init_Motor_Z_Control>(host);
        ASSERT_EQ(m_combos.size(), 4u);
        UiTestKit::BusRecorder bus;
        ASSERT_TRUE(UiTestKit::pickItem(m_combos[2], 1));
        EXPECT_EQ(bus.count(EBrannochId::PrintHeightMode_Z_Changed), 1u);
        const SAxisCommon_Z z = ZAxisTest::storedZ();
        EXPECT_FALSE(z.originSensor_enable);
        EXPECT_FALSE(z.zAutoHeight);
        EXPECT_FALSE(z.zOriginConfirm_1);
        EXPECT_TRUE(z.zOriginConfirm_2);
        EXPECT_EQ(z.zMoveBeforeXY, row.moveBeforeXY);
        EXPECT_TRUE(z.zEnable);
    }
}

TEST_F(InitMotorPages, ZOriginSensorOnPostsNothingAndARefusedPostStoresNothing)
{
    ZAxis_Change([](SAxisCommon_Z& z) {
        z.originSensor_enable = false;
        z.zAutoHeight = true;
        z.zOriginConfirm_1 = true;
        z.zMoveBeforeXY = true;
    });
    UiTestKit::HostWindow host;
    open<Init_Motor_Z_Control>(host);
    ASSERT_EQ(m_combos.size(), 4u);
    {
        UiTestKit::BusRecorder bus;
        ASSERT_TRUE(UiTestKit::pickItem(m_combos[2], 0));
        EXPECT_EQ(bus.count(EBrannochId::PrintHeightMode_Z_Changed), 0u);
    }
    SAxisCommon_Z before = ZAxisTest::storedZ();
    EXPECT_TRUE(before.originSensor_enable);
    EXPECT_TRUE(before.zAutoHeight);
    EXPECT_TRUE(before.zOriginConfirm_1);
    EXPECT_TRUE(before.zMoveBeforeXY);

    CM_Helper::PostRefused_Set(true);
    MotionTest::ErrorMark mark;
    ASSERT_TRUE(UiTestKit::pickItem(m_combos[2], 1));
    CM_Helper::PostRefused_Set(false);
    EXPECT_TRUE(mark.Has("failure"));
    EXPECT_EQ(ZAxisTest::storedZ(), before);
    EXPECT_EQ(m_combos[2]->GetCurSel(), 1);
}

TEST_F(InitMotorPages, TreesGeometryAndShots)
{
    const auto page = [](auto* tag) {
        using TPage = std::remove_pointer_t<decltype(tag)>;
        return [](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* {
            auto* made = new TPage(&pm);
            made->Initialize();
            return made;
        };
    };
    const struct
    {
        const char* name;
        UiTestKit::PageMaker make;
    } pages[] = {
        {"Init_Motor_X_Control", page(static_cast<Init_Motor_X_Control*>(nullptr))},
        {"Init_Motor_Y_Control", page(static_cast<Init_Motor_Y_Control*>(nullptr))},
        {"Init_Motor_Tray_Control", page(static_cast<Init_Motor_Tray_Control*>(nullptr))},
        {"Init_Motor_Wiper_Control", page(static_cast<Init_Motor_Wiper_Control*>(nullptr))},
        {"Init_Motor_Z_Control", page(static_cast<Init_Motor_Z_Control*>(nullptr))},
        {"Init_Motor_Y2_Control", page(static_cast<Init_Motor_Y2_Control*>(nullptr))},
    };
    for (const auto& [name, make] : pages)
    {
        SCOPED_TRACE(name);
        EXPECT_UI_TREE_GOLDEN(name, make);
        UiTestKit::HostWindow host;
        DuiLib::CControlUI* shown = make(host.pm());
        MotionTest::show(host, shown);
        UiTestKit::expectGeometryValid(shown);
        UiTestKit::shot(shown, name);
    }
    Fendrake::CommonBasic().MachineIndex_Set(17);
    EXPECT_UI_TREE_GOLDEN("Init_Motor_Y2_Control_machine17", pages[5].make);
    UiTestKit::HostWindow host;
    DuiLib::CControlUI* shown = pages[5].make(host.pm());
    MotionTest::show(host, shown);
    UiTestKit::expectGeometryValid(shown);
    UiTestKit::shot(shown, "Init_Motor_Y2_Control", "machine17");
}
