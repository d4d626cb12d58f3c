// The procedures facade on the emulated printer (packet link, sped-up clock), with the style table's
// hook putting a queue thread of the tests in place: the singleton's lifetime, the placeholders of tool
// mode, every toolbar action by printer status with the moves the emulated printer was asked for, the
// X origin, cleaning, pause, resume, cancel, patterns and the queuing of jobs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "Belcaster.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_PWCConfigTool.h"
#include "CSerialize_Resolution.h"
#include "ElementTestSupport.h"
#include "FacadeTestSupport.h"
#include "MirrowenTestSupport.h"
#include "Osmiral.h"
#include "Osmiral_Global.h"
#include "PWC_Helper.h"
#include "PWCParam_Steps.h"
#include "PrintElementManager.h"
#include "PrintElement_Job.h"
#include "PrintQueueManager_Lo2.h"
#include "PrintQueueManager_Lo3.h"
#include "PrintQueueManager_Ve1.h"
#include "PrintQueueManager_Ve6.h"
#include "PrintQueueManager_Ve82.h"
#include "QueueTestSupport.h"
#include "SettingsTestSupport.h"
#include "Tarnovel.h"
#include "Tessaline.h"
#include "TarnovelFixture.h"

using namespace osmiraltest;
using mirrowentest::CScriptedPrint;
using mirrowentest::EScriptForm;
using settingstest::CErrorLogMark;
using draviktest::Emu;
using tarnoveltest::Eventually;

namespace
{
using Transition = std::pair<EFallowmere, EFallowmere>;
constexpr uint32_t Cmd_Motor2Origin = tarnoveltest::Cmd_Motor2Origin;
constexpr uint32_t Cmd_MoveStart = tarnoveltest::Cmd_MoveStart;

class OsmiralFacade : public tarnoveltest::TarnovelTest
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        Belcaster::UnInitialize();
        ASSERT_TRUE(Belcaster::Initialize());
        TarnovelTest::SetUp();
        Motion_On();
        for (const auto& [type, motor] : {std::pair{EMotorParamType::X_Origin, EMotorId::X},
                                          std::pair{EMotorParamType::X_Limit, EMotorId::X},
                                          std::pair{EMotorParamType::Y_Move, EMotorId::Y},
                                          std::pair{EMotorParamType::Z_Move, EMotorId::Z}})
            ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(type, {motor, 1000, 100, 0, 10}, false));
        // Ten X pixels a millimetre, the carriage's counter in pixels.
        ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(254, false));
        SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
        x.gearRatio = 1.0;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
        SEmuAxisFixture fixture = CEmuMotion::Instance().Fixture_Get(EEmuAxis::X);
        fixture.TravelMin = 0;
        CEmuMotion::Instance().Fixture_Set(EEmuAxis::X, fixture);
        ASSERT_TRUE(Tarnovel::Initialize());
        ASSERT_TRUE(PWC_Helper::Initialize());
        ASSERT_TRUE(PWC_Helper::HeadProtect_Stop());
        FacadeQueues_Install();
    }

    void TearDown() override
    {
        EXPECT_TRUE(Osmiral::UnInitialize());
        FacadeQueues_Remove();
        EXPECT_TRUE(PWC_Helper::UnInitialize());
        EXPECT_TRUE(Tarnovel::UnInitialize());
        Belcaster::UnInitialize();
        TarnovelTest::TearDown();
    }

    static void Style_Set(int32_t style)
    {
        SDPConfig_Common common = GC_Helper::DPConfig().CommonData();
        common.PrinterStyle = style;
        ASSERT_TRUE(GC_Helper::DPConfig().CommonData_Set(common, false));
    }

    static CFacadeQueue& Queue() { return dynamic_cast<CFacadeQueue&>(Osmiral::PrintQueueManager_get()); }

    // A job of the job list on a fresh raster file.
    static std::shared_ptr<PrintElement_Base> ListedJob(const std::string& name)
    {
        std::shared_ptr<PrintElement_Base> element;
        EXPECT_TRUE(Osmiral::PrintElementManager_get().PrintElement_Add(elementtest::Job_Write(name), element));
        return element;
    }

    static bool Moved(uint32_t code, uint32_t word)
    {
        return Eventually([code, word] {
            const std::vector<uint32_t> words = Words_Of(code);
            return std::find(words.begin(), words.end(), word) != words.end();
        });
    }
};

// One action of the facade, called as a front end calls it.
struct SAction
{
    const char* name;
    std::function<bool()> call;
};

