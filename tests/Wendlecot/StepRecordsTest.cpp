// Cleaning-programme step records: the runner copies steps through the base with clone and clone_from and
// dispatches on type, so each record must report its own kind and copy whole, and refuse other classes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <typeinfo>

#include "PWCParam_Steps.h"

namespace
{
struct SStepRow
{
    EPwcOperationType type;
    std::function<std::unique_ptr<PWCParam_Base>()> make_default;
    std::function<std::unique_ptr<PWCParam_Base>()> make_filled;
    std::function<bool(const PWCParam_Base&, const PWCParam_Base&)> equal;
};

template <class T>
SStepRow Row(EPwcOperationType type, T filled)
{
    return {type, [] { return std::make_unique<T>(); }, [filled] { return std::make_unique<T>(filled); },
            [](const PWCParam_Base& a, const PWCParam_Base& b) {
                return typeid(a) == typeid(T) && typeid(b) == typeid(T) &&
                       static_cast<const T&>(a) == static_cast<const T&>(b);
            }};
}

std::vector<SStepRow> Rows()
{
    CPWCParam_Wait wait;
    wait.duration_ms(2500);
    CPWCParam_PurgeInk purge;
    purge.m_purgeUnitNames = {"Purge_K", "Purge_W"};
    CPWCParam_Spit_Simple simple;
    simple.m_spitUnitNames = {"H1", "H2"};
    simple.m_spitParam.spitCount_Set(40);
    simple.m_spitParam.spitRang_Max_Set(900);
    PWCParam_Spit spit;
    spit.m_spitPos_IsOrigin = false;
    spit.m_spitPosition_mm = 12.5f;
    spit.m_duration_ms = 3000;
    spit.m_z.m_targetPos_mm = 4.0f;
    spit.m_tray.m_targetPos_pulse = 800;
    spit.m_purge = purge;
    spit.m_spitSimple = simple;
    CPWCParam_AbsorbInkOfHead head;
    head.m_inkTrayHeight_pulse = 1200;
    head.m_zHeight_adjust = true;
    head.m_zHeight_mm = 3.5f;
    head.m_duration_ms = 45000;
    head.m_purge = purge;
    CPWCParam_AbsorbInkOfTray tray;
    static_cast<SPWCParam_Absorb&>(tray) = head;
    CPWCParam_WipeInk wipe;
    wipe.m_headPrepare_mm = -20.0f;
    wipe.m_headWipe_mm = 60.0f;
    wipe.m_brushPosition_pulse = -300;
    wipe.m_brush_drive_name = L"Brush";
    wipe.m_zHeight_adjust = true;
    CPWCParam_Move_X moveX;
    moveX.m_distance_mm = -15.0f;
    CPWCParam_Move_Y moveY;
    moveY.m_moveStyle = EAxisPosition(7);
    moveY.m_targetPos_mm = 100.0f;
    PWCParam_Move_Z moveZ;
    moveZ.m_distance_mm = 2.0f;
    PWCParam_Move_Tray moveTray;
    moveTray.m_targetPos_pulse = 500;
    moveTray.m_moveStyle = EAxisPosition(7);
    PWCParam_Move_Wiper moveWiper;
    moveWiper.m_distance_pulse = 123.7f;
    CPWCParam_MoveContinue cont;
    cont.m_motorId = EMotorId(3);
    cont.m_direction = EDirectionGeneral::Negative;
    PWCParam_DeviceDrive_Open open;
    open.m_displayNames = {"Fan", "Pump"};
    PWCParam_DeviceDrive_Close close;
    close.m_displayNames = {"Fan"};

    using E = EPwcOperationType;
    return {Row(E::Wait, wait),
            Row(E::Spit, spit),
            Row(E::Spit_Simple, simple),
            Row(E::AbsorbInkOfHead, head),
            Row(E::AbsorbInkOfTray, tray),
            Row(E::WipeInk, wipe),
            Row(E::PurgeInk, purge),
            Row(E::GoHome_X, CPWCParam_GoHome_X()),
            Row(E::GoHome_Y, CPWCParam_GoHome_Y()),
            Row(E::GoHome_Z, PWCParam_GoHome_Z()),
            Row(E::GoHome_Tray, PWCParam_GoHome_Tray()),
            Row(E::GoHome_Wiper, PWCParam_GoHome_Wiper()),
            Row(E::Move_X, moveX),
            Row(E::Move_Y, moveY),
            Row(E::Move_Z, moveZ),
            Row(E::Move_Tray, moveTray),
            Row(E::Move_Wiper, moveWiper),
            Row(E::MoveContinue, cont),
            Row(E::DeviceDrive_Open, open),
            Row(E::DeviceDrive_Close, close)};
}
} // namespace

TEST(StepRecords, EachKindReportsItsTypeAndCopiesWhole)
{
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 20u);
    for (size_t i = 0; i < rows.size(); ++i)
    {
        SCOPED_TRACE(i);
        const auto& row = rows[i];
        EXPECT_EQ(static_cast<int>(row.type), static_cast<int>(i) + 1);
        const auto filled = row.make_filled();
        EXPECT_EQ(filled->type(), row.type);

        const std::unique_ptr<PWCParam_Base> copy(filled->clone());
        ASSERT_NE(copy.get(), filled.get());
        EXPECT_EQ(copy->type(), row.type);
        EXPECT_TRUE(row.equal(*copy, *filled));

        const auto target = row.make_default();
        EXPECT_TRUE(target->clone_from(*filled));
        EXPECT_TRUE(row.equal(*target, *filled));
    }
}

TEST(StepRecords, CopyFromAnotherKindIsRefusedAndChangesNothing)
{
    const auto rows = Rows();
    for (size_t i = 0; i < rows.size(); ++i)
    {
        for (size_t j = 0; j < rows.size(); ++j)
        {
            if (i == j)
                continue;
            SCOPED_TRACE(std::to_string(i) + " from " + std::to_string(j));
            const auto target = rows[i].make_filled();
            EXPECT_FALSE(target->clone_from(*rows[j].make_filled()));
            EXPECT_TRUE(rows[i].equal(*target, *rows[i].make_filled()));
        }
    }

    // A class derived further from a record would be sliced by a copy, so it is refused both ways.
    struct SWaitPlus : CPWCParam_Wait
    {
        int extra = 7;
    };
    SWaitPlus plus;
    plus.duration_ms(10);
    CPWCParam_Wait wait;
    EXPECT_FALSE(wait.clone_from(plus));
    EXPECT_EQ(wait.duration_ms(), 0);
    EXPECT_FALSE(plus.clone_from(wait));
    EXPECT_EQ(plus.duration_ms(), 10);
}
