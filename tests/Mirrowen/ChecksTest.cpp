// The pre-print checks: the X travel a job needs against the X limit (by origin type), the Y travel
// against the Y limit, each refusal's cancel and text, and a refused cancel suppressing the text.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>

#include "AutoReportValue_Help.h"
#include "CC_LocalString.h"
#include "CPrintProcedure.h"
#include "CConfigContentConvert.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_MotorParam.h"
#include "DravikFixture.h"
#include "EmuMotion.h"
#include "JDC_Helper.h"
#include "JobInformation.h"
#include "MirrowenFixture.h"
#include "PWC_Helper.h"
#include "Serialize_UVParam.h"
#include "StringUtils.h"

namespace
{
using namespace mirrowentest;

std::wstring N(double v)
{
    return CConfigContentConvert::Double_2_WString(v, 2, 1);
}
std::wstring S(const std::vector<EStringResourceId>& ids)
{
    return CC_LocalString().StringConnect(ids);
}
std::wstring R(EStringResourceId id)
{
    return CC_LocalString().StringResource(id);
}

// The text of the last message 6.
std::wstring LastText()
{
    std::wstring text;
    for (const SBrannochMessage& m : CM_Helper::Recorded_Get())
        if (m.id == EBrannochId::Text_Message)
        {
            std::u16string units(m.payload.size() / 2, u'\0');
            std::memcpy(units.data(), m.payload.data(), units.size() * 2);
            text = StringUtils::u16string_2_wstring(units);
        }
    return text;
}

class MirrowenChecks : public MirrowenTest
{
protected:
    void SetUp() override
    {
        MirrowenTest::SetUp();
        auto job = std::make_shared<JobInformation>();
        ASSERT_TRUE(job->RegionConfig(SRegionConfig{.Enable = true, .Width_mm = 100.0f, .Height_mm = 300.0f}));
        ASSERT_TRUE(Tessaline::PrintParam().JobInformation(job));
        SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
        x.Origin_mm = 10.0f;
        x.xMinOriginPos_mm = 2.0f;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
        SAxisPrint_X px = GC_Helper::AxisPrint().AxisPrint_x();
        px.OriginOffset_mm = 5.0f;
        ASSERT_TRUE(GC_Helper::AxisPrint().AxisPrint_x_Set(px, false));
        SCartCommon cart = GC_Helper::CartUnit().CartCommon();
        cart.cart_width_mm = 50.0;
        ASSERT_TRUE(GC_Helper::CartUnit().CartCommon_Set(cart, false));
        SUVCommonParam uv = GC_Helper::UVParam().UVCommonParam();
        uv.motionCompensationA_mm = 3.0f;
        uv.motionCompensationB_mm = 7.0f;
        ASSERT_TRUE(GC_Helper::UVParam().UVCommonParam_Set(uv, false));
    }
    static void XMax_Set(float xMax)
    {
        SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
        x.xLimitPos_mm = xMax;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
    }
    static void OriginType_Set(int type)
    {
        SMotorOriginType origin = GC_Helper::MotorParam().MotorOriginType();
        origin.X = ELocationType_X(type);
        ASSERT_TRUE(GC_Helper::MotorParam().MotorOriginType_Set(origin, false));
    }
};

TEST_F(MirrowenChecks, WidthAgainstTheXLimit)
{
    struct Row
    {
        int originType;
        float uv;
        float xMax;
        bool passes;
    };
    // Required: 2 + (50 + (100 + (10 + 5))) = 167, plus the UV distance of the origin type.
    const Row rows[] = {
        {1, 7.0f, 173.5f, false}, {1, 7.0f, 174.0f, false}, {1, 7.0f, 174.5f, true},
        {2, 3.0f, 169.5f, false}, {2, 3.0f, 170.0f, false}, {2, 3.0f, 170.5f, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE("origin type " + std::to_string(row.originType) + " X max " + std::to_string(row.xMax));
        OriginType_Set(row.originType);
        XMax_Set(row.xMax);
        CM_Helper::Recorder_Start();
        EXPECT_EQ(Mirrowen_TestAccess::Check_JobWidth(EPrintType::Job_Scanning), row.passes);
        EXPECT_TRUE(Mirrowen_TestAccess::Check_JobWidth(EPrintType::Pattern_CheckNozzle));
        if (row.passes)
        {
            EXPECT_TRUE(Messages({6, 18}).empty());
            continue;
        }
        EXPECT_EQ(Messages({6, 18}), (std::vector<int>{18, 6}));
        const float sum = 167.0f + row.uv;
        const std::wstring expected =
            L"X:\n" + S({278, 114}) + L" > " + S({257, 328}) + L"\n" + S({278, 114}) + L" = " + N(sum) + L"\n" +
            R(296) + L"(" + N(10) + L")" + L" + " + R(497) + L"(" + N(5) + L")" + L" + " + S({229, 499}) + L"(" +
            N(100) + L")" + L" + " + S({54, 499}) + L"(" + N(50) + L")" + L" + " + S({6, 114}) + L"(" + N(2) + L")" +
            L" + " + (row.originType == 1 ? S({376, 277, 296, 485}) : S({235, 277, 296, 485})) + L"(" + N(row.uv) +
            L")\n" + S({257, 328}) + L" = " + N(row.xMax);
        EXPECT_EQ(LastText(), expected);
    }
}

TEST_F(MirrowenChecks, HeightAgainstTheYLimit)
{
    SAxisPrint_Y py = GC_Helper::AxisPrint().AxisPrint_y();
    py.CartHeight_mm = 20.0f;
    ASSERT_TRUE(GC_Helper::AxisPrint().AxisPrint_y_Set(py, false));
    SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
    y.Origin_mm = 30.0f;
    y.originOffset_mm = 4.0f;
    y.printFromOrigin_enable = true;
    // Required: 20 + 300 + (30 + 4) = 354; equality passes.
    for (const bool positioning : {false, true})
        for (const float yMax : {353.0f, 354.0f})
        {
            SCOPED_TRACE(std::to_string(positioning) + " " + std::to_string(yMax));
            y.positioning_enable = positioning;
            y.yLimitPos_mm = yMax;
            ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, false));
            CM_Helper::Recorder_Start();
            const bool passes = !positioning || yMax >= 354.0f;
            EXPECT_EQ(Mirrowen_TestAccess::Check_JobHeight(EPrintType::Job_Scanning), passes);
            if (passes)
            {
                EXPECT_TRUE(Messages({6, 18}).empty());
                continue;
            }
            EXPECT_EQ(Messages({6, 18}), (std::vector<int>{18, 6}));
            EXPECT_EQ(LastText(), L"Y:\n" + S({278, 114}) + L" > " + S({257, 328}) + L"\n" + S({278, 114}) + L" = " +
                                      N(354) + L"\n" + R(296) + L"(" + N(30) + L")" + L" + " + R(497) + L"(" + N(4) +
                                      L")" + L" + " + S({229, 189}) + L"(" + N(300) + L")\n" + S({257, 328}) +
                                      L" = " + N(yMax));
        }
}

