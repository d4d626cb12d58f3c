// The registry of running continuous moves and the library's life cycle, on the packet link with the
// emulator's motion model: empty slots, synchronous starts, replacing a running move, the tray's
// refusal, refused creates, Initialize twice, and the release at UnInitialize stopping every axis that
// a registered move still drives.
#include <atomic>
#include <functional>
#include <thread>

#include "CMotorMoveStart.h"
#include "CMotorMoveStart_X.h"
#include "CMotorMoveStart_Y.h"
#include "CSerialize_Resolution.h"
#include "CSimulatePrint.h"
#include "CSerialize_UnitConvert.h"
#include "CTarnovel_Global.h"
#include "MotorMoveStart_Tray.h"
#include "Tarnovel.h"
#include "TarnovelFixture.h"
#include "TarnovelHelper.h"

using namespace tarnoveltest;

namespace motionregistrytest
{
constexpr uint32_t UntilStopped = uint32_t(std::numeric_limits<int32_t>::max());

SMotorParam Profile(EMotorId motor)
{
    return {motor, 1000, 100, 0, 10};
}

EEmuAxis Axis_Of(EMotorId motor)
{
    switch (motor)
    {
    case EMotorId::X: return EEmuAxis::X;
    case EMotorId::Y: return EEmuAxis::Y;
    case EMotorId::Tray: return EEmuAxis::Tray;
    case EMotorId::Z: return EEmuAxis::Z;
    case EMotorId::Wiper: return EEmuAxis::Wiper;
    default: return EEmuAxis::Y2;
    }
}

std::vector<SEmuMoveRecord> Moves_Of(EEmuAxis axis)
{
    std::vector<SEmuMoveRecord> out;
    for (const auto& m : CEmuMotion::Instance().Moves_Get())
        if (m.Axis == axis)
            out.push_back(m);
    return out;
}

// One kind of continuous move: its motor, its start and stop through the registry, its slot.
struct SKind
{
    const char* name;
    EMotorId motor;
    std::function<bool(CTarnovel_Global&, bool async, EDirectionGeneral)> start;
    std::function<bool(CTarnovel_Global&)> stop;
    std::function<CustomThreadBase*(CTarnovel_Global&)> slot;
};

std::vector<SKind> Kinds_Get()
{
    return {
        {"X", EMotorId::X,
         [](CTarnovel_Global& g, bool a, EDirectionGeneral d) { return g.MotorMoveStart_X(a, Profile(EMotorId::X), d, false); },
         [](CTarnovel_Global& g) { return g.MotorMoveStop_X(); },
         [](CTarnovel_Global& g) -> CustomThreadBase* { return g.MotorMoveStart_X_Get(); }},
        {"Y", EMotorId::Y,
         [](CTarnovel_Global& g, bool a, EDirectionGeneral d) { return g.MotorMoveStart_Y(a, Profile(EMotorId::Y), d, false); },
         [](CTarnovel_Global& g) { return g.MotorMoveStop_Y(); },
         [](CTarnovel_Global& g) -> CustomThreadBase* { return g.MotorMoveStart_Y_Get(); }},
        {"Z", EMotorId::Z,
         [](CTarnovel_Global& g, bool a, EDirectionGeneral d) { return g.MotorMoveStart_Z(a, Profile(EMotorId::Z), d, false); },
         [](CTarnovel_Global& g) { return g.MotorMoveStop_Z(); },
         [](CTarnovel_Global& g) -> CustomThreadBase* { return g.MotorMoveStart_Z_Get(); }},
        {"Y2", EMotorId::Y2,
         [](CTarnovel_Global& g, bool a, EDirectionGeneral d) { return g.MotorMoveStart_Y2(a, Profile(EMotorId::Y2), d, false); },
         [](CTarnovel_Global& g) { return g.MotorMoveStop_Y2(); },
         [](CTarnovel_Global& g) -> CustomThreadBase* { return g.MotorMoveStart_Y2_Get(); }},
        {"tray", EMotorId::Tray,
         [](CTarnovel_Global& g, bool a, EDirectionGeneral d) { return g.MotorMoveStart_Tray(a, Profile(EMotorId::Tray), d, false); },
         [](CTarnovel_Global& g) { return g.MotorMoveStop_Tray(); },
         [](CTarnovel_Global& g) -> CustomThreadBase* { return g.MotorMoveStart_Tray_Get(); }},
    };
}

class MotionRegistryTest : public TarnovelTest
{
protected:
    void SetUp() override
    {
        TarnovelTest::SetUp();
        Motion_On();
        ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(254, false)); // ten X pixels a millimetre
        Axis_At(EEmuAxis::X, 300);
        ASSERT_TRUE(Tarnovel::Initialize());
        ASSERT_NE(Tarnovel::Global_Get(), nullptr);
    }

