// Board bands to band records: the first Y position record of each settings shape against the
// emulated printer's packet face, then the bands carried unchanged, each back in its pool once.
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "CBoardData_2_BandInfoData.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_CaliInfo_Step.h"
#include "CSerialize_DPConfig.h"
#include "DravikFixture.h"
#include "EPrinterStyle.h"
#include "Tessaline.h"

namespace
{
using namespace draviktest;

// A row holds the settings written by Settings_Set, the Y position the emulated board reports, and
// the record the stage must then put out first. Tests below also pick rows by index (0, 4 and 6),
// so a new row belongs at the end of the table, or those indexes must move with it.
struct SFirstPosCase
{
    const char* name;
    EPrinterStyle style;
    // In the rows that expect a record, 0 gives a Distance and 1 a TargetPosition.
    int positionMode;
    // The Y axis' origin-sensor and print-from-origin switches.
    bool originSensor;
    // Only both switches together select the origin move; with one of them off the job space
    // decides.
    bool printFromOrigin;
    // Base of the origin move. The positive offset is added to it, and the cart height if enabled:
    // 50 + 20 mm is 2755 pulses. With double Y and a ready list, the first ready position is added
    // and the offset left out: 10 + 30 mm is 1574 pulses, whatever the offset of 100.
    float origin_mm;
    float positiveOffset_mm;
    bool addCart;
    float cart_mm;
    bool doubleY;
    std::vector<float> ready_mm;
    // In relative mode both Space kinds give a move, while Origin gives none even with 50 mm set.
    EAxisPosition jobSpaceKind;
    float jobSpace_mm;
    // In pulses, as the board reports it. Only the relative origin move subtracts it; a job space
    // of 30 mm stays 1181 pulses although Y stands at 1000.
    uint32_t yPosition;
    // Expected first record; record false: the first record is the first band.
    bool record;
    // Motor, kind and value are not compared in rows that expect no record.
    EMotorId motor;
    EAxisPosition kind;
    // The millimetres are truncated before Y's position is subtracted: 10 mm is 393.7, so 393, and
    // 393 - 5000 gives -4607. Truncating after the subtraction would give -4606.
    int value; // distance or target position in pulses
};

// 1000 pulses per inch: millimetres become (mm / 25.4 x 1000) pulses, truncated toward zero.
const SFirstPosCase kFirstPosCases[] = {
    {"Ve06 sends no move", EPrinterStyle::Ve06, 0, true, true, 25.4f, 0, false, 0, false, {}, EAxisPosition::None, 0,
     0, false, EMotorId::None, EAxisPosition::None, 0},
    {"Ve82 sends no move", EPrinterStyle::Ve82, 1, true, true, 25.4f, 0, false, 0, false, {}, EAxisPosition::None, 0,
     0, false, EMotorId::None, EAxisPosition::None, 0},
    {"switches off, no job space, relative: nothing", EPrinterStyle::Lo01, 0, false, false, 25.4f, 0, false, 0, false,
     {}, EAxisPosition::Origin, 50, 300, false, EMotorId::None, EAxisPosition::None, 0},
    {"absolute with D = 0 sends target 0", EPrinterStyle::Lo01, 1, false, false, 0, 0, false, 0, false, {},
     EAxisPosition::None, 0, 300, true, EMotorId::Y, EAxisPosition::TargetPosition, 0},
    {"job space plus cart height", EPrinterStyle::Lo02, 0, false, false, 0, 0, true, 10, false, {},
     EAxisPosition::Space, 30, 300, true, EMotorId::Y, EAxisPosition::Distance, 1574},
    {"job space without backward", EPrinterStyle::Ve08, 0, false, false, 0, 0, false, 0, false, {},
     EAxisPosition::Space_Without_Backward, 20, 300, true, EMotorId::Y, EAxisPosition::Distance, 787},
    {"origin relative to where Y stands", EPrinterStyle::Lo01, 0, true, true, 50, 20, false, 0, false, {},
     EAxisPosition::None, 0, 1000, true, EMotorId::Y, EAxisPosition::Distance, 2755 - 1000},
    {"origin behind Y gives a negative distance", EPrinterStyle::Lo01, 0, true, true, 10, 0, false, 0, false, {},
     EAxisPosition::None, 0, 5000, true, EMotorId::Y, EAxisPosition::Distance, 393 - 5000},
    {"origin absolute", EPrinterStyle::Lo01, 1, true, true, 10, 0, true, 10, false, {}, EAxisPosition::None, 0, 5000,
     true, EMotorId::Y, EAxisPosition::TargetPosition, 787},
    // One of the two switches alone is no origin move: the job space goes instead.
    {"origin sensor alone takes the job space", EPrinterStyle::Lo01, 0, true, false, 50, 20, false, 0, false, {},
     EAxisPosition::Space, 30, 1000, true, EMotorId::Y, EAxisPosition::Distance, 1181},
    {"print from origin alone takes the job space", EPrinterStyle::Lo01, 0, false, true, 50, 20, false, 0, false, {},
     EAxisPosition::Space_Without_Backward, 20, 1000, true, EMotorId::Y, EAxisPosition::Distance, 787},
    {"double Y takes the ready position", EPrinterStyle::Lo01, 1, true, true, 10, 100, false, 0, true, {30, 60},
     EAxisPosition::None, 0, 0, true, EMotorId::Y, EAxisPosition::TargetPosition, 1574},
    {"double Y without ready positions takes the job space", EPrinterStyle::Lo01, 1, true, true, 10, 0, false, 0, true,
     {}, EAxisPosition::Space, 20, 0, true, EMotorId::Y, EAxisPosition::TargetPosition, 787},
};

// Adds the settings library and a fixed Y scale to the emulated board of the base fixture. The
// base is set up first and torn down last, so the board is there for as long as the settings are.
class BoardData2BandInfoTest : public PacketStackTest
{
protected:
    void SetUp() override
    {
        PacketStackTest::SetUp();
        ASSERT_TRUE(Tessaline::Initialize());
        // The expected pulse values of the table hold only at this scale, where 25.4 mm is exactly
        // 1000 pulses.
        ASSERT_TRUE(GC_Helper::CaliInfo_Step().PulsePerInch_Set(EMotorId::Y, 1000.0));
    }
    void TearDown() override
    {
        Tessaline::UnInitialize();
        PacketStackTest::TearDown();
    }