std::vector<SAction> Actions_All()
{
    return {
        {"print_job", [] {
             std::vector<std::shared_ptr<PrintElement_Base>> none;
             return Osmiral::print_job(none);
         }},
        {"Move_X_Left2Right_Start", [] { return Osmiral::Move_X_Left2Right_Start(); }},
        {"Move_X_Right2Left_Start", [] { return Osmiral::Move_X_Right2Left_Start(); }},
        {"Move_X_Stop", [] { return Osmiral::Move_X_Stop(); }},
        {"Move_Y_Up2Down_Start", [] { return Osmiral::Move_Y_Up2Down_Start(); }},
        {"Move_Y_Down2Up_Start", [] { return Osmiral::Move_Y_Down2Up_Start(); }},
        {"Move_Y_Stop", [] { return Osmiral::Move_Y_Stop(); }},
        {"Move_Z_Up2Down_Start", [] { return Osmiral::Move_Z_Up2Down_Start(true); }},
        {"Move_Z_Down2Up_Start", [] { return Osmiral::Move_Z_Down2Up_Start(true); }},
        {"Move_Z_Stop", [] { return Osmiral::Move_Z_Stop(); }},
        {"GotoOrigin_X", [] { return Osmiral::GotoOrigin_X(); }},
        {"GotoSpitPosition_X", [] { return Osmiral::GotoSpitPosition_X(); }},
        {"SetAsOrigin_X", [] {
             float origin = -1.0f;
             return Osmiral::SetAsOrigin_X(origin);
         }},
        {"Clean_Exec", [] { return Osmiral::Clean_Exec(EPwcCleanType::Operator_1, 0); }},
        {"pause_job", [] { return Osmiral::pause_job(); }},
        {"resume_job", [] { return Osmiral::resume_job(); }},
        {"cancel", [] { return Osmiral::cancel(); }},
        {"Print_Pattern_CheckNozzle", [] { return Osmiral::Print_Pattern_CheckNozzle(); }},
        {"Print_Pattern_UVLampPosition", [] { return Osmiral::Print_Pattern_UVLampPosition(); }},
    };
}
} // namespace

// Initialize makes the job list and the queue thread of the configured style, started as
// "PrintQueueManager"; a second Initialize keeps them; UnInitialize ends the thread inside its trace and
// leaves the placeholders; without a singleton it has nothing to do.
TEST_F(OsmiralFacade, LifetimeOfTheSingleton)
{
    Style_Set(11);
    const std::string mark = tarnoveltest::Log_Mark();
    ASSERT_TRUE(Osmiral::Initialize());
    Osmiral_Global* global = Osmiral_Global::instance();
    ASSERT_NE(global, nullptr);
    PrintQueueManager_Base* queue = &Osmiral::PrintQueueManager_get();
    EXPECT_FALSE(queue->IsInert());
    EXPECT_EQ(Queue().Style(), 11);
    EXPECT_EQ(queue->ThreadName(), "PrintQueueManager");
    EXPECT_TRUE(queue->IsRunning());
    PrintElementManager* list = &Osmiral::PrintElementManager_get();
    ASSERT_TRUE(ListedJob("jobs/a.prt"));
    EXPECT_EQ(list->PrintElement_list().size(), 1u);

    ASSERT_TRUE(Osmiral::Initialize());
    EXPECT_EQ(Osmiral_Global::instance(), global);
    EXPECT_EQ(&Osmiral::PrintQueueManager_get(), queue);
    EXPECT_EQ(&Osmiral::PrintElementManager_get(), list);
    EXPECT_EQ(FacadeQueues().styles, std::vector<int32_t>{11});

    ASSERT_TRUE(Osmiral::UnInitialize());
    EXPECT_EQ(Osmiral_Global::instance(), nullptr);
    EXPECT_TRUE(Osmiral::PrintQueueManager_get().IsInert());
    EXPECT_NE(&Osmiral::PrintElementManager_get(), list);
    EXPECT_TRUE(Osmiral::PrintElementManager_get().PrintElement_list().empty());
    const std::string info = tarnoveltest::Log_After(mark, "Info");
    EXPECT_NE(info.find("Osmiral::UnInitialize : Start"), std::string::npos) << info;
    EXPECT_NE(info.find("Osmiral::UnInitialize : End"), std::string::npos) << info;
    // The maintenance threads may log their own; none of the facade's steps failed.
    EXPECT_EQ(tarnoveltest::Log_After(mark, "Error").find("[Osmiral"), std::string::npos)
        << tarnoveltest::Log_After(mark, "Error");

    const CErrorLogMark again;
    EXPECT_TRUE(Osmiral::UnInitialize());
    // (Threads of other libraries may still log theirs while it runs.)
    EXPECT_EQ(again.Text().find("[Osmiral"), std::string::npos) << again.Text();
    // The job list was saved: a new singleton loads it.
    ASSERT_TRUE(Osmiral::Initialize());
    EXPECT_EQ(Osmiral::PrintElementManager_get().PrintElement_list().size(), 1u);
}

