// The UV-lamp pass of a type-5 record on each flatbed class, against the emulated main and head boards:
// the carriage brought before the span only when it is not there already, the crossing with the UV
// range of the span, the Y step started while the carriage still crosses, and each part failing on its
// own (missing record, refused move, failed position read, a motor that never comes to rest) while the
// record is always given back.
#include "CSerialize_Resolution.h"
#include "LoFixture.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "CSerialize_AxisPrint.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_UnitConvert.h"
#include "DravikFixture.h"
#include "Serialize_UVParam.h"

namespace
{
using namespace lotest;
using draviktest::Emu;

// What a test reads and sets on a pass sender of any class, and its start move called from the test's
// own thread on a sender that was never started.
class IUvPassProbe
{
public:
    virtual ~IUvPassProbe() = default;
    virtual bool FirstBand() const = 0;
    virtual void FirstBand_Set(bool first) = 0;
    virtual bool StartMove(const BandInfo_Base& record) = 0;
};

// A sender of class Cls whose job start goes straight to the band loop with the run-up given and the
// first band ahead or not (as the preparation leaves it), and whose job end stops at
// AllBandSendCompleted, so the pass depends on neither.
template <typename Cls>
class UvPassSender : public Cls, public IUvPassProbe
{
public:
    UvPassSender(int32_t accPixel, bool firstBand) : m_acc(accPixel), m_first(firstBand) {}
    ~UvPassSender() override { this->StopAndWaitExit(CTiberonClock::Infinite); }

    bool FirstBand() const override { return this->m_isFirstBand; }
    void FirstBand_Set(bool first) override { this->m_isFirstBand = first; }
    bool StartMove(const BandInfo_Base& record) override { return this->UVLamp_V_Motion_move2startpos(record); }

protected:
    bool Print_Job_Start() override
    {
        this->m_isFirstBand = m_first;
        this->m_xAccDis_pixel = m_acc;
        return this->State_Go(ELoStep::WaitBandInfo);
    }
    bool AllBandSendCompleted() override
    {
        this->Stop();
        return true;
    }

private:
    int32_t m_acc;
    bool m_first;
};

template <typename Cls>
std::unique_ptr<SendPrintCmd_LoMachine> UvPass_Make(int32_t acc, bool firstBand, IUvPassProbe*& probe)
{
    auto made = std::make_unique<UvPassSender<Cls>>(acc, firstBand);
    probe = made.get();
    return made;
}

std::unique_ptr<SendPrintCmd_LoMachine> UvPass_Make(int lo, int32_t acc, bool firstBand, IUvPassProbe*& probe)
{
    switch (lo)
    {
    case 2:
        return UvPass_Make<SendPrintCmd_Lo2>(acc, firstBand, probe);
    case 3:
        return UvPass_Make<SendPrintCmd_Lo3>(acc, firstBand, probe);
    case 4:
        return UvPass_Make<SendPrintCmd_Lo4>(acc, firstBand, probe);
    default:
        return UvPass_Make<SendPrintCmd_Lo1>(acc, firstBand, probe);
    }
}

struct SUvPassMove
{
    int direction;
    uint32_t length;
    bool operator==(const SUvPassMove&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SUvPassMove& m)
{
    return out << (m.direction > 0 ? "+" : "-") << m.length;
}

using Range = std::array<uint32_t, 4>;

class LoUvPassTest : public LoTest
{
protected:
    static constexpr int32_t Acc_pixel = 300;
    static constexpr int32_t XStep = 4;