    // Each settings block is read, changed in the fields of the row and written back whole, so
    // fields not named here keep the values they had, also from one row to the next.
    static void Settings_Set(const SFirstPosCase& c)
    {
        SDPConfig_Common dp = GC_Helper::DPConfig().CommonData();
        dp.PrinterStyle = static_cast<int32_t>(c.style);
        dp.DoubleY_Enable = c.doubleY;
        dp.DoubleY_Print = c.doubleY;
        ASSERT_TRUE(GC_Helper::DPConfig().CommonData_Set(dp, false));
        SAxisPrint_Y print = GC_Helper::AxisPrint().AxisPrint_y();
        print.PositionMode = c.positionMode;
        print.PositiveDirOffset_mm = c.positiveOffset_mm;
        print.AddCartHeight = c.addCart;
        print.CartHeight_mm = c.cart_mm;
        print.DoubleY_ReadyPos_mm = c.ready_mm;
        ASSERT_TRUE(GC_Helper::AxisPrint().AxisPrint_y_Set(print, false));
        SAxisCommon_Y axis = GC_Helper::AxisParam().AxisCommon_y();
        axis.Origin_mm = c.origin_mm;
        axis.originSensor_enable = c.originSensor;
        axis.printFromOrigin_enable = c.printFromOrigin;
        // The distance and the target of the end of a job never enter the job space.
        axis.positionAfterPrint = {c.jobSpaceKind, c.jobSpace_mm, 777.0f, 555.0f};
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(axis, false));
    }

    // Reads every record until the output is complete, copying each and giving it back.
    static std::vector<BandInfo_Base> Records_Drain(CRyxPtrQueueBuffer<BandInfo_Base>& output)
    {
        std::vector<BandInfo_Base> records;
        // Bounds the loop, so a stage that stops without completing its output fails the test
        // instead of hanging it.
        const int64_t deadline = CTiberonClock::Now_ms() + 200000;
        while (CTiberonClock::Now_ms() < deadline)
        {
            BandInfo_Base* record = nullptr;
            // The complete flag counts only once a pop has failed, and the list is then looked at
            // again: a last record may be pushed, and the flag set, between the failed pop and the
            // reading of the flag.
            if (output.full_pop(record, 100))
            {
                // Copied before it is given back, because the stage may refill the record as soon
                // as it is free again.
                records.push_back(*record);
                EXPECT_TRUE(output.empty_push(record, 1000));
            }
            else if (output.complete_flag_get() && !output.full_wait_pop(0))
                return records;
        }
        // Does not end the test: the caller gets the records read so far and goes on to its own
        // checks.
        ADD_FAILURE() << "the output never completed";
        return records;
    }
};