// The style table: 6, 11, 14 and 15 have their own queue thread class, every other value (0, 7, 17, one
// outside the enum) the default one; none is started.
TEST_F(OsmiralFacade, StyleTableGivesTheQueueThreadClass)
{
    const struct
    {
        int32_t style;
        const std::type_info& type;
    } cases[] = {
        {0, typeid(PrintQueueManager_Ve1)},  {7, typeid(PrintQueueManager_Ve1)},   {17, typeid(PrintQueueManager_Ve1)},
        {-3, typeid(PrintQueueManager_Ve1)}, {99, typeid(PrintQueueManager_Ve1)},  {1, typeid(PrintQueueManager_Ve1)},
        {6, typeid(PrintQueueManager_Ve6)},  {11, typeid(PrintQueueManager_Ve82)}, {14, typeid(PrintQueueManager_Lo2)},
        {15, typeid(PrintQueueManager_Lo3)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.style);
        const std::unique_ptr<PrintQueueManager_Base> queue = Osmiral_Global::QueueThread_ByStyle(c.style);
        ASSERT_NE(queue, nullptr);
        EXPECT_EQ(typeid(*queue), c.type);
        EXPECT_FALSE(queue->joinable());
    }
    // Production starts from the table.
    FacadeQueues_Remove();
    EXPECT_EQ(Osmiral_Global::QueueThread_Create(), &Osmiral_Global::QueueThread_ByStyle);
}

// A queue thread that cannot be made, or whose Prepare fails, fails the start: "failure", false, and the
// singleton stays registered with what it made until the release.
TEST_F(OsmiralFacade, AQueueThreadThatDoesNotStartFailsInitialize)
{
    for (const bool prepareFails : {true, false})
    {
        SCOPED_TRACE(prepareFails ? "Prepare fails" : "no thread");
        FacadeQueues().prepareFails = prepareFails;
        FacadeQueues().none = !prepareFails;
        const CErrorLogMark mark;
        EXPECT_FALSE(Osmiral::Initialize());
        EXPECT_TRUE(mark.Has("failure")) << mark.Text();
        ASSERT_NE(Osmiral_Global::instance(), nullptr);
        EXPECT_NE(Osmiral_Global::instance()->PrintElementManager_get(), nullptr);
        // The thread that failed its Prepare stays in the singleton, ended.
        EXPECT_EQ(Osmiral_Global::instance()->PrintQueueManager_get() != nullptr, prepareFails);
        if (prepareFails)
        {
            EXPECT_TRUE(Osmiral::PrintQueueManager_get().Wait_Exit(10000));
        }
        EXPECT_TRUE(Osmiral::UnInitialize());
        EXPECT_EQ(Osmiral_Global::instance(), nullptr);
    }
    Tessaline::UnInitialize();
}

// A print that does not end keeps the queue thread past the release's 10000 ms: "failure", false, the
// thread kept and the job list gone (its accessor gives the placeholder); once the print is aborted a
// second release takes the rest.
TEST_F(OsmiralFacade, ReleaseKeepsAQueueThreadThatDoesNotEnd)
{
    // The tests' queue thread, then the default style's own.
    for (const bool ownThread : {false, true})
    {
        SCOPED_TRACE(ownThread ? "the default style's thread" : "the tests' thread");
        // The style threads give the print its job parameters, which the stack start makes first.
        if (ownThread)
        {
            FacadeQueues_Remove();
            ASSERT_TRUE(Tessaline::Initialize());
        }
        CScriptedPrint script(EScriptForm::UntilAborted);
        ASSERT_TRUE(Osmiral::Initialize());
        PrintQueueManager_Base* queue = &Osmiral::PrintQueueManager_get();
        EXPECT_EQ(typeid(*queue) == typeid(PrintQueueManager_Ve1), ownThread);
        const auto job = ListedJob(ownThread ? "jobs/long2.prt" : "jobs/long.prt");
        // The style's thread parks the machine when it first idles; the printer takes the job once ready.
        ASSERT_TRUE(Eventually([&] { return Osmiral::print_job(job); }));
        ASSERT_TRUE(Eventually([&] { return script.Begins() == 1; }));

        const CErrorLogMark mark;
        EXPECT_FALSE(Osmiral::UnInitialize());
        EXPECT_TRUE(mark.Has("failure")) << mark.Text();
        ASSERT_NE(Osmiral_Global::instance(), nullptr);
        EXPECT_EQ(&Osmiral::PrintQueueManager_get(), queue);
        EXPECT_TRUE(queue->IsRunning());
        EXPECT_EQ(Osmiral_Global::instance()->PrintElementManager_get(), nullptr);
        EXPECT_FALSE(Osmiral::PrintElementManager_get().PrintElement_Add(elementtest::Job_Write("jobs/refused.prt")));

        // The queue is still there to cancel through: the print is aborted and the thread ends.
        EXPECT_TRUE(Osmiral::cancel());
        EXPECT_TRUE(queue->Wait_Exit(20000));
        EXPECT_EQ(job->Status_Get(), EPrintElementStatus::Idle);
        EXPECT_TRUE(Osmiral::UnInitialize());
        EXPECT_EQ(Osmiral_Global::instance(), nullptr);
    }
}