// A job wider than the travel: Print_Begin is false, 18 then 6, no process, the text and "failure"
// logged; a refused 18 posts no text (the bus logs each refused post, so the log shows what was tried).
TEST_F(MirrowenChecks, BeginRefusedByTheWidthCheck)
{
    XMax_Set(100.0f);
    std::string mark = draviktest::Log_Mark();
    EXPECT_FALSE(Mirrowen::Print_Begin(EPrintType::Job_Scanning, nullptr));
    EXPECT_EQ(Messages({6, 18, 13}), (std::vector<int>{18, 6}));
    EXPECT_TRUE(Mirrowen::Print_WaitExit(0));
    std::string errors = draviktest::Log_After(mark);
    const size_t textAt = errors.find(StringUtils::wstring_2_string(LastText(), CCharSetName::GBK));
    EXPECT_NE(textAt, std::string::npos) << errors;
    EXPECT_NE(errors.find("failure: Check_JobWidth", textAt == std::string::npos ? 0 : textAt), std::string::npos);
    CM_Helper::Recorder_Start();
    CM_Helper::PostRefused_Set(true);
    mark = draviktest::Log_Mark();
    EXPECT_FALSE(Mirrowen::Print_Begin(EPrintType::Job_Scanning, nullptr));
    CM_Helper::PostRefused_Set(false);
    EXPECT_TRUE(Messages({6}).empty());
    errors = draviktest::Log_After(mark);
    EXPECT_EQ(draviktest::Count_Of(errors, "message 18 refused"), 1) << errors;
    EXPECT_EQ(draviktest::Count_Of(errors, "message 6 refused"), 0) << errors;
    // No job: refused without messages, by both checks.
    Tessaline::UnInitialize();
    ASSERT_TRUE(Tessaline::Initialize());
    ASSERT_FALSE(Tessaline::PrintParam().JobInformation());
    CM_Helper::Recorder_Start();
    EXPECT_FALSE(Mirrowen_TestAccess::Check_JobWidth(EPrintType::Job_Scanning));
    SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
    y.positioning_enable = true;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, false));
    mark = draviktest::Log_Mark();
    EXPECT_FALSE(Mirrowen_TestAccess::Check_JobHeight(EPrintType::Job_Scanning));
    EXPECT_EQ(draviktest::Count_Of(draviktest::Log_After(mark), "failure: no current job"), 1);
    EXPECT_TRUE(Messages({6, 18}).empty());
}
// A pattern is no job: the nozzle check begins with no job and a travel that refuses every job, and the
// nozzle-check class prints it.
TEST_F(MirrowenChecks, PatternPassesBothChecks)
{
    XMax_Set(1.0f);
    SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
    y.positioning_enable = true;
    y.printFromOrigin_enable = true;
    y.yLimitPos_mm = 1.0f;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, false));
    EXPECT_FALSE(Mirrowen_TestAccess::Check_JobWidth(EPrintType::Job_Scanning));
    EXPECT_FALSE(Mirrowen_TestAccess::Check_JobHeight(EPrintType::Job_Scanning));
    Tessaline::UnInitialize();
    ASSERT_TRUE(Tessaline::Initialize());
    CM_Helper::Recorder_Start();
    ASSERT_TRUE(Mirrowen::Print_Begin(EPrintType::Pattern_CheckNozzle, nullptr));
    {
        CPrintProcedure& procedure = CPrintProcedure::Instance();
        std::lock_guard<boost::recursive_mutex> lock(procedure.Mutex());
        auto* pattern = dynamic_cast<CPattern_Processor_Base*>(procedure.Process_Get());
        ASSERT_NE(pattern, nullptr);
        EXPECT_EQ(pattern->PatternType_Get(), EPrintType::Pattern_CheckNozzle);
    }
    EXPECT_TRUE(Mirrowen::Print_WaitExit(60000));
    EXPECT_EQ(Messages({6, 18, 13, 14}), (std::vector<int>{13, 14}));
}