// A band pool of `count` bands of 16 x 3 pixels, 1 bit.
std::unique_ptr<CRyxPtrQueueBuffer<CBandData>> Pool_Make(int count)
{
    // The bands start out free and without a picture; a test takes one with empty_pop and gives it
    // its size with Create.
    std::vector<CBandData*> bands;
    for (int b = 0; b < count; ++b)
        bands.push_back(new CBandData());
    auto pool = std::make_unique<CRyxPtrQueueBuffer<CBandData>>();
    EXPECT_TRUE(pool->Create(bands, "input", 0));
    return pool;
}

TEST_F(BoardData2BandInfoTest, FirstPositionRecordOfEachSettingsShape)
{
    for (const SFirstPosCase& c : kFirstPosCases)
    {
        SCOPED_TRACE(c.name);
        Settings_Set(c);
        // Must stand before Create, since the stage starts working there and may read the position
        // at once.
        Report_Set(EEmuReportWord::MotorPos_Y, c.yPosition);
        // With no band to carry, whatever comes out can only be the position record. The pool is
        // declared before the stage, so it outlives the stage that reads from it.
        auto input = Pool_Make(1);
        input->complete_flag_set(); // complete and empty from the start
        CBoardData_2_BandInfoData stage;
        ASSERT_TRUE(stage.Create(input.get()));
        const std::vector<BandInfo_Base> records = Records_Drain(*stage.OutputProcessor_Get());
        EXPECT_TRUE(stage.Wait_Exit(20000));
        // A wrong count ends the whole test, so later rows are not run; the trace names the row
        // that failed.
        ASSERT_EQ(records.size(), c.record ? 1u : 0u);
        if (!c.record)
            continue;
        EXPECT_EQ(records[0].type(), EBandInfoType::Move);
        EXPECT_EQ(records[0].motorId(), c.motor);
        EXPECT_EQ(records[0].axisPosition(), c.kind);
        EXPECT_EQ(c.kind == EAxisPosition::TargetPosition ? records[0].targetPosition() : records[0].distance(),
                  c.value);
    }
}

TEST_F(BoardData2BandInfoTest, OtherStylesMoveTheJobsStepMotor)
{
    // The job space row with cart height, which moves Y under its own style Lo02. Only the style
    // changes, so a different motor can come only from that.
    SFirstPosCase c = kFirstPosCases[4];
    c.style = EPrinterStyle::Ve01;
    Settings_Set(c);
    auto input = Pool_Make(1);
    input->complete_flag_set();
    CBoardData_2_BandInfoData stage;
    ASSERT_TRUE(stage.Create(input.get()));
    const std::vector<BandInfo_Base> records = Records_Drain(*stage.OutputProcessor_Get());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].motorId(), Tessaline::PrintParam().StepMotorId());
}