// Tool mode: no singleton. Every action logs "failure" and returns false, nothing moves; the
// placeholders take a slot and refuse every queuing and job-list change, the job-information file
// untouched.
TEST_F(OsmiralFacade, WithoutTheSingletonActionsFailAndThePlaceholdersRefuse)
{
    Emu().PacketRecords_Clear();
    for (const SAction& action : Actions_All())
    {
        SCOPED_TRACE(action.name);
        const CErrorLogMark mark;
        EXPECT_FALSE(action.call());
        EXPECT_TRUE(mark.Has("failure")) << mark.Text();
    }
    EXPECT_TRUE(Emu().PacketCommands_Get().empty());

    int seen = 0;
    boost::signals2::scoped_connection connection = Osmiral::PrintQueueManager_get().Notify_Get().connect_CurPrintElementChanged(
        [&seen](const std::shared_ptr<PrintElement_Base>&) { ++seen; });
    EXPECT_TRUE(connection.connected());
    const auto job = Job_Make("jobs/tool.prt");
    EXPECT_FALSE(Osmiral::PrintQueueManager_get().PrintElement_Add(job));
    EXPECT_FALSE(Osmiral::PrintQueueManager_get().PrintPattern(EPrintType::Pattern_CheckNozzle));
    EXPECT_EQ(job->Status_Get(), EPrintElementStatus::Idle);
    EXPECT_FALSE(Osmiral::PrintQueueManager_get().PrintElement_Exist(0));
    EXPECT_FALSE(Osmiral::print_job(job));
    EXPECT_FALSE(Osmiral::PrintElementManager_get().PrintElement_Add(elementtest::Job_Write("jobs/tool2.prt")));
    EXPECT_TRUE(Osmiral::PrintElementManager_get().PrintElement_list().empty());
    EXPECT_FALSE(std::filesystem::exists(settingstest::SettingsFolder() / "JobInformation.xml"));
    EXPECT_EQ(seen, 0);
}

// Every action by printer status: the jogs, homing, the spit position and the origin are refused
// without a log outside their statuses (nothing commanded); pause and resume answer true in the other
// statuses; patterns only in Ready.
TEST_F(OsmiralFacade, ActionsRefusedByTheirStatusLogNothing)
{
    ASSERT_TRUE(Osmiral::Initialize());
    const struct
    {
        const char* action;
        std::vector<EFallowmere> refused;
        bool otherwise; // the result in those statuses
    } cases[] = {
        {"Move_X_Left2Right_Start", {EFallowmere::Printing, EFallowmere::Clean}, false},
        {"Move_X_Right2Left_Start", {EFallowmere::Printing, EFallowmere::Clean}, false},
        {"Move_Y_Up2Down_Start", {EFallowmere::Printing, EFallowmere::Printing_Pause, EFallowmere::Clean}, false},
        {"Move_Y_Down2Up_Start", {EFallowmere::Printing, EFallowmere::Printing_Pause, EFallowmere::Clean}, false},
        {"Move_Z_Up2Down_Start", {EFallowmere::Printing, EFallowmere::Clean}, false},
        {"Move_Z_Down2Up_Start", {EFallowmere::Printing, EFallowmere::Clean}, false},
        {"GotoOrigin_X", {EFallowmere::Printing, EFallowmere::Clean}, false},
        {"GotoSpitPosition_X", {EFallowmere::Printing, EFallowmere::Clean}, false},
        {"SetAsOrigin_X", {EFallowmere::Printing, EFallowmere::Printing_Pause, EFallowmere::Clean}, false},
        {"Print_Pattern_CheckNozzle", {EFallowmere::Printing, EFallowmere::Printing_Pause, EFallowmere::Clean}, false},
        {"Print_Pattern_UVLampPosition", {EFallowmere::Printing, EFallowmere::Printing_Pause, EFallowmere::Clean}, false},
        {"pause_job", {EFallowmere::Ready, EFallowmere::Printing_Pause, EFallowmere::Clean}, true},
        {"resume_job", {EFallowmere::Ready, EFallowmere::Printing, EFallowmere::Clean}, true},
    };
    const std::vector<SAction> actions = Actions_All();
    for (const auto& c : cases)
    {
        const auto action = std::find_if(actions.begin(), actions.end(),
                                         [&](const SAction& a) { return std::string(a.name) == c.action; });
        ASSERT_NE(action, actions.end());
        for (const EFallowmere status : c.refused)
        {
            SCOPED_TRACE(std::string(c.action) + " in status " + std::to_string(int(status)));
            PS_Helper::Fallowmere_Test_Set(status);
            Emu().PacketRecords_Clear();
            const CErrorLogMark mark;
            EXPECT_EQ(action->call(), c.otherwise);
            EXPECT_FALSE(mark.Has("[Osmiral")) << mark.Text();
            EXPECT_TRUE(Emu().PacketCommands_Get().empty());
            EXPECT_FALSE(Osmiral::PrintQueueManager_get().PrintElement_Exist(0));
        }
    }
    // The stops take any status: nothing runs, nothing to stop.
    for (const EFallowmere status : {EFallowmere::Ready, EFallowmere::Printing, EFallowmere::Printing_Pause, EFallowmere::Clean})
    {
        SCOPED_TRACE(int(status));
        PS_Helper::Fallowmere_Test_Set(status);
        const CErrorLogMark mark;
        EXPECT_TRUE(Osmiral::Move_X_Stop());
        EXPECT_TRUE(Osmiral::Move_Y_Stop());
        EXPECT_TRUE(Osmiral::Move_Z_Stop());
        EXPECT_FALSE(mark.Has("[Osmiral")) << mark.Text();
    }
    // The axis settings' print-height flag keeps Z at its height in a pause.
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    z.zAutoHeight = true;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing_Pause);
    const CErrorLogMark mark;
    EXPECT_FALSE(Osmiral::Move_Z_Up2Down_Start(false));
    EXPECT_FALSE(Osmiral::Move_Z_Down2Up_Start(false));
    EXPECT_FALSE(mark.Has("[Osmiral")) << mark.Text();
    EXPECT_TRUE(Emu().PacketCommands_Get().empty());
}

