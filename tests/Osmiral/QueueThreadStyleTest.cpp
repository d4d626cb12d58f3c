// What sets the print queue threads apart, on the emulated printer: the Z print-origin prompt, the
// carriage-height progress, Ve6's Y sensors, the idle parking, the hot folder while a print-data
// client sends, Lo3's printing-signal output, a failing after-print feed, the pass-number multiple,
// the bounded event queue, and each class used alone.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <future>
#include <mutex>

#include "CC_LocalString.h"
#include "CM_Helper.h"
#include "COnlinePortMonitor_Ve1.h"
#include "FileHelper.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_Feather.h"
#include "CSerialize_MotorParam.h"
#include "JobInformation.h"
#include "LogAfter.h"
#include "PrintQueueManager_Lo2.h"
#include "PrintQueueManager_Lo3.h"
#include "PrintQueueManager_Ve1.h"
#include "PrintQueueManager_Ve6.h"
#include "PrintQueueManager_Ve82.h"
#include "QueueThreadSupport.h"
#include "RasterTestFile.h"
#include "Ravenholt.h"
#include "SettingsTestSupport.h"
#include "StreamClient.h"
#include "Tessaline.h"

using namespace queuetest;
using mirrowentest::EScriptForm;
namespace fs = std::filesystem;

namespace
{
std::string StyleLog_Mark()
{
    static int serial = 0;
    const std::string marker = "style-mark-" + std::to_string(++serial) + ";";
    KLOG(Info) << marker;
    KLOG(Error) << marker;
    return marker;
}

size_t StylePosted_Of(EBrannochId id)
{
    return umbrisktest::Posted(id);
}

// ---- the Z print-origin prompt ----

// Both prompt switches set: the element waits in state 9 after message 69; a 2-byte answer is ignored
// ("failure"); 10 prints. The next element is answered 5: cancelled with the whole queue (the element
// behind it back to idle, never taken), Ve1 still feeding after it, Lo2 not.
void QueueZPrompt_Check(CQueueSupport& rig, EStyle style)
{
    SCOPED_TRACE(States_Of(style).name);
    rig.ZPrompt_Set(true, true);
    rig.Feed_Set(0, 0.0f, 0.0f, 2, 0.0f, 5.0f);
    auto& print = rig.Print_Script(EScriptForm::Bands, 1, 50);
    const auto job = rig.Job("z.prn");
    const auto refused = rig.Pattern();
    const auto behind = rig.Pattern();
    rig.Records_Clear();
    const std::string mark = StyleLog_Mark();
    rig.Queue_Start(style, {job, refused, behind});
    ASSERT_TRUE(rig.Watch().Until(9, 1));
    EXPECT_EQ(StylePosted_Of(EBrannochId::PrintOrigin_Z_Question), 1u);
    EXPECT_TRUE(rig.ZAnswer_Post(std::vector<uint8_t>{10, 0}));
    EXPECT_TRUE(Logged_In(mark, "Brannoch_Procedure", "failure: Z print-origin answer of 2 bytes ignored", "Error"));
    EXPECT_EQ(rig.Watch().Count(10), 0) << "still waiting for the answer";
    EXPECT_TRUE(rig.ZAnswer_Post(10));
    rig.Element_Done(1);
    EXPECT_EQ(print.Begins_Get().size(), 1u);

    ASSERT_TRUE(rig.Watch().Until(9, 2));
    EXPECT_EQ(StylePosted_Of(EBrannochId::PrintOrigin_Z_Question), 2u);
    EXPECT_TRUE(rig.ZAnswer_Post(5));
    EXPECT_EQ(rig.Element_Done(2), (std::vector<int>{5, 9, 14, 16, 17, 18, 19, 20, 22}));
    ASSERT_TRUE(rig.Watch().Until(8));
    rig.Queue_Stop();
    EXPECT_EQ(print.Begins_Get().size(), 1u);
    EXPECT_EQ(rig.Watch().Count(9), 2) << "the element behind was not taken";
    EXPECT_EQ(behind->Status_Get(), EPrintElementStatus::Idle);
    EXPECT_TRUE(Logged_In(mark, "PrintTimes_Completed", "Cancel All Job!"));
    const std::vector<SMoveY> feeds = style == EStyle::Ve1 ? std::vector<SMoveY>{{-1, 500}, {-1, 500}}
                                                           : std::vector<SMoveY>{{-1, 500}};
    EXPECT_EQ(Y_Moves_Of(), feeds);
}

// The classes without the prompt print at once with both switches set, never post 69, and an answer
// of 5 during the print changes nothing.
void QueueNoZPrompt_Check(CQueueSupport& rig, EStyle style)
{
    SCOPED_TRACE(States_Of(style).name);
    rig.ZPrompt_Set(true, true);
    rig.Ve6_Sensors_Clear(style);
    auto& print = rig.Print_Script(EScriptForm::Bands, 2, 50);
    rig.Records_Clear();
    const std::string mark = StyleLog_Mark();
    const auto job = rig.Job("noz.prn");
    rig.Queue_Make(style, {job});
    rig.Watch().At(States_Of(style).wait, 1, [] { CQueueSupport::ZAnswer_Post(5); });
    rig.Queue_Run();
    rig.Element_Done(1);
    rig.Queue_Stop();
    EXPECT_EQ(StylePosted_Of(EBrannochId::PrintOrigin_Z_Question), 0u);
    EXPECT_EQ(print.Begins_Get().size(), 1u);
    EXPECT_FALSE(Logged_In(mark, "PrintTimes_Completed", "Cancel All Job!"));
    EXPECT_FLOAT_EQ(job->print_progress(), 100.0f);
}

// Message 15 while a job prints: Ve1 copies the job parameters' carriage-height progress into the job
// element, the others leave it.
void QueueCarriageHeight_Check(CQueueSupport& rig, EStyle style)
{
    SCOPED_TRACE(States_Of(style).name);
    rig.Ve6_Sensors_Clear(style);
    rig.Print_Script(EScriptForm::Bands, 2, 50);
    const auto job = rig.Job("cart.prn");
    job->print_progress_of_cart_height(42.0f);
    rig.Queue_Make(style, {job});
    rig.Watch().At(States_Of(style).wait, 1, [] { CM_Helper::post_message(EBrannochId::ColorGroup_Begin, nullptr, 0); });
    rig.Queue_Run();
    rig.Element_Done(1);
    rig.Queue_Stop();
    const float copied = Tessaline::PrintParam().printProgress_CopyCount().print_progress_of_cart_height();
    EXPECT_FLOAT_EQ(job->print_progress_of_cart_height(), style == EStyle::Ve1 ? copied : 42.0f);
}

// ---- the pass-number multiple ----

struct SQueuePassCase
{
    EStyle style;
    int nozzleType;
    int featherMode;
    int multiple; // what the print is given (Ve6 and Ve82 leave the stored 3)
};

void QueuePassMultiple_Check(CQueueSupport& rig, const SQueuePassCase& c)
{
    SCOPED_TRACE(std::string(States_Of(c.style).name) + ", nozzle type " + std::to_string(c.nozzleType) + ", mode " +
                 std::to_string(c.featherMode));
    rig.Ve6_Sensors_Clear(c.style);
    SFeatherParam feather;
    feather.FeatherMode.CurValue = static_cast<EFeatherMode>(c.featherMode);
    feather.FeatherNozzleType.CurValue = static_cast<EFeatherNozzleType>(c.nozzleType);
    ASSERT_TRUE(GC_Helper::Feather().FeatherParam_Set(feather, false));
    ASSERT_TRUE(Tessaline::PrintParam().passNum_multiple(3));
    auto& print = rig.Print_Script(EScriptForm::Bands, 1, 50);
    rig.Queue_Start(c.style, {rig.Job("pass.prn")});
    rig.Element_Done(1);
    rig.Queue_Stop();
    ASSERT_EQ(print.Begins_Get().size(), 1u);
    EXPECT_EQ(print.Begins_Get()[0].passMultiple, c.multiple);
}

// ---- Lo3's printing signal ----

constexpr const char* Lo3Output_Name = "M1_K"; // output 1 of the USB main board: bit 7 of 0x401E

bool Lo3Output_On()
{
    return (draviktest::Emu().Register_Get(0x401E) & 0x80) != 0;
}

size_t Lo3Output_Writes()
{
    size_t n = 0;
    for (const auto& access : draviktest::Emu().RegisterAccess_Get())
        n += access.Write && access.Address == 0x401E ? 1 : 0;
    return n;
}

// ---- the print-data server ----

// A print-data server on a free port with a client that has sent a job's header and goes on sending:
// the server has written the job's file into the hot folder.
class CQueueSendingClient
{
public:
    CQueueSendingClient()
    {
        SDPOption_Common common = GC_Helper::DPOption().Common();
        common.Words[SDPOption_Common::Word_PrintDataServerPort] = 0;
        EXPECT_TRUE(GC_Helper::DPOption().Common_Set(common, false));
        EXPECT_TRUE(Ravenholt::Initialize());
        auto* server = dynamic_cast<COnlinePortMonitor_Ve1*>(Ravenholt_Global::OnlinePortMonitor());
        EXPECT_NE(server, nullptr);
        if (server == nullptr)
            return;
        EXPECT_TRUE(streamclient::Until([server] { return server->BoundPort_Get() != 0; }));
        m_client = std::make_unique<streamclient::CClient>(server->BoundPort_Get());
        rastertest::SRasterShape shape;
        shape.width = 72;
        shape.bytesPerLine = 18;
        shape.height = 60;
        EXPECT_TRUE(m_client->Send(rastertest::Header_Make(shape)));
        EXPECT_TRUE(streamclient::Until([] {
            std::wstring path;
            return Ravenholt::IsRunningOfClient() && Ravenholt::HotFolderFilePath_Get(path) &&
                   fs::exists(FileHelper::fs_path(path));
        }));
        std::wstring path;
        if (Ravenholt::HotFolderFilePath_Get(path))
            m_file = FileHelper::fs_path(path);
    }
    ~CQueueSendingClient() { EXPECT_TRUE(Ravenholt::UnInitialize()); }
    // The client is done with: its file is taken away, so the server drops the job and listens again,
    // and then put back.
    void Close()
    {
        const fs::path aside = settingstest::StartFolder() / "aside.prt";
        fs::rename(m_file, aside);
        EXPECT_TRUE(streamclient::Until([] { return !Ravenholt::IsRunningOfClient(); }));
        m_client.reset();
        fs::rename(aside, m_file);
    }
    const fs::path& File() const { return m_file; }

private:
    std::unique_ptr<streamclient::CClient> m_client;
    fs::path m_file;
};

// While the client sends, the hot folder holds its job's file: Ve1, Lo2 and Lo3 post no message 40
// until the client has finished; Ve6 and Ve82 (a RIP file) post it anyway.
void QueueSendingClient_Check(CQueueSupport& rig, EStyle style)
{
    SCOPED_TRACE(States_Of(style).name);
    const SStates& states = States_Of(style);
    rig.Queue_Start(style);
    ASSERT_TRUE(rig.Watch().Until_Done(states.empty));
    CQueueSendingClient client;
    // Ve82 does not judge a file that was written in the last 2 s.
    fs::last_write_time(client.File(), fs::file_time_type::clock::now() - std::chrono::seconds(30));
    rig.Records_Clear();
    const int scans = rig.Watch().Count(states.scan);
    ASSERT_TRUE(rig.Watch().Until_Done(states.scan, scans + 2));
    const bool waits = style == EStyle::Ve1 || style == EStyle::Lo2 || style == EStyle::Lo3;
    if (waits)
    {
        EXPECT_EQ(StylePosted_Of(EBrannochId::HotFolderFile_Search), 0u) << "not while the client sends";
    }
    else
    {
        EXPECT_GE(StylePosted_Of(EBrannochId::HotFolderFile_Search), 1u);
    }
    client.Close();
    const int after = rig.Watch().Count(states.scan);
    ASSERT_TRUE(rig.Watch().Until_Done(states.scan, after + 2));
    rig.Queue_Stop();
    EXPECT_GE(StylePosted_Of(EBrannochId::HotFolderFile_Search), 1u) << "once the client has finished";
}

// A failing after-print feed (no Y move profile) stops the thread: Ve1 in its state 16, Lo2 and Lo3
// inside 17; the element has been marked idle.
void QueueFailingFeed_Check(CQueueSupport& rig, EStyle style)
{
    SCOPED_TRACE(States_Of(style).name);
    rig.Feed_Set(0, 0.0f, 0.0f, 3, 10.0f, 0.0f);
    auto profiles = GC_Helper::MotorParam().MotorParam_list();
    profiles.erase(EMotorParamType::Y_Move);
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_list_Set(profiles, false));
    rig.Print_Script(EScriptForm::Bands, 1, 50);
    const auto job = rig.Job("feed.prn");
    const std::string mark = StyleLog_Mark();
    rig.Queue_Start(style, {job});
    EXPECT_TRUE(rig.Queue().Wait_Exit(60000));
    const std::string expected = style == EStyle::Ve1 ? "m_processState = 16" : "m_processState = 17";
    EXPECT_TRUE(Logged_In(mark, "OneLoop", expected, "Error")) << expected;
    EXPECT_EQ(job->Status_Get(), EPrintElementStatus::Idle);
    EXPECT_EQ(rig.Queue().CurElement_Get(), job);
    rig.Queue_Drop();
    umbrisktest::UmbriskSupport::MotorParams_Set();
}
} // namespace