TEST_F(BoardData2BandInfoTest, BandsAreCarriedUnchangedAndEachGoesBackOnce)
{
    Settings_Set(kFirstPosCases[0]); // no move record
    constexpr int kBands = 7;
    // Fewer bands than the seven to send: from the fourth on, the producer gets one only after the
    // stage has given one back.
    auto input = Pool_Make(3);
    CBoardData_2_BandInfoData stage;
    ASSERT_TRUE(stage.Create(input.get()));
    std::thread producer([&] {
        for (int b = 0; b < kBands; ++b)
        {
            CBandData* band = nullptr;
            ASSERT_TRUE(input->empty_pop(band, 100000));
            ASSERT_TRUE(band->Create(16, 3, 1, 1));
            // 16 pixels of 1 bit are 2 bytes a line, so 3 lines make 6 bytes. Band 2 holds 32 to
            // 37, and no two bands share a value, so a mixed-up or overwritten band shows.
            for (int i = 0; i < band->m_validLen; ++i)
                band->m_buffer[i] = static_cast<uint8_t>(b * 16 + i);
            band->Index_Set(b);
            // Offset from the index, so that the two fields cannot be exchanged unnoticed.
            band->UnitId(b + 100);
            ASSERT_TRUE(input->full_push(band, 100000));
        }
        // Only after the last push, as the flag tells the stage that nothing more will come.
        input->complete_flag_set();
    });
    const std::vector<BandInfo_Base> records = Records_Drain(*stage.OutputProcessor_Get());
    // Joined before the first check that can leave the test, since destroying a thread that is
    // still joinable ends the program.
    producer.join();
    EXPECT_TRUE(stage.Wait_Exit(20000));
    ASSERT_EQ(records.size(), size_t(kBands));
    for (int b = 0; b < kBands; ++b)
    {
        const BandInfo_Base& r = records[size_t(b)];
        EXPECT_EQ(r.type(), EBandInfoType::PrintData);
        EXPECT_EQ(r.bandData_Property().Width, 16);
        EXPECT_EQ(r.bandData_Property().Height, 3);
        EXPECT_EQ(r.bandData_Property_1().Index, b);
        EXPECT_EQ(r.bandData_Property_1().UnitId, b + 100);
        // Read from the copies, after the stage's own records went back and could be used for
        // later bands.
        ASSERT_EQ(r.expandBuffer().m_validLen, 6);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(r.expandBuffer().m_buffer[i], static_cast<uint8_t>(b * 16 + i));
    }
    // Counted after the stage has ended, when it holds no band any more; a lost band would leave
    // fewer than three.
    EXPECT_EQ(input->empty_element_count(), 3);
    EXPECT_EQ(input->full_element_count(), 0);
}

TEST_F(BoardData2BandInfoTest, AnUnreadableYPositionStopsWithoutCompletingTheOutput)
{
    SFirstPosCase c = kFirstPosCases[6]; // relative to where Y stands
    Settings_Set(c);
    Stack_Stop(); // the board no longer answers
    auto input = Pool_Make(1);
    input->complete_flag_set();
    // Taken before the stage exists, so that whatever it logs from its start on is searched.
    const std::string marker = Log_Mark();
    CBoardData_2_BandInfoData stage;
    ASSERT_TRUE(stage.Create(input.get()));
    EXPECT_TRUE(stage.Wait_Exit(200000));
    // The unset flag is how a reader tells a stage that stopped early from a job with nothing to
    // print.
    EXPECT_FALSE(stage.OutputProcessor_Get()->complete_flag_get());
    EXPECT_EQ(stage.OutputProcessor_Get()->full_element_count(), 0);
    const std::string log = Log_After(marker);
    // The logged number tells the stops apart: 2 for the position that could not be read, 5 for
    // the short band in the next test.
    EXPECT_NE(log.find("m_processState = 2"), std::string::npos);
}

TEST_F(BoardData2BandInfoTest, ABandShortOfItsGeometryIsNotPassedOn)
{
    Settings_Set(kFirstPosCases[0]); // no move record
    auto input = Pool_Make(1);
    CBandData* band = nullptr;
    ASSERT_TRUE(input->empty_pop(band, 0));
    ASSERT_TRUE(band->Create(16, 3, 1, 1));
    // Only the stated geometry changes, not the buffer: 30 lines of 2 bytes claim 60 bytes where 6
    // are held.
    CBandData::SProperty geometry = band->Property();
    geometry.Height = 30; // claims ten times the bytes it holds
    band->Property(geometry);
    ASSERT_TRUE(input->full_push(band, 0));
    // The band is listed and the input closed before the stage starts, so no producer thread is
    // needed.
    input->complete_flag_set();
    const std::string marker = Log_Mark();
    CBoardData_2_BandInfoData stage;
    ASSERT_TRUE(stage.Create(input.get()));
    EXPECT_TRUE(stage.Wait_Exit(200000));
    EXPECT_EQ(stage.OutputProcessor_Get()->full_element_count(), 0);
    EXPECT_FALSE(stage.OutputProcessor_Get()->complete_flag_get());
    EXPECT_NE(Log_After(marker).find("m_processState = 5"), std::string::npos);
}

// Runs without the fixture, as a refused Create needs neither board nor settings.
TEST(BoardData2BandInfo, CreateRefusesAMissingPool)
{
    CBoardData_2_BandInfoData stage;
    EXPECT_FALSE(stage.Create(nullptr));
    // Nothing was started, so even a wait of 0 succeeds.
    EXPECT_TRUE(stage.Wait_Exit(0));
}
} // namespace