// What each jog commands, both ways, in Ready and (where allowed) in a pause; its stop ends it. X, Y and
// Z up as the axes' move starts (0x100 marks the positive direction); Z down as the axis's homing run,
// which the packet boards take without a command (the motion layer lowers Z in the negative direction).
TEST_F(OsmiralFacade, JogsCommandTheirAxisAndDirection)
{
    ASSERT_TRUE(Osmiral::Initialize());
    const struct
    {
        const char* name;
        std::function<bool()> start;
        std::function<bool()> stop;
        uint32_t word; // of the move start; 0: none, the Z run held Moving_Z
        bool inPause;
    } cases[] = {
        {"X left to right", [] { return Osmiral::Move_X_Left2Right_Start(); }, [] { return Osmiral::Move_X_Stop(); },
         0x101, true},
        {"X right to left", [] { return Osmiral::Move_X_Right2Left_Start(); }, [] { return Osmiral::Move_X_Stop(); },
         0x001, true},
        {"Y up to down", [] { return Osmiral::Move_Y_Up2Down_Start(); }, [] { return Osmiral::Move_Y_Stop(); }, 0x102,
         false},
        {"Y down to up", [] { return Osmiral::Move_Y_Down2Up_Start(); }, [] { return Osmiral::Move_Y_Stop(); }, 0x002,
         false},
        {"Z down to up", [] { return Osmiral::Move_Z_Down2Up_Start(true); }, [] { return Osmiral::Move_Z_Stop(); },
         0x104, true},
        {"Z up to down", [] { return Osmiral::Move_Z_Up2Down_Start(true); }, [] { return Osmiral::Move_Z_Stop(); }, 0,
         true},
    };
    for (const auto& c : cases)
        for (const EFallowmere status : {EFallowmere::Ready, EFallowmere::Printing_Pause})
        {
            if (status == EFallowmere::Printing_Pause && !c.inPause)
                continue;
            SCOPED_TRACE(std::string(c.name) + (status == EFallowmere::Ready ? " in Ready" : " in a pause"));
            Axis_At(EEmuAxis::X, 3000);
            Axis_At(EEmuAxis::Y, 3000);
            Axis_At(EEmuAxis::Z, 3000);
            PS_Helper::Fallowmere_Test_Set(status);
            PS_Helper::Transitions_Clear();
            const CErrorLogMark mark;
            ASSERT_TRUE(c.start()) << mark.Text();
            if (c.word != 0)
            {
                EXPECT_TRUE(Moved(Cmd_MoveStart, c.word));
            }
            else
            {
                EXPECT_TRUE(Eventually([status] {
                    const auto seen = PS_Helper::Transitions_Get();
                    return std::find(seen.begin(), seen.end(), Transition{status, EFallowmere::Moving_Z}) != seen.end();
                }));
            }
            EXPECT_TRUE(c.stop());
            if (c.word == 0)
            {
                EXPECT_TRUE(Words_Of(Cmd_MoveStart).empty());
            }
            // Every axis at rest before the next jog (a jog of a busy Z starts nothing).
            ASSERT_TRUE(Eventually([] {
                const auto moves = CEmuMotion::Instance().Moves_Get();
                return std::all_of(moves.begin(), moves.end(), [](const auto& m) { return m.Ended; }) &&
                       !AutoReportValue_Help::IsMotorBusy_X() && !AutoReportValue_Help::IsMotorBusy_Y() &&
                       !AutoReportValue_Help::IsMotorBusy_Z();
            }));
            ASSERT_TRUE(Eventually([status] { return PS_Helper::Fallowmere_Get() == status; }));
            // The facade's own steps did not fail (other threads may log their own).
            EXPECT_FALSE(mark.Has("[Osmiral")) << mark.Text();
        }
    // Without the axis's profile nothing starts: "failure".
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_list_Set({}, false));
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    Emu().PacketRecords_Clear();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.name) + " without a profile");
        const CErrorLogMark mark;
        EXPECT_FALSE(c.start());
        EXPECT_EQ(mark.Count("[Osmiral_Global.cpp"), 1u) << mark.Text();
    }
    EXPECT_TRUE(Emu().PacketCommands_Get().empty());
}