TEST_F(QueuePacketTest, TheZPrintOriginPrompt)
{
    QueueZPrompt_Check(*this, EStyle::Ve1);
    for (const EStyle style : {EStyle::Ve6, EStyle::Ve82})
        QueueNoZPrompt_Check(*this, style);
}

TEST_F(QueueUsbTest, TheZPrintOriginPrompt)
{
    QueueZPrompt_Check(*this, EStyle::Lo2);
    QueueNoZPrompt_Check(*this, EStyle::Lo3);
}

TEST_F(QueuePacketTest, TheCarriageHeightProgress)
{
    QueueCarriageHeight_Check(*this, EStyle::Ve1);
}

TEST_F(QueueUsbTest, TheCarriageHeightProgress)
{
    QueueCarriageHeight_Check(*this, EStyle::Lo2);
}

TEST_F(QueuePacketTest, ThePassNumberMultiple)
{
    for (const SQueuePassCase& c : {SQueuePassCase{EStyle::Ve1, 4, 1, 2}, SQueuePassCase{EStyle::Ve1, 4, 0, 1}, SQueuePassCase{EStyle::Ve1, 0, 1, 1},
                               SQueuePassCase{EStyle::Ve6, 4, 1, 3}, SQueuePassCase{EStyle::Ve82, 4, 1, 3}})
        QueuePassMultiple_Check(*this, c);
}