    void TearDown() override
    {
        EXPECT_TRUE(Tarnovel::UnInitialize());
        TarnovelTest::TearDown();
    }

    static CTarnovel_Global& Registry() { return *Tarnovel::Global_Get(); }

    // Waits until the axis's run shows in the emulator (so that a stop finds it moving).
    static bool Running(EEmuAxis axis)
    {
        return Eventually([axis] {
            const auto moves = Moves_Of(axis);
            return !moves.empty() && !moves.back().Ended && CEmuMotion::Instance().IsBusy(axis);
        });
    }
};

TEST_F(MotionRegistryTest, StopsOfEmptySlotsAreTrueAndSendNothing)
{
    for (const SKind& kind : Kinds_Get())
        EXPECT_TRUE(kind.stop(Registry())) << kind.name;
    EXPECT_TRUE(Registry().MotorMoveStop());
    EXPECT_TRUE(TarnovelHelper::MotorMoveStop_X());
    EXPECT_TRUE(Emu().PacketCommands_Get().empty());
}

TEST_F(MotionRegistryTest, InitializeTwiceKeepsTheRegistryAndCallsWithoutOneFail)
{
    CTarnovel_Global* first = Tarnovel::Global_Get();
    EXPECT_TRUE(Tarnovel::Initialize());
    EXPECT_EQ(Tarnovel::Global_Get(), first);

    EXPECT_TRUE(Tarnovel::UnInitialize());
    EXPECT_EQ(Tarnovel::Global_Get(), nullptr);
    EXPECT_TRUE(Tarnovel::UnInitialize());
    // Without a registry the API refuses instead of touching a missing object.
    const std::string mark = Log_Mark();
    EXPECT_FALSE(TarnovelHelper::MotorMoveStart_Y(true, Profile(EMotorId::Y), EDirectionGeneral::Positive, false));
    EXPECT_FALSE(TarnovelHelper::MotorMoveStop_Y());
    EXPECT_EQ(Count_Of(Log_After(mark), "failure: the motion library is not initialised"), 2);
    EXPECT_TRUE(Emu().PacketCommands_Get().empty());
    ASSERT_TRUE(Tarnovel::Initialize());
}

// A synchronous start returns after the whole move, with nothing registered, and is true whatever the
// move did; only a refused Create is false.
TEST_F(MotionRegistryTest, SynchronousStartRunsToTheEndAndLeavesTheSlotEmpty)
{
    for (const SKind& kind : Kinds_Get())
    {
        SCOPED_TRACE(kind.name);
        // The run stops at the axis's travel end 2000 counts on.
        const EEmuAxis axis = Axis_Of(kind.motor);
        SEmuAxisFixture fixture = CEmuMotion::Instance().Fixture_Get(axis);
        fixture.TravelMax = CEmuMotion::Instance().Position_Get(axis) + 2000;
        CEmuMotion::Instance().Fixture_Set(axis, fixture);
        CEmuMotion::Instance().Moves_Clear();

        EXPECT_TRUE(kind.start(Registry(), false, EDirectionGeneral::Positive));
        EXPECT_EQ(kind.slot(Registry()), nullptr);
        const auto moves = Moves_Of(axis);
        ASSERT_EQ(moves.size(), 1u);
        EXPECT_TRUE(moves[0].Ended);
        EXPECT_EQ(moves[0].To, fixture.TravelMax);
    }

    // The board refuses the Y2 start: the procedure fails, the start is still true.
    CEmuMotion::Instance().Fault_Set(EEmuAxis::Y2, EEmuAxisFault::Refused);
    const std::string mark = Log_Mark();
    EXPECT_TRUE(Registry().MotorMoveStart_Y2(false, Profile(EMotorId::Y2), EDirectionGeneral::Positive, false));
    EXPECT_EQ(Registry().MotorMoveStart_Y2_Get(), nullptr);
    EXPECT_NE(Log_After(mark).find("m_processState = "), std::string::npos);
    CEmuMotion::Instance().Fault_Set(EEmuAxis::Y2, EEmuAxisFault::None);

    // The generic move commands nothing and ends once its axis rests.
    EXPECT_TRUE(Registry().MotorMoveStart(false, Profile(EMotorId::Wiper), EDirectionGeneral::Positive, false));
    EXPECT_EQ(Registry().MotorMoveStart_Get(), nullptr);
}