// Ids of the recorded bus messages among those asked for, in order.
std::vector<int> ChecksTest_Messages(const std::vector<int>& ids)
{
    std::vector<int> out;
    for (const SBrannochMessage& message : CM_Helper::Recorded_Get())
        for (const int id : ids)
            if (int(message.id) == id)
                out.push_back(id);
    return out;
}

// The checks that read the boards, on the emulated printer's packet face: the error registers (main
// board 20, head board 5) and the current Y of the automatic report.
class MirrowenBoardChecks : public draviktest::DravikStackTest
{
protected:
    static constexpr uint8_t MainBoard = 1;
    static constexpr uint8_t HeadBoard = 3;

    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        ASSERT_TRUE(Tessaline::Initialize());
        ASSERT_TRUE(Stack_Start(ECommunicationType::NetWork));
        ASSERT_TRUE(GC_Helper::DPOption().HeadBoardLocation_list_Set({{0, 0}}, false));
        CM_Helper::Recorder_Start();
    }
    void TearDown() override
    {
        if (m_machineForPrints)
        {
            // A print a failed assertion left running ends before the libraries it uses.
            Mirrowen::Print_Abort();
            EXPECT_TRUE(Mirrowen::Print_WaitExit(60000));
            EXPECT_TRUE(Mirrowen::Print_End());
            PWC_Helper::HeadProtect_Stop();
            JDC_Helper::UnInitialize();
            PWC_Helper::UnInitialize();
            CEmuMotion::Instance().Enable(false);
        }
        CM_Helper::Recorder_Stop();
        CM_Helper::PostRefused_Set(false);
        Tessaline::UnInitialize();
        draviktest::DravikStackTest::TearDown();
    }
    // What a configured machine has before it prints: the carriage's run-up inside its X origin (a
    // fresh store's run-up of 0 mm is refused by the sender with 18 and a text), the speed profiles of
    // the print and of the moves after it, moving axes, and the job-sending and maintenance libraries
    // started as the start-up does (the idle head protection stopped, so that it does not move beside
    // the print).
    void Machine_ForPrints()
    {
        SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
        x.xAccDis_mm = 10.0f;
        x.Origin_mm = 50.0f;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
        const std::pair<EMotorParamType, SMotorParam> profiles[] = {
            {EMotorParamType::Y_Simulate, {EMotorId::Y, 5000, 500, 0, 10}},
            {EMotorParamType::X_PrintReturn, {EMotorId::X, 8000, 800, 0, 10}},
            {EMotorParamType::X_Origin, {EMotorId::X, 6000, 600, 0, 10}},
            {EMotorParamType::X_Limit, {EMotorId::X, 6000, 600, 0, 10}},
            {EMotorParamType::Y_Move, {EMotorId::Y, 6000, 600, 0, 10}},
            {EMotorParamType::Y_Origin, {EMotorId::Y, 6000, 600, 0, 10}},
        };
        for (const auto& [type, profile] : profiles)
            ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(type, profile, false));
        CEmuMotion::Instance().Enable(true);
        for (const EEmuAxis axis : {EEmuAxis::X, EEmuAxis::Y})
        {
            SEmuAxisFixture fixture = CEmuMotion::Instance().Fixture_Get(axis);
            fixture.MoveTime_ms = 5;
            CEmuMotion::Instance().Fixture_Set(axis, fixture);
        }
        CEmuMotion::Instance().Moves_Clear();
        m_machineForPrints = true;
        ASSERT_TRUE(JDC_Helper::Initialize());
        ASSERT_TRUE(PWC_Helper::Initialize());
        ASSERT_TRUE(PWC_Helper::HeadProtect_Stop());
    }
    static void Codes_Set(uint32_t main, uint32_t head)
    {
        draviktest::Emu().PacketReg_Set(0, MainBoard, 0, 20, main);
        draviktest::Emu().PacketReg_Set(0, HeadBoard, 0, 5, head);
    }

    bool m_machineForPrints = false;
};

