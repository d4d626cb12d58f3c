// The moves a station starts on the USB server (commands 4, 5 and 10) on the emulator's motion model,
// their refusals, the watch thread's report 19, and the unsolicited reports: 20 for bus messages 71
// and 72, and the emergency's rising edge.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "CMainBoardDefault.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_PrintSpeed.h"
#include "CSerialize_Resolution.h"
#include "DLM_Helper.h"
#include "PWC_Helper.h"
#include "ProcedureTestSupport.h"
#include "StationFixture.h"

namespace marrowbytest
{
namespace
{
using proceduretest::Moves_Of;

uint32_t EmuBytes(uint16_t address, int n)
{
    uint32_t v = 0;
    for (int i = 0; i < n; ++i)
        v |= uint32_t(draviktest::Emu().Register_Get(uint16_t(address + i))) << (8 * i);
    return v;
}

bool Is_Report(const SSocketPacketData& packet, uint8_t cmd, uint32_t index)
{
    return Bytes_Of(packet) == Bytes_Of(Packet(cmd, index));
}

class UsbMovesTest : public StationUsbTest
{
protected:
    void SetUp() override
    {
        StationUsbTest::SetUp();
        if (HasFatalFailure())
            return;
        // 254 dpi: 10 pixels per mm; r = 2.5 pulses per pixel; a 5 mm run-up.
        ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(254, false));
        SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
        x.gearRatio = 2.5;
        x.xAccDis_mm = 5.0f;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
        ASSERT_TRUE(GC_Helper::PrintSpeed().PrintSpeed_Set(SPrintSpeed{2, 1000, 2000, 3000}, false));
        CSerialize_MotorParam& motors = GC_Helper::MotorParam();
        ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::X_Origin, {EMotorId::X, 4000, 400, 0, 40}, false));
        ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::X_CcdScan, {EMotorId::X, 700, 70, 0, 12}, false));
        ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::Y_Move, {EMotorId::Y, 6000, 600, 0, 10}, false));
        ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::Z_Move, {EMotorId::Z, 3000, 300, 0, 10}, false));
        Connect(m_client);
    }

    static void CcdScan_Set(bool on)
    {
        SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
        x.ccdScan_enable = on;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
    }

    // The echo of a move, then its report 19 with the axis's index.
    void Move_Reported(const SSocketPacketData& request, uint32_t axis)
    {
        EXPECT_EQ(Bytes_Of(Exchange(m_client, request)), Bytes_Of(request));
        SSocketPacketData report;
        if (m_client.m_reports.empty())
        {
            ASSERT_TRUE(m_client.Read(report));
        }
        else
        {
            report = m_client.m_reports.front();
            m_client.m_reports.clear();
        }
        EXPECT_TRUE(Is_Report(report, 19, axis)) << int(report.cmd) << " " << report.Index_Get();
    }

    StationClient m_client;
};
} // namespace

TEST_F(UsbMovesTest, RelativeYMoveEchoesMovesTenMillimetresAndReportsItsEnd)
{
    const size_t before = Moves_Of(EEmuAxis::Y).size();
    Move_Reported(Packet(4, 15, 10.0f), 1);
    const auto moves = Moves_Of(EEmuAxis::Y);
    ASSERT_EQ(moves.size(), before + 1);
    EXPECT_EQ(moves.back().Pulses, GC_Helper::mm_2_pulse_Y(10.0f));
    EXPECT_EQ(moves.back().To - moves.back().From, GC_Helper::mm_2_pulse_Y(10.0f));
    // Z by the same road.
    Move_Reported(Packet(4, 25, 2.0f), 2);
    EXPECT_EQ(std::abs(Moves_Of(EEmuAxis::Z).back().Pulses), GC_Helper::mm_2_pulse_Z(2.0f));
}