// X, Y, Z and Y2: a second start ends the running move (its abort stops the motor) and runs the new one.
TEST_F(MotionRegistryTest, StartingAKindThatRunsReplacesTheRunningMove)
{
    for (const SKind& kind : Kinds_Get())
    {
        if (kind.motor == EMotorId::Tray)
            continue;
        SCOPED_TRACE(kind.name);
        const EEmuAxis axis = Axis_Of(kind.motor);
        CEmuMotion::Instance().Moves_Clear();
        Emu().PacketRecords_Clear();

        ASSERT_TRUE(kind.start(Registry(), true, EDirectionGeneral::Positive));
        ASSERT_TRUE(Running(axis));
        CustomThreadBase* first = kind.slot(Registry());
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->IsRunning());

        ASSERT_TRUE(kind.start(Registry(), true, EDirectionGeneral::Positive));
        ASSERT_TRUE(Running(axis));
        EXPECT_EQ(Words_Of(Cmd_MoveStop), std::vector<uint32_t>{uint32_t(kind.motor)});
        auto moves = Moves_Of(axis);
        ASSERT_EQ(moves.size(), 2u);
        EXPECT_TRUE(moves[0].Stopped);
        ASSERT_NE(kind.slot(Registry()), nullptr);
        EXPECT_TRUE(kind.slot(Registry())->IsRunning());

        EXPECT_TRUE(kind.stop(Registry()));
        EXPECT_EQ(kind.slot(Registry()), nullptr);
        moves = Moves_Of(axis);
        EXPECT_TRUE(moves.back().Stopped);
        EXPECT_FALSE(CEmuMotion::Instance().IsBusy(axis));
    }
}

// A synchronous start holds the registry lock for the whole move: a stop from another thread waits for
// the move's own end (here the travel end) instead of finding an empty slot at once.
TEST_F(MotionRegistryTest, SynchronousStartHoldsTheRegistryUntilTheMoveEnds)
{
    SEmuAxisFixture fixture = CEmuMotion::Instance().Fixture_Get(EEmuAxis::Y);
    fixture.TravelMax = CEmuMotion::Instance().Position_Get(EEmuAxis::Y) + 20000;
    fixture.RunRate = 20;
    CEmuMotion::Instance().Fixture_Set(EEmuAxis::Y, fixture);
    bool started = false;
    std::thread mover([&started] {
        started = TarnovelHelper::MotorMoveStart_Y(false, Profile(EMotorId::Y), EDirectionGeneral::Positive, false);
    });
    ASSERT_TRUE(Running(EEmuAxis::Y));
    EXPECT_TRUE(TarnovelHelper::MotorMoveStop_Y());
    const auto moves = Moves_Of(EEmuAxis::Y);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_TRUE(moves[0].Ended);
    EXPECT_FALSE(moves[0].Stopped);
    EXPECT_EQ(moves[0].To, fixture.TravelMax);
    mover.join();
    EXPECT_TRUE(started);
    EXPECT_TRUE(Commands_Of(Cmd_MoveStop).empty());
}

// The generic move is replaced by a stop request: its thread ends without a motor stop command.
TEST_F(MotionRegistryTest, GenericMoveIsReplacedWithoutAMotorStop)
{
    // The wiper never rests, so the generic move waits for it until told to stop.
    CEmuMotion::Instance().Fault_Set(EEmuAxis::Wiper, EEmuAxisFault::NeverIdle);
    ASSERT_TRUE(Registry().MotorMoveStart(true, Profile(EMotorId::Wiper), EDirectionGeneral::Positive, false));
    CMotorMoveStart* first = Registry().MotorMoveStart_Get();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(Eventually([first] { return first->IsRunning(); }));

    ASSERT_TRUE(Registry().MotorMoveStart(true, Profile(EMotorId::Wiper), EDirectionGeneral::Positive, false));
    ASSERT_NE(Registry().MotorMoveStart_Get(), nullptr);
    EXPECT_TRUE(Registry().MotorMoveStart_Get()->IsRunning());
    EXPECT_TRUE(Registry().MotorMoveStop());
    EXPECT_EQ(Registry().MotorMoveStart_Get(), nullptr);
    EXPECT_TRUE(Commands_Of(Cmd_MoveStop).empty());
    CEmuMotion::Instance().Fault_Set(EEmuAxis::Wiper, EEmuAxisFault::None);
}