TEST_F(MirrowenBoardChecks, ErrorCodesOfTheBoards)
{
    struct Row
    {
        const char* what;
        uint32_t main;
        uint32_t head;
        uint32_t droppedReplies; // register replies lost, each read failing
        std::string report;      // empty: the check passes and posts nothing
    };
    const Row rows[] = {
        {"every code 0", 0, 0, 0, ""},
        {"main board", 0x1A2B, 0, 0, "macIndex = 0MainError : 0x00001A2B"},
        {"head board", 0, 0xC0DE, 0, "mac_index = 0,headBoardIndex = 0;  : 0x0000C0DE"},
        {"both", 0xFFFFFFFFu, 1, 0, "macIndex = 0MainError : 0xFFFFFFFFmac_index = 0,headBoardIndex = 0;  : 0x00000001"},
        {"failed reads", 0, 0, 1000, "Get ErrorCode_MainBoard failure!mac_index = 0,headBoardIndex = 0;"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        Codes_Set(row.main, row.head);
        if (row.droppedReplies != 0)
            draviktest::Emu().Fault_Inject({EEmuPacketFaultKind::ReplyDropped, 0, -1, row.droppedReplies});
        CM_Helper::Recorder_Start();
        EXPECT_EQ(Mirrowen_TestAccess::Check_ErrorCode(), row.report.empty());
        if (row.droppedReplies != 0)
        {
            // The rest of the dropped replies go with a restart of the stack and the printer.
            Stack_Stop();
            ASSERT_TRUE(Stack_Start(ECommunicationType::NetWork));
            ASSERT_TRUE(GC_Helper::DPOption().HeadBoardLocation_list_Set({{0, 0}}, false));
        }
        if (row.report.empty())
        {
            EXPECT_TRUE(ChecksTest_Messages({6, 18}).empty());
            continue;
        }
        // The text first, then the cancel.
        EXPECT_EQ(ChecksTest_Messages({6, 18}), (std::vector<int>{6, 18}));
        EXPECT_EQ(LastText(), S({148, 145}) + StringUtils::string_2_wstring(row.report));
    }
    // A refused text: no cancel follows (the bus logs each refused post).
    Codes_Set(0x1A2B, 0);
    CM_Helper::Recorder_Start();
    CM_Helper::PostRefused_Set(true);
    const std::string mark = draviktest::Log_Mark();
    EXPECT_FALSE(Mirrowen_TestAccess::Check_ErrorCode());
    CM_Helper::PostRefused_Set(false);
    EXPECT_TRUE(ChecksTest_Messages({6, 18}).empty());
    const std::string errors = draviktest::Log_After(mark);
    EXPECT_EQ(draviktest::Count_Of(errors, "message 6 refused"), 1) << errors;
    EXPECT_EQ(draviktest::Count_Of(errors, "message 18 refused"), 0) << errors;
}

// The print-origin flag off: the print starts at the current Y, read from the automatic report.
TEST_F(MirrowenBoardChecks, HeightFromTheCurrentY)
{
    auto job = std::make_shared<JobInformation>();
    ASSERT_TRUE(job->RegionConfig(SRegionConfig{.Enable = true, .Width_mm = 100.0f, .Height_mm = 300.0f}));
    ASSERT_TRUE(Tessaline::PrintParam().JobInformation(job));
    SAxisPrint_Y py = GC_Helper::AxisPrint().AxisPrint_y();
    py.CartHeight_mm = 20.0f;
    ASSERT_TRUE(GC_Helper::AxisPrint().AxisPrint_y_Set(py, false));
    const uint32_t pulses = 12345;
    draviktest::Report_Set(EEmuReportWord::MotorPos_Y, pulses);
    const float currentY = GC_Helper::pulse_2_mm_Y(int(pulses));
    ASSERT_GT(currentY, 0.0f);
    ASSERT_EQ(AutoReportValue_Help::MotorPos_y_mm(), currentY);
    const float sum = float(20.0 + 300.0 + double(currentY));
    SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
    y.Origin_mm = 30.0f;
    y.originOffset_mm = 4.0f;
    y.printFromOrigin_enable = false;
    y.positioning_enable = true;
    for (const float yMax : {sum - 1.0f, sum})
    {
        SCOPED_TRACE(yMax);
        y.yLimitPos_mm = yMax;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, false));
        CM_Helper::Recorder_Start();
        const bool passes = yMax >= sum;
        EXPECT_EQ(Mirrowen_TestAccess::Check_JobHeight(EPrintType::Job_Scanning), passes);
        if (passes)
        {
            EXPECT_TRUE(ChecksTest_Messages({6, 18}).empty());
            continue;
        }
        EXPECT_EQ(ChecksTest_Messages({6, 18}), (std::vector<int>{18, 6}));
        EXPECT_EQ(LastText(), L"Y:\n" + S({278, 114}) + L" > " + S({257, 328}) + L"\n" + S({278, 114}) + L" = " +
                                  N(sum) + L"\n" + S({88, 328}) + L"(" + N(currentY) + L")" + L" + " +
                                  S({229, 189}) + L"(" + N(300) + L")\n" + S({257, 328}) + L" = " + N(yMax));
    }
}
} // namespace