TEST_F(QueueUsbTest, ThePassNumberMultiple)
{
    for (const SQueuePassCase& c : {SQueuePassCase{EStyle::Lo2, 4, 0, 2}, SQueuePassCase{EStyle::Lo3, 4, 0, 2}, SQueuePassCase{EStyle::Lo2, 0, 1, 1}})
        QueuePassMultiple_Check(*this, c);
}

TEST_F(QueuePacketTest, HotFolderFilesWhileAPrintDataClientSends)
{
    for (const EStyle style : {EStyle::Ve1, EStyle::Ve6, EStyle::Ve82})
        QueueSendingClient_Check(*this, style);
}

TEST_F(QueueUsbTest, HotFolderFilesWhileAPrintDataClientSends)
{
    for (const EStyle style : {EStyle::Lo2, EStyle::Lo3})
        QueueSendingClient_Check(*this, style);
}

TEST_F(QueuePacketTest, AFailingAfterPrintFeedStopsTheThread)
{
    QueueFailingFeed_Check(*this, EStyle::Ve1);
}

TEST_F(QueueUsbTest, AFailingAfterPrintFeedStopsTheThread)
{
    for (const EStyle style : {EStyle::Lo2, EStyle::Lo3})
        QueueFailingFeed_Check(*this, style);
}