// Homing and the spit position, in Ready and in a pause: the carriage goes where the settings say.
TEST_F(OsmiralFacade, HomingAndTheSpitPosition)
{
    ASSERT_TRUE(Osmiral::Initialize());
    CPWCParam_Ready ready = GC_Helper::BasicConfig().pwcParam_Ready();
    ready.m_spitOpen.m_spit.m_spitPos_IsOrigin = false;
    ready.m_spitOpen.m_spit.m_spitPosition_mm = 42.5f;
    ASSERT_TRUE(GC_Helper::BasicConfig().pwcParam_Ready_Set(ready, false));
    for (const EFallowmere status : {EFallowmere::Ready, EFallowmere::Printing_Pause})
    {
        SCOPED_TRACE(int(status));
        PS_Helper::Fallowmere_Test_Set(status);
        Axis_At(EEmuAxis::X, 1000);
        ASSERT_TRUE(Osmiral::GotoSpitPosition_X());
        EXPECT_TRUE(Eventually([] { return CEmuMotion::Instance().Position_Get(EEmuAxis::X) == 425; }));
        ASSERT_TRUE(Eventually([status] { return PS_Helper::Fallowmere_Get() == status; }));
        Axis_At(EEmuAxis::X, 1000);
        ASSERT_TRUE(Osmiral::GotoOrigin_X());
        EXPECT_TRUE(Moved(Cmd_Motor2Origin, 1));
        ASSERT_TRUE(Eventually([status] { return PS_Helper::Fallowmere_Get() == status; }));
    }
}

// The X origin: the carriage's distance beyond the base position, 0 left of it, stored, saved and handed
// back, then X homed; outside Ready nothing changes; a refused save leaves the origin as it was.
TEST_F(OsmiralFacade, SetAsOriginTakesTheCarriagePlaceBeyondTheBase)
{
    ASSERT_TRUE(Osmiral::Initialize());
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    x.Origin_mm = 5.0f;
    x.xBasePos_mm = 30.0f;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
    const std::filesystem::path file = settingstest::SettingsFolder() / "AxisParam.xml";

    // Outside Ready: nothing.
    Axis_At(EEmuAxis::X, 1000);
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing_Pause);
    float origin = -1.0f;
    EXPECT_FALSE(Osmiral::SetAsOrigin_X(origin));
    EXPECT_EQ(origin, -1.0f);
    EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_x().Origin_mm, 5.0f);
    EXPECT_FALSE(std::filesystem::exists(file));

    const struct
    {
        int32_t carriage_px;
        float origin_mm;
    } cases[] = {{1000, 70.0f}, {200, 0.0f}};
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.carriage_px);
        Axis_At(EEmuAxis::X, c.carriage_px);
        ASSERT_NEAR(AutoReportValue_Help::MotorPos_x_mm(), c.carriage_px / 10.0f, 1e-3);
        ASSERT_TRUE(Osmiral::SetAsOrigin_X(origin));
        EXPECT_FLOAT_EQ(origin, c.origin_mm);
        EXPECT_FLOAT_EQ(GC_Helper::AxisParam().AxisCommon_x().Origin_mm, c.origin_mm);
        EXPECT_TRUE(Moved(Cmd_Motor2Origin, 1));
        ASSERT_TRUE(Eventually([] { return PS_Helper::Fallowmere_Get() == EFallowmere::Ready; }));
        // The file holds it.
        CSerialize_AxisParam saved;
        ASSERT_TRUE(saved.Deserialize(file.wstring()));
        EXPECT_FLOAT_EQ(saved.AxisCommon_x().Origin_mm, c.origin_mm);
        EXPECT_FLOAT_EQ(saved.AxisCommon_x().xBasePos_mm, 30.0f);
    }

    // A folder where the file belongs: the save is refused, the origin stays, nothing is homed.
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    Axis_At(EEmuAxis::X, 1000);
    origin = -1.0f;
    const CErrorLogMark mark;
    EXPECT_FALSE(Osmiral::SetAsOrigin_X(origin));
    EXPECT_TRUE(mark.Has("failure")) << mark.Text();
    EXPECT_EQ(origin, -1.0f);
    EXPECT_FLOAT_EQ(GC_Helper::AxisParam().AxisCommon_x().Origin_mm, 0.0f);
    EXPECT_TRUE(Words_Of(Cmd_Motor2Origin).empty());
    std::filesystem::remove(file);
}