    void SetUp() override
    {
        LoTest::SetUp();
        if (HasFatalFailure())
            return;
        // 20 pixels per mm: lamp distance A of 10 mm is 200 pixels, B is 0. The machine's origin is on
        // the left, which only Lo1 takes for the lamp distances (the others keep the right).
        ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(508, false)); // twenty X pixels a millimetre
        ASSERT_EQ(GC_Helper::mm_2_pixel_X(10.0f), 200);
        ASSERT_EQ(GC_Helper::AxisParam().AxisCommon_x().gearRatio, 1.0);
        SUVCommonParam uv = GC_Helper::UVParam().UVCommonParam();
        uv.motionCompensationA_mm = 10.0f;
        uv.motionCompensationB_mm = 0.0f;
        // Every lamp cures in both directions, without offsets: the range is the span.
        uv.LeftUV_MoveLeft_On = uv.LeftUV_MoveRight_On = uv.RightUV_MoveLeft_On = uv.RightUV_MoveRight_On = true;
        uv.UVRange_Scale = 1.0f;
        ASSERT_TRUE(GC_Helper::UVParam().UVCommonParam_Set(uv, false));
        Emu().MachineOrigin_AtRight_Set(false);
    }

    // A new sender of class lo and a pool for it; the carriage put at x (the model and the head board's
    // live counter, which the position reads latch).
    void Sender_Make(int lo, int32_t carriage, bool firstBand = false)
    {
        Job_Renew(UvPass_Make(lo, Acc_pixel, firstBand, m_probe));
        CEmuMotion::Instance().Position_Set(EEmuAxis::X, carriage);
        for (int i = 0; i < 4; ++i)
            Emu().Register_Set(static_cast<uint16_t>(0x413C + i), static_cast<uint8_t>(uint32_t(carriage) >> (8 * i)));
        Emu().Flatbed_Records_Clear();
    }

    // The job with the pass's x step.
    bool Start(const std::vector<SRecordShape>& records)
    {
        Pool_Ready();
        ISendPrintCmd::SInParam param;
        param.frequencyDivision = XStep;
        param.bandInfoQueue = Pool().Get();
        if (!m_sender->I_Create(param))
            return false;
        for (const SRecordShape& r : records)
            if (!Pool().Push(r))
                return false;
        Pool().Complete();
        return true;
    }

    // A type-5 record: span from xStart over fireCount x 4 pixels.
    static SRecordShape Pass(EScanDirection_X dir, int32_t xStart, int32_t fireCount, int32_t yStep,
                             EPrintSpeedMode speed = EPrintSpeedMode::High)
    {
        SRecordShape shape;
        shape.type = EBandInfoType::ExtraPass;
        shape.dir = dir;
        shape.xStart = xStart;
        shape.fireCount = fireCount;
        shape.yStep = yStep;
        shape.speed = speed;
        return shape;
    }

    static std::vector<SUvPassMove> Moves(EEmuMotor motor)
    {
        std::vector<SUvPassMove> out;
        for (const SEmuMotorMove& m : Emu().MotorMoves_Get())
            if (m.Motor == motor)
                out.push_back({m.Direction, m.Length});
        return out;
    }

    static std::vector<Range> Ranges()
    {
        std::vector<Range> out;
        for (const SEmuUvRecord& r : Emu().UvRecords_Get())
            if (r.Kind == EEmuUvKind::Range)
                out.push_back(r.Range);
        return out;
    }

    // The UV-pass steps' own error lines (the device stack logs its own beside them).
    static bool PassFailureLogged(const std::string& errors, const char* part)
    {
        return errors.find(std::string(",") + part + ",") != std::string::npos;
    }

    IUvPassProbe* m_probe = nullptr;

