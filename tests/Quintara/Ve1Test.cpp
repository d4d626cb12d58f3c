// The default sender's normal orders: whole jobs against the emulated printer, the states they enter
// and the bus messages they post, in order.
#include <gtest/gtest.h>

#include "AutoReportValue_Help.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_DPConfig.h"
#include "VeJobSupport.h"

namespace
{
using quintaratest::BandCommands;
using draviktest::Emu;
using quintaratest::BandPool;
using quintaratest::SRecordShape;
using vejobtest::Band;
using vejobtest::Join;
using vejobtest::Messages;
using vejobtest::Move_Y;
using vejobtest::OfType;
using vejobtest::SAt;

// Bit of the main board's sensor word the print-start sensor is wired to.
constexpr int Bit_StartSignal = 5;

class Ve1Test : public vejobtest::VeJobTest
{
protected:
    // Print-start mode word and the step motor's start sensor, high when the signal is there.
    static void StartSignal_Wire(int mode, bool present)
    {
        SStepMotorInfo info;
        info.MotorId = static_cast<int32_t>(EMotorId::Y);
        info.PrintStartSignalMode = 1;
        info.Key = SSensorParam_Key(EBoardType(1), 0, Bit_StartSignal);
        ASSERT_TRUE(GC_Helper::AxisPrint().StepMotorInfo_list_Set({info}, false));
        SDPConfig_Common common = GC_Helper::DPConfig().CommonData();
        common.PrintStartSignal_Mode = mode;
        ASSERT_TRUE(GC_Helper::DPConfig().CommonData_Set(common, false));
        draviktest::Report_Set(EEmuReportWord::MainBoardSensor, present ? 1u << Bit_StartSignal : 0u);
    }
};

// States of a record: print data, an axis move, the X origin, the move before the end.
const std::string Rec_PrintData = "32,33,34,35,36,37,38,39,40,41,42,46";
const std::string Rec_Move = "32,33,34,35,38,39,43,46";
const std::string Rec_OriginX = "32,33,34,35,38,39,44,46";
const std::string Rec_BeforeEnd = "32,33,34,35,38,39,45,46";
const std::string Completion = "32,47,48,49,50,51,52,53";

TEST_F(Ve1Test, NormalOrdersOfWholeJobs)
{
    struct Case
    {
        const char* name;
        std::vector<SRecordShape> records;
        int signalMode = 0;
        bool signalPresent = true;
        std::string preparation;
        std::string records_states;
        std::string messages;
    };
    const std::string gate = "12,13,14,15,16,17,19,20,25,26,27";
    const Case cases[] = {
        {"two bands", {Band(0, 0.5f), Band(1, 1.0f)}, 0, true, gate + ",30,31",
         Rec_PrintData + "," + Rec_PrintData, "11,11,10"},
        {"every record type",
         {Move_Y(200), Band(0), OfType(EBandInfoType::GotoOrigin_X), OfType(EBandInfoType::ProcessBeforeEndMove)},
         0, true, gate + ",30,31", Rec_Move + "," + Rec_PrintData + "," + Rec_OriginX + "," + Rec_BeforeEnd,
         "11,10"},
        // The signal is already there: nothing is posted for it.
        {"start signal present", {Band(0)}, 1, true, gate + ",29,30,31", Rec_PrintData, "11,10"},
        // Awaited: reported missing (25 with 0), then present (25 with 1) once the sensor rises.
        {"start signal awaited", {Band(0)}, 1, false, gate + ",28,29,30,31", Rec_PrintData, "25,25,11,10"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        StartSignal_Wire(c.signalMode, c.signalPresent);
        CM_Helper::Recorder_Start();
        Emu().PacketRecords_Clear();

        BandPool pool;
        CSendPrintCmd_Ve1 sender;
        m_schedule.Install(sender, {{28, [] { StartSignal_Wire(1, true); }}});
        ASSERT_TRUE(Job_Start(sender, pool, c.records));
        ASSERT_TRUE(Job_Ends(sender));

        EXPECT_EQ(Join(sender.StateTrace_Get()), c.preparation + "," + c.records_states + "," + Completion);
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        // Every record back in the pool, and one band command per printed band, numbered from 0.
        EXPECT_EQ(pool.Free(), static_cast<int>(c.records.size()));
        std::vector<int> indexes;
        for (const SEmuBandCommand& command : BandCommands())
            indexes.push_back(command.Index);
        std::vector<int> expected;
        for (const SRecordShape& r : c.records)
            if (r.type == EBandInfoType::PrintData)
                expected.push_back(static_cast<int>(expected.size()));
        EXPECT_EQ(indexes, expected);
        if (c.signalMode == 1 && !c.signalPresent)
        {
            std::vector<int> payloads;
            for (const auto& m : CM_Helper::Recorded_Get())
                if (m.id == EBrannochId::PrintStart_Signal)
                    payloads.push_back(m.payload.empty() ? -1 : m.payload[0]);
            EXPECT_EQ(payloads, (std::vector<int>{0, 1}));
        }
    }
}
} // namespace