// Ve6 before each print of a job: the Y homing when the job asks for it, the move to the job origin of
// its print direction's side, then the sensors: the origin sensor turns the print way positive and the
// limit sensor negative, each with a new move; neither lets the print begin; a sensor that stays
// triggered stops the thread after four moves, telling the operator (message 6), as a failed move does.
TEST_F(QueuePacketTest, Ve6FindsTheJobOriginByItsYSensors)
{
    const struct
    {
        const char* name;
        bool positiveFirst;
        int32_t travelMax, positiveOrigin, negativeOrigin;
        bool globalOrigin;
        bool stuck;    // the limit sensor reads on whatever Y's count
        bool lost;     // the board falls silent during the job-origin move, so the move fails
        std::vector<int> states; // from 13 to 18 (or to the failure)
        const wchar_t* way;      // the print way of the begun print
        int32_t y;               // where Y stands
        size_t homes;
    } cases[] = {
        {"origin sensor", false, 100000, 5000, 0, false, false, false, {13, 11, 14, 15, 16, 14, 15, 16, 18}, L"B", 5000, 0},
        {"limit sensor", true, 20000, 20000, 8000, false, false, false, {13, 11, 14, 15, 16, 14, 15, 16, 18}, L"A", 8000, 0},
        {"neither", false, 100000, 5000, 8000, false, false, false, {13, 11, 14, 15, 16, 18}, L"A", 8000, 0},
        {"neither, homed first", false, 100000, 5000, 8000, true, false, false, {13, 11, 14, 15, 16, 18}, L"A", 8000, 1},
        {"a limit sensor stuck on", false, 100000, 5000, 8000, false, true, false,
         {13, 11, 14, 15, 16, 14, 15, 16, 14, 15, 16, 14, 15, 16}, nullptr, 0, 0},
        {"the board lost during the job-origin move", false, 100000, 5000, 8000, false, false, true, {13, 11, 14, 15},
         nullptr, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        YSensors_Fit(c.travelMax, c.positiveOrigin, c.negativeOrigin);
        CEmuMotion::Instance().Fault_Set(EEmuAxis::Y, c.stuck ? EEmuAxisFault::LimitStuckOn : EEmuAxisFault::None);
        const bool fails = c.stuck || c.lost;
        auto& print = Print_Script(EScriptForm::Bands, 1, 50);
        const auto job = Job(std::string("ve6-") + c.name + ".prn");
        SCommonJobInfo common = job->JobInformation_Get()->CommonJobInfo();
        common.find_global_origin_y = c.globalOrigin;
        job->JobInformation_Get()->CommonJobInfo(common);
        if (c.positiveFirst)
        {
            ASSERT_TRUE(job->JobInformation_Get()->PrintWay_2_Positive());
        }
        Records_Clear();
        const std::string mark = StyleLog_Mark();
        Queue_Make(EStyle::Ve6, {job});
        if (c.lost)
            Watch().At(15, 1, [] { CEmuMotion::Instance().Link_Drop(true); });
        Queue_Run();
        if (fails)
        {
            EXPECT_TRUE(Queue().Wait_Exit(60000));
        }
        else
        {
            Element_Done(1);
        }
        Queue_Stop();
        CEmuMotion::Instance().Link_Drop(false);
        const std::vector<int> trace = Trace();
        const auto from = std::find(trace.begin(), trace.end(), 13);
        const auto to = std::find(from, trace.end(), 18);
        EXPECT_EQ(std::vector<int>(from, to == trace.end() ? to : to + 1), c.states);
        EXPECT_EQ(Y_Moves_Of(EEmuMoveKind::Home).size(), c.homes);
        if (fails)
        {
            EXPECT_TRUE(print.Begins_Get().empty());
            EXPECT_TRUE(Logged_In(mark, "OneLoop", c.stuck ? "m_processState = 16" : "m_processState = 15", "Error"));
            EXPECT_TRUE(Logged_In(mark, c.stuck ? "Judge_Y_Sensor_Origin_And_Limit" : "JobOrigin_Current_Find",
                                  c.stuck ? "failure: a Y sensor is still triggered after 4 job-origin moves"
                                          : "failure: Y to the job origin",
                                  "Error"));
            const std::wstring text = CC_LocalString().StringConnect({325, 373, 19}) + L"(PrintQueueManager_Ve6)";
            EXPECT_EQ(umbrisktest::Texts_Of(EBrannochId::Text_Message), std::vector<std::wstring>{text});
            EXPECT_EQ(text.find(L"["), std::wstring::npos) << "every text exists";
        }
        else
        {
            ASSERT_EQ(print.Begins_Get().size(), 1u);
            EXPECT_EQ(print.Begins_Get()[0].printWay, c.way);
            EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::Y), c.y);
            EXPECT_TRUE(umbrisktest::Texts_Of(EBrannochId::Text_Message).empty());
        }
    }
    CEmuMotion::Instance().Fault_Set(EEmuAxis::Y, EEmuAxisFault::None);
}