// Each X speed row of commands 4 and 5, with the CCD scan on and off: the maximum frequency and the
// acceleration field the main board received for the move.
TEST_F(UsbMovesTest, XMovesRunTheProfileOfTheirSpeedRow)
{
    const struct
    {
        uint8_t cmd;
        uint32_t index;
        bool ccd;
        double maxFreq;
        double accTime;
    } cases[] = {
        {4, 0, false, 1000 * 2 * 2.5, 50 * 2.5},  {4, 1, false, 2000 * 2 * 2.5, 50 * 2.5},
        {4, 2, false, 3000 * 2 * 2.5, 50 * 2.5},  {4, 7, false, 4000 * 2.5, 50 * 2.5},
        {4, 0, true, 1000 * 2 * 2.5, 50 * 2.5},   {5, 0, false, 1000 * 2 * 2.5, 50 * 2.5},
        {5, 0, true, 700 * 2.5, 12 * 2.5},        {5, 1, true, 2000 * 2 * 2.5, 40 * 2.5},
        {5, 9, true, 4000 * 2.5, 40 * 2.5},       {5, 9, false, 4000 * 2.5, 50 * 2.5},
    };
    float target = 10.0f;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.cmd) + "/" + std::to_string(c.index) + (c.ccd ? " ccd" : ""));
        CcdScan_Set(c.ccd);
        const size_t before = Moves_Of(EEmuAxis::X).size();
        target += 1.0f;
        Move_Reported(Packet(c.cmd, c.index, c.cmd == 5 ? target : 1.0f), 0);
        EXPECT_EQ(Moves_Of(EEmuAxis::X).size(), before + 1);
        CMainBoardDefault::SMotorRate rate;
        ASSERT_TRUE(CMainBoardDefault::MotorRate_Compute(int(c.maxFreq), int(c.accTime), rate));
        EXPECT_EQ(EmuBytes(0x405C, 4), rate.RateValue);
        EXPECT_EQ(EmuBytes(0x4050, 2), rate.AccelerationWord);
    }
    // The station's X moves hold the idle head protection off.
    EXPECT_FALSE(PWC_Helper::HeadProtect_Enable_Get());
}

// Refused moves answer with the refusal (report 19 with index 1), move nothing and keep the connection;
// an index of no axis drops it.
TEST_F(UsbMovesTest, RefusedMovesMoveNothing)
{
    const auto refused = [this](const SSocketPacketData& request) {
        const size_t before = CEmuMotion::Instance().Moves_Get().size();
        ASSERT_TRUE(m_client.Send(request));
        SSocketPacketData reply;
        ASSERT_TRUE(m_client.Read(reply));
        EXPECT_TRUE(Is_Report(reply, 19, 1)) << int(reply.cmd) << " " << reply.Index_Get();
        EXPECT_EQ(CEmuMotion::Instance().Moves_Get().size(), before);
    };
    for (const EFallowmere status : {EFallowmere::Clean, EFallowmere::Load_Ink, EFallowmere::Printing,
                                     EFallowmere::Printing_Cancel, EFallowmere::Simulate_Print})
    {
        SCOPED_TRACE(int(status));
        PS_Helper::Fallowmere_Test_Set(status);
        refused(Packet(4, 15, 1.0f));
        refused(Packet(5, 3, 1.0f));
    }
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    const struct
    {
        const char* name;
        SSocketPacketData request;
    } values[] = {
        {"NaN", Packet(4, 12, std::nanf(""))},
        {"infinity", Packet(5, 3, INFINITY)},
        {"minus infinity", Packet(4, 22, -INFINITY)},
        {"Y pulses past 32 bits", Packet(4, 10, 3.0e7f)},
        {"Z pulses past 32 bits", Packet(5, 20, -3.0e7f)},
        {"X pixels past 32 bits", Packet(4, 5, 3.0e8f)},
        {"X pulses past 32 bits", Packet(4, 5, 1.0e8f)},
    };
    for (const auto& v : values)
    {
        SCOPED_TRACE(v.name);
        refused(v.request);
    }
    // An X frequency product past 32 bits.
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::X_Origin, {EMotorId::X, 2000000000, 1, 0, 1},
                                                       false));
    refused(Packet(4, 5, 1.0f));
    // The connection stayed through all of them.
    EXPECT_EQ(Exchange(m_client, Packet(9)).Index_Get(), 1u);

    ASSERT_TRUE(m_client.Send(Packet(4, 30, 1.0f)));
    EXPECT_TRUE(m_client.Closed_By_Server());
}