    // The pass ran as one state and its record went back.
    void Released_Expect(int lo)
    {
        EXPECT_TRUE(InOrder(Steps(), {"BandCmd_Process", "BandCmd_Process_UVLamp_V_Motion", "Input_Release",
                                      "WaitBandInfo", "AllBandSendCompleted"}))
            << Join(Steps());
        EXPECT_EQ(Count(Steps(), "BandCmd_Process_UVLamp_V_Motion"), 1u);
        EXPECT_EQ(Pool().Waiting(), 0);
        const std::wstring prefix = L"Lo" + std::to_wstring(lo) + L":";
        EXPECT_TRUE(HasText(StepTexts(), prefix + L"Process UVLamp VMotion!"));
        EXPECT_TRUE(HasText(StepTexts(), prefix + (lo == 3 ? L"Input_Release!" : L"Input Release!")));
    }
};

constexpr auto UvPass_L2R = EScanDirection_X::Left2Right;
constexpr auto UvPass_R2L = EScanDirection_X::Right2Left;

// X start 2000, 100 fires of 4 pixels: the span 2000-2400, run-up 300. Lo1 takes the board's origin (left)
// for the lamp distances: start offset A = 200, target 1500, end overrun B = 0, crossing to 2700. Lo2-Lo4
// keep the origin on the right: start offset B = 0, target 1700, end overrun A = 200, crossing to 2900.
TEST_F(LoUvPassTest, StartMoveOnlyWhenNeededThenTheCrossingByClass)
{
    const struct
    {
        int lo;
        int32_t carriage;
        std::vector<SUvPassMove> x;
    } cases[] = {
        // 1950 <= 1500 + 500: stays, crosses 750. 2100: back 600 to 1500, crosses 1200.
        {1, 1950, {{+1, 750}}},
        {1, 2100, {{-1, 600}, {+1, 1200}}},
        // 2100 <= 1700 + 500: stays. 2300: back 600 to 1700.
        {2, 2100, {{+1, 800}}},
        {2, 2300, {{-1, 600}, {+1, 1200}}},
        {3, 2100, {{+1, 800}}},
        {3, 2300, {{-1, 600}, {+1, 1200}}},
        {4, 2100, {{+1, 800}}},
        {4, 2300, {{-1, 600}, {+1, 1200}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE("Lo" + std::to_string(c.lo) + " at " + std::to_string(c.carriage));
        Sender_Make(c.lo, c.carriage);
        const std::string mark = Log_Mark();
        ASSERT_TRUE(Start({Pass(UvPass_L2R, 2000, 100, 0)}));
        ASSERT_TRUE(Job_Ends());
        EXPECT_EQ(Moves(EEmuMotor::X), c.x);
        // Each curing move gets the span as its range (the start move too: it is not the job's first).
        const Range span{2000, 2400, 2000, 2400};
        EXPECT_EQ(Ranges(), std::vector<Range>(c.x.size(), span));
        // Y step 0 is still a move, of 0 pulses.
        EXPECT_EQ(Moves(EEmuMotor::Y0), (std::vector<SUvPassMove>{{+1, 0}}));
        const std::string errors = Log_After(mark);
        for (const char* part : {"BandCmd_Process_UVLamp_V_Motion", "UVLamp_V_Motion_move2startpos",
                                 "UVLamp_V_Motion_move2printting", "UVLamp_V_Motion_moveystep"})
            EXPECT_FALSE(PassFailureLogged(errors, part)) << errors;
        Released_Expect(c.lo);
    }
}

TEST_F(LoUvPassTest, ANegativePassStartsBeyondTheSpanEndWithItsIncreaseAndEndsAtZeroAtMost)
{
    // Span 1000-1400 plus 40 of X increase. Lo1 (origin left), negative pass: start offset B = 0, target
    // 1440 + 300 = 1740, so the carriage at 1000 goes there (+740); end overrun A = 200: the crossing
    // ends at 1000 - 200 - 300 = 500 (-1240).
    Sender_Make(1, 1000);
    SRecordShape pass = Pass(UvPass_R2L, 1000, 100, -80);
    pass.xIncrease = 40;
    // Then span 300-700: target 1000, the carriage at 500 stands within 500 of it; the crossing to
    // 300 - 500 = -200 runs only the 500 pulses down to 0.
    ASSERT_TRUE(Start({pass, Pass(UvPass_R2L, 300, 100, 0)}));
    ASSERT_TRUE(Job_Ends());
    EXPECT_EQ(Moves(EEmuMotor::X), (std::vector<SUvPassMove>{{+1, 740}, {-1, 1240}, {-1, 500}}));
    EXPECT_EQ(Ranges(),
              (std::vector<Range>{{1000, 1440, 1000, 1440}, {1000, 1440, 1000, 1440}, {300, 700, 300, 700}}));
    EXPECT_EQ(Moves(EEmuMotor::Y0), (std::vector<SUvPassMove>{{-1, 80}, {+1, 0}}));
}

TEST_F(LoUvPassTest, TheYStepStartsWhileTheCarriageStillCrosses)
{
    Sender_Make(1, 1950);
    // A crossing that outlasts the test (the board's own move time: the USB face runs its moves); the
    // step waits for Y only.
    Emu().Motor_MoveTime_Set(EEmuMotor::X, 3600000);
    bool crossing = false;
    std::vector<SUvPassMove> y;
    At({{ELoStep::Input_Release, [&] {
             crossing = CEmuMotion::Instance().IsBusy(EEmuAxis::X);
             y = Moves(EEmuMotor::Y0);
         }}});
    ASSERT_TRUE(Start({Pass(UvPass_L2R, 2000, 100, 120)}));
    ASSERT_TRUE(Job_Ends());
    EXPECT_TRUE(crossing);
    EXPECT_EQ(y, (std::vector<SUvPassMove>{{+1, 120}}));
}

TEST_F(LoUvPassTest, Lo2StepsAtLeastTheLastPrintStepAndStepsY2WithDoubleY)
{
    const struct
    {
        int lo;
        int32_t passStep;
        bool doubleY;
        EEmuMotor motor;
        uint32_t expected;
    } cases[] = {
        // 120 < 200 - 50: the print step instead; 160 is not.
        {2, 120, false, EEmuMotor::Y0, 200},
        {2, 160, false, EEmuMotor::Y0, 160},
        {2, 120, true, EEmuMotor::Y1, 200},
        // The others step Y by the record's step, double-Y or not.
        {1, 120, true, EEmuMotor::Y0, 120},
        {3, 120, false, EEmuMotor::Y0, 120},
        {4, 120, true, EEmuMotor::Y0, 120},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE("Lo" + std::to_string(c.lo) + " step " + std::to_string(c.passStep) +
                     (c.doubleY ? " double-Y" : ""));
        SAxisPrint_Y axis = GC_Helper::AxisPrint().AxisPrint_y();
        axis.DoubleY = c.doubleY;
        ASSERT_TRUE(GC_Helper::AxisPrint().AxisPrint_y_Set(axis, false));
        SDPConfig_Common dp = GC_Helper::DPConfig().CommonData();
        dp.DoubleY_Enable = dp.DoubleY_Print = c.doubleY;
        ASSERT_TRUE(GC_Helper::DPConfig().CommonData_Set(dp, false));
        Sender_Make(c.lo, 1950);
        // A print band with a Y step of 200, then the pass.
        SRecordShape band = Band(0, UvPass_L2R, 1000);
        band.yStep = 200;
        ASSERT_TRUE(Start({band, Pass(UvPass_L2R, 2000, 100, c.passStep)}));
        ASSERT_TRUE(Job_Ends());
        const EEmuMotor printMotor = c.doubleY ? EEmuMotor::Y1 : EEmuMotor::Y0;
        std::vector<SUvPassMove> expected{{+1, 200}};
        if (c.motor == printMotor)
            expected.push_back({+1, c.expected});
        EXPECT_EQ(Moves(printMotor), expected);
        if (c.motor != printMotor)
        {
            EXPECT_EQ(Moves(c.motor), (std::vector<SUvPassMove>{{+1, c.expected}}));
        }
    }
    SAxisPrint_Y axis = GC_Helper::AxisPrint().AxisPrint_y();
    axis.DoubleY = false;
    ASSERT_TRUE(GC_Helper::AxisPrint().AxisPrint_y_Set(axis, false));
}

TEST_F(LoUvPassTest, AFirstRecordIsMovedWithRecord2AndNoRange)
{
    // Record 3 is missing: only the first band's record 2 can move the carriage. At 1950 it would stay
    // as a later band; as the job's first it goes to 1500 all the same, in the dark.
    auto records = GC_Helper::MotorParam().MotorParam_list();
    records.erase(EMotorParamType::X_PrintReturn);
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_list_Set(records, false));
    Sender_Make(1, 1950, true);
    ASSERT_TRUE(Start({Pass(UvPass_L2R, 2000, 100, 0), Pass(UvPass_L2R, 2000, 100, 0)}));
    ASSERT_TRUE(Job_Ends());
    // The second pass: 2700 is beyond 1500 + 500, so it needs record 3, which is missing.
    EXPECT_EQ(Moves(EEmuMotor::X), (std::vector<SUvPassMove>{{-1, 450}, {+1, 1200}, {+1, 0}}));
    EXPECT_EQ(Ranges().size(), 2u) << "the first start move wrote a range";
}

TEST_F(LoUvPassTest, AMissingRecord2FailsTheCrossingYetTheYStepIsMade)
{
    auto records = GC_Helper::MotorParam().MotorParam_list();
    records.erase(EMotorParamType::X_PrintPass);
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_list_Set(records, false));
    Sender_Make(1, 2100);
    const std::string mark = Log_Mark();
    ASSERT_TRUE(Start({Pass(UvPass_L2R, 2000, 100, 40)}));
    ASSERT_TRUE(Job_Ends());
    EXPECT_EQ(Moves(EEmuMotor::X), (std::vector<SUvPassMove>{{-1, 600}}));
    EXPECT_EQ(Moves(EEmuMotor::Y0), (std::vector<SUvPassMove>{{+1, 40}}));
    const std::string errors = Log_After(mark);
    EXPECT_NE(errors.find(",UVLamp_V_Motion_move2printting,"), std::string::npos) << errors;
    EXPECT_NE(errors.find("failure"), std::string::npos) << errors;
    Released_Expect(1);
}

TEST_F(LoUvPassTest, ARefusedStartMoveFailsThePartExceptInLo2AndTheCrossingStartsWhereTheCarriageStands)
{
    // Record 3 with no speed: the board's layer refuses the start move (Lo1 at 2100, the others at 2300,
    // 600 beyond their targets); the crossing (record 2) then runs from where the carriage stands, 600
    // to its end.
    auto records = GC_Helper::MotorParam().MotorParam_list();
    records[EMotorParamType::X_PrintReturn] = {EMotorId::X, 0, 0, 0, 10};
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_list_Set(records, false));
    for (int lo : {1, 2, 3, 4})
    {
        SCOPED_TRACE("Lo" + std::to_string(lo));
        Sender_Make(lo, lo == 1 ? 2100 : 2300);
        const std::string mark = Log_Mark();
        ASSERT_TRUE(Start({Pass(UvPass_L2R, 2000, 100, 0)}));
        ASSERT_TRUE(Job_Ends());
        EXPECT_EQ(Moves(EEmuMotor::X), (std::vector<SUvPassMove>{{+1, 600}}));
        EXPECT_EQ(PassFailureLogged(Log_After(mark), "UVLamp_V_Motion_move2startpos"), lo != 2) << Log_After(mark);
        Released_Expect(lo);
    }
}