// The idle parking on the packet face, once per idle period: every drive output off (the output word
// 0), the carriage to its parking position and the feed axis back to its initial position; Ve1 also
// switches the suction port off, Ve82 clears its sender's Y-origin sensor flag (register 74).
TEST_F(QueuePacketTest, TheIdleParking)
{
    Outputs_Define({{"Suction", 0x10}});
    Suction_Set("Suction");
    SMoveCondition_y condition;
    condition.tray2Origin = true;
    ASSERT_TRUE(GC_Helper::AxisParam().MoveCondition_y_Set(condition, false));
    SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
    y.originSensor_enable = true;
    y.homing_enable = true;
    y.Origin_mm = 10.0f; // 1000 pulses
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, false));
    for (const EStyle style : {EStyle::Ve1, EStyle::Ve6, EStyle::Ve82})
    {
        SCOPED_TRACE(States_Of(style).name);
        const SStates& states = States_Of(style);
        Axis_At(EEmuAxis::X, 1000);
        Axis_At(EEmuAxis::Y, 5000);
        OutputWord_Set(0x1F);
        Records_Clear();
        Queue_Start(style);
        ASSERT_TRUE(Watch().Until_Done(states.empty, 1));
        const auto parked = CEmuMotion::Instance().Moves_Get();
        ASSERT_TRUE(Watch().Until_Done(states.empty, 3));
        Queue_Stop();
        EXPECT_EQ(CEmuMotion::Instance().Moves_Get().size(), parked.size()) << "once per idle period";
        EXPECT_EQ(Y_Moves_Of(), (std::vector<SMoveY>{{-1, 4000}}));
        EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::Y), 1000);
        EXPECT_TRUE(std::any_of(parked.begin(), parked.end(), [](const SEmuMoveRecord& m) { return m.Axis == EEmuAxis::X; }))
            << "the carriage parks";
        EXPECT_EQ(OutputWord(), 0u);
        size_t outputWrites = 0;
        for (const auto& write : draviktest::Emu().DriveOutputWrites_Get())
            outputWrites += write.Register == umbrisktest::RegMain_DriveOutputWord ? 1 : 0;
        EXPECT_EQ(outputWrites, style == EStyle::Ve1 ? 2u : 1u) << "all off, and the suction port for Ve1";
        EXPECT_EQ(tarnoveltest::RegWrites_Of(74), style == EStyle::Ve82 ? std::vector<uint32_t>{0} : std::vector<uint32_t>{});
        EXPECT_EQ(Tessaline::PrintParam().JobIndex(), -1);
    }
}