namespace
{
// The nozzle-check pattern end to end on the packet face, through the printer style's own sender: its
// process starts (13), the sender ends the job (10) on a machine set up for prints, the interface is
// polled until the thread has ended (14 posted), and Print_End releases it.
TEST_F(MirrowenBoardChecks, NozzleCheckPatternEndToEnd)
{
    Codes_Set(0, 0);
    Machine_ForPrints();
    ASSERT_TRUE(Mirrowen::Print_Begin(EPrintType::Pattern_CheckNozzle, nullptr));
    const int64_t deadline = CTiberonClock::Now_ms() + 60000;
    bool ended = false;
    while (!(ended = Mirrowen::Print_WaitExit(0)) && CTiberonClock::Now_ms() < deadline)
    {
        CTiberonClock::Sleep_ms(5);
    }
    if (!ended)
        Mirrowen::Print_Abort();
    EXPECT_TRUE(Mirrowen::Print_WaitExit(60000));
    ASSERT_TRUE(ended);
    EXPECT_EQ(ChecksTest_Messages({13, 10, 14}), (std::vector<int>{13, 10, 14}));
    EXPECT_TRUE(ChecksTest_Messages({6, 18, 71}).empty());
    // The end of the print took the carriage home.
    bool homed = false;
    for (const SEmuMoveRecord& move : CEmuMotion::Instance().Moves_Get())
        homed = homed || move.Axis == EEmuAxis::X;
    EXPECT_TRUE(homed);
    EXPECT_TRUE(Mirrowen::Print_End());
    CPrintProcedure& procedure = CPrintProcedure::Instance();
    std::lock_guard<boost::recursive_mutex> lock(procedure.Mutex());
    EXPECT_EQ(procedure.Process_Get(), nullptr);
}
} // namespace