// A cleaning list runs in the background with the printer shown as Clean (no status test of its own);
// cancel in Clean aborts it and leaves the queue alone; an index outside the lists fails.
TEST_F(OsmiralFacade, CleaningRunsAndCancelInCleanAbortsIt)
{
    ASSERT_TRUE(Osmiral::Initialize());
    CPWCConfigCleanData_Sub programme;
    CPWCParam_Wait wait;
    wait.m_duration_ms = 10000000;
    programme.Step_Add(wait);
    CPWCConfigCleanData data;
    data.m_cleanType = EPwcCleanType::Operator_1;
    data.m_programmes = {programme};
    ASSERT_TRUE(GC_Helper::PWCConfigTool().CleanData_list_Set({data}, false));

    PS_Helper::Transitions_Clear();
    ASSERT_TRUE(Osmiral::Clean_Exec(EPwcCleanType::Operator_1, 0));
    ASSERT_TRUE(Eventually([] { return PS_Helper::Fallowmere_Get() == EFallowmere::Clean; }));
    EXPECT_EQ(PS_Helper::Transitions_Get(), (std::vector<Transition>{{EFallowmere::Ready, EFallowmere::Clean}}));
    ASSERT_TRUE(Osmiral::cancel());
    ASSERT_TRUE(Eventually([] { return PS_Helper::Fallowmere_Get() == EFallowmere::Ready; }));
    EXPECT_EQ(Queue().CancelAll_Count(), 0);

    const CErrorLogMark mark;
    EXPECT_FALSE(Osmiral::Clean_Exec(EPwcCleanType::Operator_1, 3));
    EXPECT_TRUE(mark.Has("failure")) << mark.Text();
    // In any other status cancel goes to the queue.
    EXPECT_TRUE(Osmiral::cancel());
    EXPECT_EQ(Queue().CancelAll_Count(), 1);
}

// Pause and resume reach the print in Printing and in a pause; a refusal of the print is "failure".
TEST_F(OsmiralFacade, PauseAndResumeReachThePrint)
{
    ASSERT_TRUE(Osmiral::Initialize());
    {
        CScriptedPrint script(EScriptForm::UntilAborted);
        ASSERT_TRUE(Osmiral::print_job(ListedJob("jobs/paused.prt")));
        ASSERT_TRUE(Eventually([&] { return script.Begins() == 1; }));
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
        EXPECT_TRUE(Osmiral::pause_job());
        EXPECT_EQ(script.Pauses(), 1);
        EXPECT_TRUE(script.Paused());
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing_Pause);
        EXPECT_TRUE(Osmiral::resume_job());
        EXPECT_EQ(script.Resumes(), 1);
        EXPECT_FALSE(script.Paused());
        ASSERT_TRUE(Osmiral::cancel());
        ASSERT_TRUE(Eventually([] { return Osmiral::PrintQueueManager_get().CurElement_Get() == nullptr; }));
    }

    // The print refuses.
    CScriptedPrint none(EScriptForm::RefusedControl);
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    const CErrorLogMark mark;
    EXPECT_FALSE(Osmiral::pause_job());
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing_Pause);
    EXPECT_FALSE(Osmiral::resume_job());
    EXPECT_GE(mark.Count("failure"), 2u) << mark.Text();
}

