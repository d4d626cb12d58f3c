// The toolbar procedures: jobs into and out of the job list, one job into the queue by printer status,
// the panel's move-key flag around the jogs, the labels by language, the cleaning names, the actions
// that are the facade's own, and all of it without the facade's singleton.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Belcaster.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_NoneImportProperty.h"
#include "CSerialize_PWCConfigTool.h"
#include "EFallowmere.h"
#include "ElementTestSupport.h"
#include "GC_Helper.h"
#include "Info_Toolbar.h"
#include "Kelmarsh.h"
#include "Morvayne.h"
#include "Osmiral.h"
#include "Osmiral_Global.h"
#include "PS_Helper.h"
#include "PWCParam_Base.h"
#include "PageTestSupport.h"
#include "PrintElementManager.h"
#include "PrintElement_Job.h"
#include "QueueTestSupport.h"
#include "SettingsTestSupport.h"

using settingstest::CErrorLogMark;

namespace
{
class ToolbarProcedures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        Belcaster::UnInitialize();
        ASSERT_TRUE(Belcaster::Initialize());
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        Kelmarsh::NoneImportProperty().LanguageType_Set(ELanguageType::English);
        pagetest::HoldingQueue_Install();
    }
    void TearDown() override
    {
        EXPECT_TRUE(Osmiral::UnInitialize());
        pagetest::HoldingQueue_Remove();
        Belcaster::UnInitialize();
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        Kelmarsh::NoneImportProperty().LanguageType_Set(ELanguageType::English);
        GC_Helper::Store_Reload();
    }

    static bool Flag() { return Morvayne::LcdCurrentData_Get().is_move_pressed(); }
};

TEST_F(ToolbarProcedures, JobListRefusalsFail)
{
    ASSERT_TRUE(Osmiral::Initialize());
    const CErrorLogMark mark;
    EXPECT_FALSE(Info_Toolbar::add_job(L"/no/such/job.prt"));
    EXPECT_TRUE(mark.Has("failure: add the job to the job list")) << mark.Text();
    const std::shared_ptr<PrintElement_Base> stranger = osmiraltest::Job_Make("jobs/stranger.prt");
    const CErrorLogMark removeMark;
    EXPECT_FALSE(Info_Toolbar::remove_job(stranger));
    EXPECT_TRUE(removeMark.Has("failure")) << removeMark.Text();
    EXPECT_TRUE(Osmiral::PrintElementManager_get().PrintElement_list().empty());

    ASSERT_TRUE(Info_Toolbar::add_job(elementtest::Job_Write("jobs/a.prt")));
    ASSERT_EQ(Osmiral::PrintElementManager_get().PrintElement_list().size(), 1u);
    EXPECT_TRUE(Info_Toolbar::remove_job(Osmiral::PrintElementManager_get().PrintElement_list().front()));
    EXPECT_TRUE(Osmiral::PrintElementManager_get().PrintElement_list().empty());
}

TEST_F(ToolbarProcedures, PrintJobByPrinterAndElementStatus)
{
    ASSERT_TRUE(Osmiral::Initialize());
    pagetest::CHoldingQueue& queue = pagetest::HoldingQueue();
    const std::shared_ptr<PrintElement_Base> current = osmiraltest::Job_Make("jobs/current.prt");
    current->Status_Set(EPrintElementStatus::Queued);
    ASSERT_TRUE(queue.PrintElement_Add(current));
    const struct
    {
        EFallowmere status;
        EPrintElementStatus element;
        bool queued;
    } cases[] = {
        {EFallowmere::Error, EPrintElementStatus::Idle, false},
        {EFallowmere::Busy, EPrintElementStatus::Idle, false},
        {EFallowmere::Ready, EPrintElementStatus::Idle, true},
        {EFallowmere::Printing, EPrintElementStatus::Idle, true},
        {EFallowmere::Printing_Pause, EPrintElementStatus::Idle, true},
        {EFallowmere::Ready, EPrintElementStatus::Queued, false},
        {EFallowmere::Printing, EPrintElementStatus::Printing, false},
    };
    std::vector<std::shared_ptr<PrintElement_Base>> queued{current};
    int n = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.status));
        const std::shared_ptr<PrintElement_Base> element = osmiraltest::Job_Make("jobs/e" + std::to_string(++n) + ".prt");
        element->Status_Set(c.element);
        PS_Helper::Fallowmere_Test_Set(c.status);
        const CErrorLogMark mark;
        EXPECT_EQ(Info_Toolbar::print_job(element), c.queued);
        EXPECT_FALSE(mark.Has("failure")) << mark.Text();
        EXPECT_EQ(element->Status_Get(), c.queued ? EPrintElementStatus::Queued : c.element);
        if (c.queued)
            queued.push_back(element);
    }
    EXPECT_FALSE(Info_Toolbar::print_job(nullptr));
    // Each one behind the ones before it.
    for (const auto& expected : queued)
        EXPECT_EQ(queue.Next(), expected);
    EXPECT_EQ(queue.Next(), nullptr);
}