// On USB the drive outputs stay as they are (the facade's DriveOutput(0, 0) does nothing there); Lo2
// switches the suction port off, Lo3 leaves it. The dual-tube sensor mode is on only while an element
// prints (0x40C1 bit 7).
TEST_F(QueueUsbTest, TheIdleParkingAndTheDualTubeMode)
{
    Suction_Set("M1_C"); // output 2: bit 6 of 0x401E
    DualTube_Set(true, 1);
    for (const EStyle style : {EStyle::Lo2, EStyle::Lo3})
    {
        SCOPED_TRACE(States_Of(style).name);
        const SStates& states = States_Of(style);
        draviktest::Emu().Register_Set(0x401E, 0x40);
        Print_Script(EScriptForm::Bands, 1, 50);
        Records_Clear();
        bool modeWhilePrinting = false;
        Queue_Make(style);
        Watch().At(states.empty, 2, [this] { EXPECT_TRUE(Queue().PrintElement_Add(Pattern())); });
        Watch().At(states.wait, 1, [&modeWhilePrinting] {
            modeWhilePrinting = (draviktest::Emu().Register_Get(0x40C1) & 0x80) != 0;
        });
        Queue_Run();
        Element_Done(1);
        ASSERT_TRUE(Watch().Until_Done(states.empty, 3));
        Queue_Stop();
        EXPECT_EQ((draviktest::Emu().Register_Get(0x401E) & 0x40) == 0, style == EStyle::Lo2);
        EXPECT_TRUE(modeWhilePrinting);
        EXPECT_EQ(draviktest::Emu().Register_Get(0x40C1) & 0x80, 0) << "off again after the element";
    }
}