// On this link a position read that fails takes the link down with it. Lo1 and Lo2 give up the start
// move there, before anything of it (the first band's mark stays); Lo3 and Lo4 go on with the position
// as the reads left it and try the move, which the link refuses.
TEST_F(LoUvPassTest, AFailedPositionReadSkipsTheStartMoveInLo1AndLo2Only)
{
    for (int lo : {1, 2, 3, 4})
    {
        SCOPED_TRACE("Lo" + std::to_string(lo));
        Sender_Make(lo, 2100);
        std::unique_ptr<BandInfo_Base> record(Record_Make(Pass(UvPass_L2R, 2000, 100, 0)));
        m_probe->FirstBand_Set(true);
        // Every attempt of the latch write of the first read is refused.
        Emu().RegisterFault_Inject({0x4108, true, 12});
        const std::string mark = Log_Mark();
        const bool result = m_probe->StartMove(*record);
        EXPECT_FALSE(DLM_Helper::GetUsbLinkStatus());
        DLM_Helper::SetUsbLinkStatus(true);
        const bool skipped = lo <= 2;
        EXPECT_EQ(result, skipped);
        EXPECT_EQ(m_probe->FirstBand(), skipped);
        EXPECT_EQ(PassFailureLogged(Log_After(mark), "UVLamp_V_Motion_move2startpos"), !skipped) << Log_After(mark);
        EXPECT_TRUE(Moves(EEmuMotor::X).empty());
    }
}