// X homing only in Ready or Printing_Pause: the carriage to the spit position and head protection
// enabled again; Y homing to 0 mm, refused while printing.
TEST_F(UsbMovesTest, HomingXToTheSpitPositionAndYToZero)
{
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    for (const uint32_t axis : {0u, 1u})
    {
        ASSERT_TRUE(m_client.Send(Packet(10, axis)));
        EXPECT_TRUE(m_client.Closed_By_Server()) << axis;
        Connect(m_client);
    }
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    // The carriage away from wherever the spit position is.
    Move_Reported(Packet(4, 5, 37.0f), 0);
    PWC_Helper::HeadProtect_Enable_Set(false);
    const size_t before = Moves_Of(EEmuAxis::X).size();
    EXPECT_EQ(Bytes_Of(Exchange(m_client, Packet(10, 0, 3.0f))), Bytes_Of(Packet(10, 0, 3.0f)));
    EXPECT_TRUE(PWC_Helper::HeadProtect_Enable_Get());
    EXPECT_TRUE(Eventually([&] { return Moves_Of(EEmuAxis::X).size() > before; }));
    EXPECT_TRUE(Eventually([] { return PS_Helper::Fallowmere_Get() == EFallowmere::Ready; }));

    // Y from 10 mm back to 0.
    Move_Reported(Packet(4, 10, 10.0f), 1);
    const size_t yBefore = Moves_Of(EEmuAxis::Y).size();
    EXPECT_EQ(Bytes_Of(Exchange(m_client, Packet(10, 1))), Bytes_Of(Packet(10, 1)));
    const auto yMoves = Moves_Of(EEmuAxis::Y);
    ASSERT_EQ(yMoves.size(), yBefore + 1);
    EXPECT_EQ(yMoves.back().From + yMoves.back().Direction * yMoves.back().Pulses, 0);
    EXPECT_TRUE(m_client.m_reports.empty()) << "Y homing sends no report 19";
    EXPECT_EQ(Bytes_Of(Exchange(m_client, Packet(10, 4))), Bytes_Of(Packet(10, 4)));
}

// A move still busy after a minute is given up without a report; a later move is watched again.
TEST_F(UsbMovesTest, AMoveBusyForAMinuteGivesNoReport)
{
    // 61 s of clock in well under a second.
    CTiberonClock::SpeedFactor_Set(100.0);
    draviktest::Emu().Motor_MoveTime_Set(EEmuMotor::Y0, 62000);
    const int giveUps = Server().WatchGiveUps_Get();
    EXPECT_EQ(Bytes_Of(Exchange(m_client, Packet(4, 11, 1.0f))), Bytes_Of(Packet(4, 11, 1.0f)));
    ASSERT_TRUE(Eventually([&] { return Server().WatchGiveUps_Get() == giveUps + 1; }));
    ASSERT_TRUE(m_client.Send(Packet(6, 2)));
    SSocketPacketData reply;
    ASSERT_TRUE(m_client.Read_Reply(reply));
    EXPECT_TRUE(m_client.m_reports.empty()) << "the given-up move was reported";
    CTiberonClock::SpeedFactor_Set(ClockFactor);
    draviktest::Emu().Motor_MoveTime_Set(EEmuMotor::Y0, 30);
    Move_Reported(Packet(4, 11, 1.0f), 1);
}