// The tray refuses a second start while its slot holds a move, running or ended, until its stop.
TEST_F(MotionRegistryTest, TrayIsRefusedUntilItsSlotIsStopped)
{
    ASSERT_TRUE(TarnovelHelper::MotorMoveStart_Tray(true, Profile(EMotorId::Tray), EDirectionGeneral::Positive, false));
    ASSERT_TRUE(Running(EEmuAxis::Tray));
    const std::string mark = Log_Mark();
    EXPECT_FALSE(TarnovelHelper::MotorMoveStart_Tray(true, Profile(EMotorId::Tray), EDirectionGeneral::Negative, false));
    EXPECT_EQ(Count_Of(Log_After(mark), "CTarnovel_Global.cpp,MotorMoveStart_Tray,"), 1);
    EXPECT_TRUE(Commands_Of(Cmd_MoveStop).empty()) << "the running tray move is not touched";
    EXPECT_TRUE(CEmuMotion::Instance().IsBusy(EEmuAxis::Tray));
    EXPECT_TRUE(TarnovelHelper::MotorMoveStop_Tray());
    EXPECT_EQ(Words_Of(Cmd_MoveStop), std::vector<uint32_t>{3});

    // A homing that has ended by itself still holds the slot.
    ASSERT_TRUE(TarnovelHelper::MotorMoveStart_Tray(true, Profile(EMotorId::Tray), EDirectionGeneral::Negative, false));
    MotorMoveStart_Tray* homing = Registry().MotorMoveStart_Tray_Get();
    ASSERT_NE(homing, nullptr);
    ASSERT_TRUE(Ends(*homing));
    EXPECT_FALSE(TarnovelHelper::MotorMoveStart_Tray(true, Profile(EMotorId::Tray), EDirectionGeneral::Positive, false));
    EXPECT_EQ(Registry().MotorMoveStart_Tray_Get(), homing);
    EXPECT_TRUE(TarnovelHelper::MotorMoveStop_Tray());
    EXPECT_EQ(Registry().MotorMoveStart_Tray_Get(), nullptr);
    EXPECT_TRUE(TarnovelHelper::MotorMoveStart_Tray(true, Profile(EMotorId::Tray), EDirectionGeneral::Negative, false));
    EXPECT_NE(Registry().MotorMoveStart_Tray_Get(), nullptr);
}

TEST_F(MotionRegistryTest, RefusedCreateIsLoggedOnceAndRegistersNothing)
{
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Busy);
    const std::string mark = Log_Mark();
    EXPECT_FALSE(TarnovelHelper::MotorMoveStart_Y(true, Profile(EMotorId::Y), EDirectionGeneral::Positive, true));
    EXPECT_FALSE(TarnovelHelper::MotorMoveStart_X(false, Profile(EMotorId::X), EDirectionGeneral::Positive, true));
    const std::string log = Log_After(mark);
    EXPECT_EQ(Count_Of(log, "CTarnovel_Global.cpp,MotorMoveStart_Y,"), 1);
    EXPECT_EQ(Count_Of(log, "CTarnovel_Global.cpp,MotorMoveStart_X,"), 1);
    EXPECT_EQ(Registry().MotorMoveStart_Y_Get(), nullptr);
    EXPECT_EQ(Registry().MotorMoveStart_X_Get(), nullptr);
    EXPECT_TRUE(Emu().PacketCommands_Get().empty());
    EXPECT_TRUE(PS_Helper::Transitions_Get().empty());
}