TEST_F(LoUvPassTest, TheInfoRecordNamesDirectionAndSpeed)
{
    Sender_Make(1, 3000);
    const std::string mark = Log_Mark();
    SRecordShape pass = Pass(UvPass_R2L, 1000, 100, -80, EPrintSpeedMode::High);
    pass.xIncrease = 40;
    ASSERT_TRUE(Start({pass}));
    ASSERT_TRUE(Job_Ends());
    const std::string info = Log_After(mark, "Info");
    EXPECT_NE(info.find("UVParam: xStartPos = 1000,FireCount = 100,ScanDir = Right2Left,x_increase_dis = 40,"
                        "yStep = -80,speed_x = High"),
              std::string::npos)
        << info;
}

// A motor that never comes to rest: each idle wait gives up after 60 s of clock time with "failure",
// that part fails and the next runs; the Y step (which waits for Y only) is made and the record goes
// back.
TEST_F(LoUvPassTest, AnXThatNeverComesToRestFailsTheMovesAfterTheLimitNotTheYStep)
{
    Sender_Make(1, 2100);
    At({{ELoStep::BandCmd_Process_UVLamp_V_Motion,
         [] { Emu().Motor_Fault_Set(EEmuMotor::X, EEmuMotorFault::NeverRests); }}});
    const std::string mark = Log_Mark();
    const int64_t from = CTiberonClock::Now_ms();
    ASSERT_TRUE(Start({Pass(UvPass_L2R, 2000, 100, 30)}));
    // Two waits of 60 s of clock time.
    ASSERT_TRUE(Job_Ends(300000));
    Emu().Motor_Fault_Set(EEmuMotor::X, EEmuMotorFault::None);
    EXPECT_GE(CTiberonClock::Now_ms() - from, 120000);
    EXPECT_TRUE(Moves(EEmuMotor::X).empty());
    EXPECT_EQ(Moves(EEmuMotor::Y0), (std::vector<SUvPassMove>{{+1, 30}}));
    const std::string errors = Log_After(mark);
    EXPECT_NE(errors.find(",UVLamp_V_Motion_move2startpos,"), std::string::npos) << errors;
    EXPECT_NE(errors.find(",UVLamp_V_Motion_move2printting,"), std::string::npos) << errors;
    EXPECT_NE(errors.find("still busy"), std::string::npos) << errors;
    Released_Expect(1);
}

// A stop of the sender ends an idle wait at once: deleting the sender does not wait out the limit.
TEST_F(LoUvPassTest, AStopEndsAnIdleWait)
{
    Sender_Make(1, 2100);
    Emu().Motor_Fault_Set(EEmuMotor::Y0, EEmuMotorFault::NeverRests);
    std::promise<void> waiting;
    At({{ELoStep::BandCmd_Process_UVLamp_V_Motion, [&] { waiting.set_value(); }}});
    ASSERT_TRUE(Start({Pass(UvPass_L2R, 2000, 100, 30)}));
    ASSERT_EQ(waiting.get_future().wait_for(std::chrono::seconds(60)), std::future_status::ready);
    const int64_t from = CTiberonClock::Now_ms();
    Sender_End();
    EXPECT_LT(CTiberonClock::Now_ms() - from, 60000);
    Emu().Motor_Fault_Set(EEmuMotor::Y0, EEmuMotorFault::None);
    EXPECT_TRUE(Moves(EEmuMotor::X).empty());
}
} // namespace