// Messages 71 and 72 become reports 20 with index 2 and 1, whole packets between the replies; without a
// client they are dropped and logged.
TEST_F(UsbMovesTest, BusMessagesBecomeReportsBetweenReplies)
{
    constexpr int Rounds = 40;
    int reports[3] = {};
    // The server has taken the client: reports are queued only for a client it serves.
    EXPECT_EQ(Exchange(m_client, Packet(14)).cmd, 14);
    for (int i = 0; i < Rounds; ++i)
    {
        CM_Helper::post_message(i % 2 ? EBrannochId::InkBag_Alarm : EBrannochId::Print_Abort, nullptr, 0);
        SSocketPacketData request = Packet(9, uint32_t(i), 1.0f);
        request.tail[0] = uint8_t(i);
        ASSERT_TRUE(m_client.Send(request));
        SSocketPacketData reply;
        ASSERT_TRUE(m_client.Read_Reply(reply));
        SSocketPacketData expected = request;
        expected.Index_Set(1);
        expected.value = 0.0f;
        EXPECT_EQ(Bytes_Of(reply), Bytes_Of(expected));
    }
    // The last reports may still be on their way.
    SSocketPacketData report;
    while (m_client.m_reports.size() < size_t(Rounds) && m_client.Read(report))
        m_client.m_reports.push_back(report);
    for (const SSocketPacketData& r : m_client.m_reports)
    {
        ASSERT_TRUE(Is_Report(r, 20, 1) || Is_Report(r, 20, 2)) << int(r.cmd);
        ++reports[r.Index_Get()];
    }
    EXPECT_EQ(reports[1], Rounds / 2);
    EXPECT_EQ(reports[2], Rounds / 2);

    m_client.Close();
    ASSERT_TRUE(Eventually([] { return Server().ProcessState_Get() == 3; }));
    const int dropped = Server().BusReportsDropped_Get();
    const std::string mark = Log_Mark();
    CM_Helper::post_message(EBrannochId::Print_Abort, nullptr, 0);
    EXPECT_EQ(Server().BusReportsDropped_Get(), dropped + 1);
    EXPECT_NE(Log_After(mark).find("failure: report 20"), std::string::npos);
}

// The emergency raised gives one report, formed from the last request with index 0; another comes only
// once it was cleared and raised anew.
TEST_F(UsbMovesTest, TheEmergencyIsReportedOncePerRisingEdge)
{
    const auto exchange = [this](uint32_t tag) {
        ASSERT_TRUE(m_client.Send(Packet(9, tag, 7.5f)));
        SSocketPacketData packet;
        // The reply to 9 carries index 1 and value 0; an emergency report the request's value.
        for (;;)
        {
            ASSERT_TRUE(m_client.Read(packet));
            if (packet.value == 0.0f)
                break;
            EXPECT_EQ(Bytes_Of(packet), Bytes_Of(Packet(9, 0, 7.5f)));
            m_client.m_reports.push_back(packet);
        }
        EXPECT_EQ(Bytes_Of(packet), Bytes_Of(Packet(9, 1, 0.0f)));
    };
    exchange(1);
    EXPECT_TRUE(m_client.m_reports.empty());
    draviktest::Emu().HitWarning_Arm({EEmuWhen::ClockMs, 0});
    ASSERT_TRUE(Eventually([] { return DLM_Helper::Triggered_Emergency_Get(); }));
    for (uint32_t i = 0; i < 4; ++i)
        exchange(i);
    EXPECT_EQ(m_client.m_reports.size(), 1u);
    ASSERT_TRUE(DLM_Helper::Triggered_Emergency_clear());
    ASSERT_TRUE(Eventually([] { return !DLM_Helper::Triggered_Emergency_Get(); }));
    exchange(5);
    exchange(6);
    EXPECT_EQ(m_client.m_reports.size(), 1u);
    draviktest::Emu().HitWarning_Arm({EEmuWhen::ClockMs, 0});
    ASSERT_TRUE(Eventually([] { return DLM_Helper::Triggered_Emergency_Get(); }));
    exchange(7);
    exchange(8);
    EXPECT_EQ(m_client.m_reports.size(), 2u);
}
} // namespace marrowbytest