// While the board reports Z busy the API's Z start is true and starts nothing; once Z rests it runs.
TEST_F(MotionRegistryTest, ZStartWhileZIsBusyDoesNothing)
{
    CEmuMotion::Instance().Fault_Set(EEmuAxis::Z, EEmuAxisFault::NeverIdle);
    ASSERT_TRUE(Eventually([] { return AutoReportValue_Help::IsMotorBusy_Z(); }));
    EXPECT_TRUE(TarnovelHelper::MotorMoveStart_Z(true, Profile(EMotorId::Z), EDirectionGeneral::Positive, false));
    EXPECT_EQ(Registry().MotorMoveStart_Z_Get(), nullptr);
    EXPECT_TRUE(Emu().PacketCommands_Get().empty());

    CEmuMotion::Instance().Fault_Set(EEmuAxis::Z, EEmuAxisFault::None);
    ASSERT_TRUE(Eventually([] { return !AutoReportValue_Help::IsMotorBusy_Z(); }));
    EXPECT_TRUE(TarnovelHelper::MotorMoveStart_Z(true, Profile(EMotorId::Z), EDirectionGeneral::Positive, false));
    EXPECT_NE(Registry().MotorMoveStart_Z_Get(), nullptr);
    ASSERT_TRUE(Running(EEmuAxis::Z));
    EXPECT_EQ(Words_Of(Cmd_MoveStart), std::vector<uint32_t>{0x104});
    EXPECT_TRUE(TarnovelHelper::MotorMoveStop_Z());
}

std::atomic<int> g_deleted{0};

// The registry's procedures, counted when deleted.
template <class TProcedure> class CCounted : public TProcedure
{
public:
    ~CCounted() override { ++g_deleted; }
};

// Release with every slot occupied: all seven procedures are stopped and deleted, and each axis that a
// registered move drives gets a stop command, so that none is left running with nothing to stop it.
TEST_F(MotionRegistryTest, UnInitializeStopsTheAxesAndDeletesAllSevenProcedures)
{
    g_deleted = 0;
    auto* generic = new CCounted<CMotorMoveStart>();
    auto* x = new CCounted<CMotorMoveStart_X>();
    auto* y = new CCounted<CMotorMoveStart_Y>();
    auto* tray = new CCounted<MotorMoveStart_Tray>();
    auto* z = new CCounted<MotorMoveStart_Z>();
    auto* y2 = new CCounted<MotorMoveStart_Y2>();
    auto* simulate = new CCounted<CSimulatePrint>();
    ASSERT_TRUE(generic->Create(Profile(EMotorId::Wiper), EDirectionGeneral::Positive, false));
    ASSERT_TRUE(x->Create(Profile(EMotorId::X), EDirectionGeneral::Positive, false));
    ASSERT_TRUE(Running(EEmuAxis::X));
    ASSERT_TRUE(x->IsRunning());
    ASSERT_TRUE(y->Create(Profile(EMotorId::Y), EDirectionGeneral::Positive, false));
    ASSERT_TRUE(tray->Create(Profile(EMotorId::Tray), EDirectionGeneral::Positive, false));
    ASSERT_TRUE(z->Create(Profile(EMotorId::Z), EDirectionGeneral::Positive, false));
    ASSERT_TRUE(y2->Create(Profile(EMotorId::Y2), EDirectionGeneral::Positive, false));
    ASSERT_TRUE(simulate->Create(false));
    ASSERT_TRUE(simulate->Start("Simulate_Print"));
    Registry().MotorMoveStart_Set(generic);
    Registry().MotorMoveStart_X_Set(x);
    Registry().MotorMoveStart_Y_Set(y);
    Registry().MotorMoveStart_Tray_Set(tray);
    Registry().MotorMoveStart_Z_Set(z);
    Registry().MotorMoveStart_Y2_Set(y2);
    Registry().SimulatePrint_Set(simulate);
    // The tray shares X's busy bit, so its move waits for X to rest and is registered without moving.
    for (EEmuAxis axis : {EEmuAxis::X, EEmuAxis::Y, EEmuAxis::Z, EEmuAxis::Y2})
        ASSERT_TRUE(Running(axis)) << int(axis);

    EXPECT_TRUE(Tarnovel::UnInitialize());
    EXPECT_EQ(Tarnovel::Global_Get(), nullptr);
    EXPECT_EQ(g_deleted.load(), 7);
    std::vector<uint32_t> stops = Words_Of(Cmd_MoveStop);
    std::sort(stops.begin(), stops.end());
    EXPECT_EQ(stops, (std::vector<uint32_t>{1, 2, 3, 4, 6}));
    for (EEmuAxis axis : {EEmuAxis::X, EEmuAxis::Y, EEmuAxis::Z, EEmuAxis::Y2})
    {
        EXPECT_TRUE(Moves_Of(axis).back().Stopped) << int(axis);
        EXPECT_FALSE(CEmuMotion::Instance().IsBusy(axis)) << int(axis);
    }
    ASSERT_TRUE(Tarnovel::Initialize());
}

} // namespace motionregistrytest