// Set before each start, cleared before each stop, whatever the facade then answers.
TEST_F(ToolbarProcedures, MoveKeyFlagAroundEveryJog)
{
    ASSERT_TRUE(Osmiral::Initialize());
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Busy);
    const struct
    {
        const char* name;
        std::function<bool()> start;
        std::function<bool()> stop;
    } jogs[] = {
        {"X right to left", Info_Toolbar::Move_X_Right2Left_Start, Info_Toolbar::Move_X_Stop},
        {"X left to right", Info_Toolbar::Move_X_Left2Right_Start, Info_Toolbar::Move_X_Stop},
        {"Y up to down", Info_Toolbar::Move_Y_Up2Down_Start, Info_Toolbar::Move_Y_Stop},
        {"Y down to up", Info_Toolbar::Move_Y_Down2Up_Start, Info_Toolbar::Move_Y_Stop},
    };
    for (const auto& jog : jogs)
    {
        SCOPED_TRACE(jog.name);
        Morvayne::LcdCurrentData_Get().is_move_pressed_set(false);
        // Refused in Busy: the flag stays set until the stop.
        EXPECT_FALSE(jog.start());
        EXPECT_TRUE(Flag());
        jog.stop();
        EXPECT_FALSE(Flag());
    }
    // Without the singleton the same.
    ASSERT_TRUE(Osmiral::UnInitialize());
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    EXPECT_FALSE(Info_Toolbar::Move_X_Left2Right_Start());
    EXPECT_TRUE(Flag());
    EXPECT_FALSE(Info_Toolbar::Move_X_Stop());
    EXPECT_FALSE(Flag());
}

TEST_F(ToolbarProcedures, ButtonLabelsByLanguageAndTheCleaningNames)
{
    SToolbarButtonParam left{.button = EToolbarButton::Left};
    left.label.String_Set(ELanguageType::English, L"Leftwards");
    SToolbarButtonParam right{.button = EToolbarButton::Right, .visible = false};
    right.label.String_Set(ELanguageType::Japanese, L"右");
    ASSERT_TRUE(GC_Helper::DPConfig().ToolbarButtonParam_list_Set(
        {left, right, {.button = EToolbarButton::SpitPos_X}, {.button = EToolbarButton::Up}, {.button = EToolbarButton::Down}},
        false));
    const pagetest::IdTexts ids;
    const auto display = [] {
        Info_Toolbar::SDisplayData data;
        data.cleanNames = {L"stale"};
        EXPECT_TRUE(Info_Toolbar::DisplayData_get(data));
        return data;
    };
    Info_Toolbar::SDisplayData data = display();
    EXPECT_EQ(data.button2.text, L"Leftwards");
    EXPECT_TRUE(data.button2.visible);
    EXPECT_EQ(data.button3.text, L"S281");
    EXPECT_FALSE(data.button3.visible);
    EXPECT_EQ(data.button4.text, L"S181(X)");
    EXPECT_TRUE(data.button4.visible);
    EXPECT_TRUE(data.cleanNames.empty());

    Kelmarsh::NoneImportProperty().LanguageType_Set(ELanguageType::Japanese);
    CPWCConfigCleanData list;
    list.m_cleanType = EPwcCleanType::Operator_2;
    list.m_programmes.resize(3);
    list.m_programmes[0].m_name = L"Light";
    list.m_programmes[2].m_name = L"Strong";
    ASSERT_TRUE(GC_Helper::PWCConfigTool().CleanData_list_Set({list}, false));
    data = display();
    EXPECT_EQ(data.button2.text, L"S280");
    EXPECT_EQ(data.button3.text, L"右");
    // The nameless programme stands as an empty name, the name before it does not carry over.
    EXPECT_EQ(data.cleanNames, (std::vector<std::wstring>{L"Light", L"", L"Strong"}));
}

// A button whose record cannot be read ends the texts there: the fields after it keep what they held.
TEST_F(ToolbarProcedures, UnreadableButtonLeavesTheLaterFields)
{
    ASSERT_TRUE(GC_Helper::DPConfig().ToolbarButtonParam_list_Set(
        {{.button = EToolbarButton::Left}, {.button = EToolbarButton::Right}, {.button = EToolbarButton::SpitPos_X},
         {.button = EToolbarButton::Down}},
        false));
    const pagetest::IdTexts ids;
    Info_Toolbar::SDisplayData data;
    data.button6 = {L"kept 6", false};
    data.button7 = {L"kept 7", false};
    data.cleanNames = {L"kept"};
    const CErrorLogMark mark;
    EXPECT_FALSE(Info_Toolbar::DisplayData_get(data));
    EXPECT_TRUE(mark.Has("failure")) << mark.Text();
    EXPECT_EQ(data.text7, L"S374");
    EXPECT_EQ(data.button4.text, L"S181(X)");
    EXPECT_EQ(data.button5.text, L"S398(X)");
    EXPECT_EQ(data.button6.text, L"kept 6");
    EXPECT_EQ(data.button7.text, L"kept 7");
    EXPECT_EQ(data.cleanNames, std::vector<std::wstring>{L"kept"});
}