// Patterns in Ready queue their print type and are printed; one waiting element refuses both without a
// log.
TEST_F(OsmiralFacade, PatternsQueueOnlyWhenNothingWaits)
{
    ASSERT_TRUE(Osmiral::Initialize());
    {
        CScriptedPrint script(EScriptForm::Bands, 1, 10);
        ASSERT_TRUE(Osmiral::Print_Pattern_CheckNozzle());
        ASSERT_TRUE(Eventually([&] { return script.Begins() == 1; }));
        EXPECT_EQ(script.LastType(), EPrintType::Pattern_CheckNozzle);
        ASSERT_TRUE(Eventually([] { return Osmiral::PrintQueueManager_get().CurElement_Get() == nullptr; }));
        ASSERT_TRUE(Osmiral::Print_Pattern_UVLampPosition());
        ASSERT_TRUE(Eventually([&] { return script.Begins() == 2; }));
        EXPECT_EQ(script.LastType(), EPrintType::Pattern_UVLampPosition);
        ASSERT_TRUE(Eventually([] { return Osmiral::PrintQueueManager_get().CurElement_Get() == nullptr; }));
    }
    // One print holds the thread; the next element waits behind it.
    CScriptedPrint script(EScriptForm::UntilAborted);
    ASSERT_TRUE(Osmiral::print_job(ListedJob("jobs/first.prt")));
    ASSERT_TRUE(Eventually([&] { return script.Begins() == 1; }));
    const auto second = ListedJob("jobs/second.prt");
    ASSERT_TRUE(Osmiral::print_job(second));
    const CErrorLogMark mark;
    EXPECT_FALSE(Osmiral::Print_Pattern_CheckNozzle());
    EXPECT_FALSE(Osmiral::Print_Pattern_UVLampPosition());
    EXPECT_FALSE(mark.Has("[Osmiral")) << mark.Text();
    EXPECT_TRUE(Osmiral::cancel());
}

// print_job: idle elements in Ready, Printing or a pause are queued in order; a queued or printing
// element, an empty pointer or another status queue nothing; an empty list in Ready is true; a refusal
// part-way leaves those before it queued.
TEST_F(OsmiralFacade, PrintJobQueuesIdleElements)
{
    ASSERT_TRUE(Osmiral::Initialize());
    CScriptedPrint script(EScriptForm::UntilAborted);
    PrintQueueManager_Base& queue = Osmiral::PrintQueueManager_get();
    const auto first = ListedJob("jobs/1.prt");
    const auto second = ListedJob("jobs/2.prt");
    std::vector<std::shared_ptr<PrintElement_Base>> both{first, second};
    ASSERT_TRUE(Osmiral::print_job(both));
    ASSERT_TRUE(Eventually([&] { return script.Begins() == 1; }));
    EXPECT_EQ(first->Status_Get(), EPrintElementStatus::Printing);
    EXPECT_EQ(second->Status_Get(), EPrintElementStatus::Queued);

    const auto third = ListedJob("jobs/3.prt");
    const struct
    {
        const char* name;
        std::vector<std::shared_ptr<PrintElement_Base>> elements;
        EFallowmere status;
        bool result;
    } cases[] = {
        {"a printing element", {third, first}, EFallowmere::Printing, false},
        {"a queued element", {third, second}, EFallowmere::Ready, false},
        {"an empty pointer", {third, nullptr}, EFallowmere::Ready, false},
        {"in Clean", {third}, EFallowmere::Clean, false},
        {"in a pause, nothing", {}, EFallowmere::Printing_Pause, true},
        {"in Ready, nothing", {}, EFallowmere::Ready, true},
    };
    for (auto c : cases)
    {
        SCOPED_TRACE(c.name);
        PS_Helper::Fallowmere_Test_Set(c.status);
        const CErrorLogMark mark;
        EXPECT_EQ(Osmiral::print_job(c.elements), c.result);
        EXPECT_FALSE(mark.Has("[Osmiral")) << mark.Text();
        EXPECT_EQ(third->Status_Get(), EPrintElementStatus::Idle);
    }
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    EXPECT_FALSE(Osmiral::print_job(std::shared_ptr<PrintElement_Base>()));

    // The queue takes 256 waiting elements: the 256th of a list is refused, those before it stay queued.
    std::vector<std::shared_ptr<PrintElement_Base>> many;
    for (int i = 0; i < PrintQueueManager_Base::ElementQueue_Capacity; ++i)
        many.push_back(std::make_shared<PrintElement_Job>());
    const CErrorLogMark mark;
    EXPECT_FALSE(Osmiral::print_job(many));
    EXPECT_TRUE(mark.Has("failure")) << mark.Text();
    EXPECT_EQ(many[254]->Status_Get(), EPrintElementStatus::Queued);
    EXPECT_TRUE(queue.PrintElement_Exist(0));
    EXPECT_TRUE(Osmiral::cancel());
}