// Lo3's printing signal: on across both prints of a job and off when it ends; off when a cancelled
// element ends; a switch-off the device refuses (the board unplugged by then) stops the thread with
// "m_processState = " 18, the element still current, and the thread's end tries once more.
TEST_F(QueueUsbTest, Lo3ThePrintingSignal)
{
    PrintingSignal_Set(Lo3Output_Name);
    {
        SCOPED_TRACE("two prints");
        Print_Script(EScriptForm::Bands, 1, 50);
        std::vector<bool> on;
        Queue_Make(EStyle::Lo3, {Job("signal.prn", 2)});
        for (const int state : {12, 13})
            for (const int nth : {1, 2})
                Watch().At(state, nth, [&on] { on.push_back(Lo3Output_On()); });
        Watch().At(22, 1, [&on] { on.push_back(Lo3Output_On()); });
        Records_Clear();
        Queue_Run();
        Element_Done(1);
        Queue_Stop();
        EXPECT_EQ(on, (std::vector<bool>{true, true, true, true, false}));
        EXPECT_EQ(Lo3Output_Writes(), 2u) << "on once, off once";
    }
    {
        SCOPED_TRACE("cancelled");
        Print_Script(EScriptForm::UntilAborted);
        const auto job = Job("signal-c.prn", 2);
        Queue_Start(EStyle::Lo3, {job});
        ASSERT_TRUE(Watch().Until(13));
        EXPECT_TRUE(Lo3Output_On());
        EXPECT_TRUE(Queue().CancelJob(job));
        Element_Done(1);
        Queue_Stop();
        EXPECT_FALSE(Lo3Output_On());
    }
    {
        SCOPED_TRACE("switch-off refused");
        Feed_Set(0, 0.0f, 0.0f, 0, 0.0f, 0.0f);
        Print_Script(EScriptForm::Bands, 1, 50);
        const auto job = Job("signal-r.prn");
        const std::string mark = StyleLog_Mark();
        Queue_Make(EStyle::Lo3, {job});
        Watch().At(17, 1, [] { draviktest::Emu().Device_Unplug(); });
        Queue_Run();
        EXPECT_TRUE(Queue().Wait_Exit(60000));
        EXPECT_TRUE(Logged_In(mark, "OneLoop", "m_processState = 18", "Error"));
        EXPECT_TRUE(Logged_In(mark, "Finally", "failure: the printing-signal output stays on", "Error"));
        EXPECT_EQ(Queue().CurElement_Get(), job);
        draviktest::Emu().Device_Plug();
        EXPECT_TRUE(DLM_Helper::OpenUsbDevice(0));
    }
}

// Progress events wait in a queue of 256: while the thread is held, the 257th message 11 is refused
// ("failure", the post fails); once the thread goes on, the events are handled.
TEST_F(QueuePacketTest, ProgressEventsBeyond256AreRefused)
{
    Print_Script(EScriptForm::UntilAborted);
    const auto job = Job("events.prn");
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> held{false};
    Queue_Make(EStyle::Ve1, {job});
    Watch().At(13, 1, [released, &held] {
        held = true;
        released.wait();
    });
    Queue_Run();
    ASSERT_TRUE(Watch().Until(13));
    ASSERT_TRUE(streamclient::Until([&held] { return held.load(); }));
    for (int i = 0; i < 256; ++i)
        ASSERT_TRUE(CM_Helper::post_message(EBrannochId::Band_Complete, nullptr, 0)) << i;
    const std::string mark = StyleLog_Mark();
    EXPECT_FALSE(CM_Helper::post_message(EBrannochId::Band_Complete, nullptr, 0));
    EXPECT_TRUE(Logged_In(mark, "Brannoch_Procedure", "failure: progress event of message 11 refused", "Error"));
    release.set_value();
    EXPECT_TRUE(Queue().CancelJob(job));
    Element_Done(1);
    Queue_Stop();
}

// Each class alone, as the Qt front end uses it: made, started under the thread's name, stopped and
// deleted; one deleted while it runs stops and joins its thread first; one never started deletes.
TEST_F(QueuePacketTest, EachClassUsedAlone)
{
    for (const EStyle style : {EStyle::Ve1, EStyle::Ve6, EStyle::Ve82, EStyle::Lo2, EStyle::Lo3})
    {
        SCOPED_TRACE(States_Of(style).name);
        {
            auto queue = queuetest::Queue_Make(style);
            EXPECT_TRUE(queue->Create());
            ASSERT_TRUE(queue->Start("PrintQueueManager"));
            EXPECT_EQ(queue->ThreadName(), "PrintQueueManager");
            EXPECT_TRUE(queue->StopAndWaitExit(60000));
        }
        {
            auto running = queuetest::Queue_Make(style);
            ASSERT_TRUE(running->Start("PrintQueueManager"));
            ASSERT_TRUE(running->Wait_PrepareComplete(60000));
            running.reset();
            // The thread has ended and its bus callback is gone: a message reaches nothing freed.
            EXPECT_TRUE(CM_Helper::post_message(EBrannochId::Band_Complete, nullptr, 0));
        }
        auto never = queuetest::Queue_Make(style);
        never.reset();
        PWC_Helper::HeadProtect_Stop();
    }
}