struct SForward
{
    const char* name;
    std::function<bool()> toolbar;
    std::function<bool()> facade;
};

std::vector<SForward> Forwards_All()
{
    return {
        {"Print_Pattern_CheckNozzle", Info_Toolbar::Print_Pattern_CheckNozzle, Osmiral::Print_Pattern_CheckNozzle},
        {"cancel", Info_Toolbar::cancel, Osmiral::cancel},
        {"pause_job", Info_Toolbar::pause_job, Osmiral::pause_job},
        {"resume_job", Info_Toolbar::resume_job, Osmiral::resume_job},
        {"GotoSpitPosition_X", Info_Toolbar::GotoSpitPosition_X, Osmiral::GotoSpitPosition_X},
        {"GotoOrigin_X", Info_Toolbar::GotoOrigin_X, Osmiral::GotoOrigin_X},
        {"SetAsOrigin_X", [] { float origin = 0; return Info_Toolbar::SetAsOrigin_X(origin); },
         [] { float origin = 0; return Osmiral::SetAsOrigin_X(origin); }},
        {"Clean_Exec", [] { return Info_Toolbar::Clean_Exec(EPwcCleanType::Operator_2, 0); },
         [] { return Osmiral::Clean_Exec(EPwcCleanType::Operator_2, 0); }},
    };
}

// Each forwarding operation answers as the facade does, status by status.
TEST_F(ToolbarProcedures, ForwardingOperationsAnswerAsTheFacade)
{
    ASSERT_TRUE(Osmiral::Initialize());
    const struct
    {
        const char* name;
        EFallowmere status;
        bool expected;
    } rows[] = {
        {"pause_job", EFallowmere::Ready, true},          {"resume_job", EFallowmere::Busy, true},
        {"GotoOrigin_X", EFallowmere::Busy, false},       {"GotoSpitPosition_X", EFallowmere::Error, false},
        {"SetAsOrigin_X", EFallowmere::Printing, false},  {"Print_Pattern_CheckNozzle", EFallowmere::Busy, false},
    };
    for (const SForward& forward : Forwards_All())
    {
        for (const EFallowmere status : {EFallowmere::Busy, EFallowmere::Error})
        {
            PS_Helper::Fallowmere_Test_Set(status);
            EXPECT_EQ(forward.toolbar(), forward.facade()) << forward.name << " " << static_cast<int>(status);
        }
        for (const auto& row : rows)
        {
            if (std::string(row.name) != forward.name)
                continue;
            PS_Helper::Fallowmere_Test_Set(row.status);
            EXPECT_EQ(forward.toolbar(), row.expected) << row.name;
        }
    }
}

// Without the singleton every operation that needs the facade, the job list or the queue fails.
TEST_F(ToolbarProcedures, WithoutTheSingletonEverythingFails)
{
    ASSERT_EQ(Osmiral_Global::instance(), nullptr);
    for (const SForward& forward : Forwards_All())
    {
        const CErrorLogMark mark;
        EXPECT_FALSE(forward.toolbar()) << forward.name;
        EXPECT_TRUE(mark.Has("failure")) << forward.name;
    }
    const std::shared_ptr<PrintElement_Base> element = osmiraltest::Job_Make("jobs/lonely.prt");
    const struct
    {
        const char* name;
        std::function<bool()> call;
    } others[] = {
        {"add_job", [] { return Info_Toolbar::add_job(elementtest::Job_Write("jobs/b.prt")); }},
        {"remove_job", [&element] { return Info_Toolbar::remove_job(element); }},
        {"print_job", [&element] { return Info_Toolbar::print_job(element); }},
        {"Move_Y_Down2Up_Start", Info_Toolbar::Move_Y_Down2Up_Start},
        {"Move_Y_Stop", Info_Toolbar::Move_Y_Stop},
    };
    for (const auto& other : others)
    {
        const CErrorLogMark mark;
        EXPECT_FALSE(other.call()) << other.name;
        EXPECT_TRUE(mark.Has("failure")) << other.name;
    }
    Info_Toolbar::SDisplayData data;
    EXPECT_TRUE(Info_Toolbar::DisplayData_get(data));
}
} // namespace
