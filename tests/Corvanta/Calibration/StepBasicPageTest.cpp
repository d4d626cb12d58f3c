// The basic step calibration: the container's pages by the Y2 axis and its description, the
// engineer rows by function 24, the three integers stored as their field is left (none for a field
// left as shown), the pulses per millimetre, Apply rescaling the step, a refused deviation's box,
// Print on the Y and Y2 pages and with the printer not ready, the double-click switch, trees and
// shots.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "BI_Helper.h"
#include "ButtonUI_Custom.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_CaliConfig_Step.h"
#include "CSerialize_CaliInfo_Step.h"
#include "CaliPageTestHost.h"
#include "Cali_Step_Basic_Control.h"
#include "Cali_StepBasic_Container_Control.h"
#include "DescriptionControl_Cali_Multiple.h"
#include "EFallowmere.h"
#include "EMotorId.h"
#include "EditUI_Custom.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "MessageBoxUI.h"
#include "PrintElement_Base.h"
#include "SettingsTestSupport.h"
#include "SoftPassword.h"
#include "UiMachineQueue.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace
{
SCaliConfig_Step StepBasic_Stored()
{
    CSerialize_CaliConfig_Step fresh;
    EXPECT_TRUE(fresh.Load());
    return fresh.CaliConfig();
}

SStepParam StepBasic_Step(EMotorId motor)
{
    CSerialize_CaliInfo_Step fresh;
    EXPECT_TRUE(fresh.Load());
    return fresh.StepParam(motor);
}

void StepBasic_Y2(bool present)
{
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y2_Set({.motor_exist = present}, false));
}

// The step calibration's description list (plain texts, each enabled).
void StepBasic_Descriptions(int count)
{
    std::string body = "<Description_Cali_StepBasic>";
    for (int i = 0; i < count; ++i)
        body += "<Description>read the step off line " + std::to_string(i + 1) + "</Description>";
    body += "</Description_Cali_StepBasic>";
    settingstest::File_Write(settingstest::SettingsFolder() / "CaliDescription.xml", settingstest::SettingsXml(body));
    ASSERT_TRUE(Fendrake::CaliDescription().Deserialize());
}

Cali_StepBasic_Container_Control* StepBasic_MakeContainer(DuiLib::CPaintManagerUI* pm)
{
    // The main page's sequence.
    auto* container = new Cali_StepBasic_Container_Control(pm);
    container->Initialize_Control();
    container->Initialize_Layout();
    container->Notifier_Add();
    return container;
}

class StepBasic : public calipagetest::CaliPage
{
protected:
    void SetUp() override
    {
        CaliPage::SetUp();
        BI_Helper::SoftPassword_get().Permit_Test_Set({24});
        // a = 10 nozzles in b = 1000 pulses, no fine part; n = 320 nozzles of the base step.
        ASSERT_TRUE(GC_Helper::CaliInfo_Step().StepParam(EMotorId::Y, SStepParam{10, 1000.0, 0}, false));
        ASSERT_TRUE(GC_Helper::CaliInfo_Step().StepParam(EMotorId::Y2, SStepParam{10, 1000.0, 0}, false));
    }
    void TearDown() override
    {
        BI_Helper::SoftPassword_get().Level_Test_Reset();
        CaliPage::TearDown();
    }
    Cali_Step_Basic_Control* Open(EMotorId motor = EMotorId::Y)
    {
        auto* page = new Cali_Step_Basic_Control(m_window.pmp(), motor);
        m_window.add(page);
        m_window.show();
        return page;
    }
    // The one OK box: its title and text kept.
    void AnswerBox()
    {
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [this](UiTestKit::ModalContext& modal) {
            if (auto* box = dynamic_cast<MessageBoxUI*>(modal.window()))
                m_boxes.emplace_back(box->Param_Get().title, box->Param_Get().text);
            EXPECT_TRUE(modal.clickButton(L"S297"));
        });
    }
    static std::filesystem::path Step_File() { return settingstest::SettingsFolder() / "CaliConfig_Step.xml"; }

    UiTestKit::HostWindow m_window{1000, 700};
    std::vector<std::pair<std::wstring, std::wstring>> m_boxes;
};
} // namespace

// One page without the Y2 axis, two with it (Y above Y2); the stack alone without descriptions, the
// panel beside it with them.
TEST_F(StepBasic, ContainerPagesByTheY2AxisAndTheDescription)
{
    for (const bool y2 : {false, true})
    {
        SCOPED_TRACE(y2 ? "Y2" : "Y only");
        StepBasic_Y2(y2);
        UiTestKit::HostWindow window(1200, 800);
        Cali_StepBasic_Container_Control* container = StepBasic_MakeContainer(window.pmp());
        window.add(container);
        window.show();
        ASSERT_EQ(container->pages().size(), y2 ? 2u : 1u);
        EXPECT_EQ(container->pages()[0]->motor(), EMotorId::Y);
        EXPECT_EQ(container->pages()[0]->titleLabel()->GetText().str(), L"S426(Y)");
        if (y2)
        {
            EXPECT_EQ(container->pages()[1]->motor(), EMotorId::Y2);
            EXPECT_EQ(container->pages()[1]->titleLabel()->GetText().str(), L"S426(Y2)");
            EXPECT_GT(container->pages()[1]->GetPos().top, container->pages()[0]->GetPos().bottom - 1);
        }
        EXPECT_EQ(container->descriptionPanel(), nullptr);
        EXPECT_EQ(container->mainGrid()->DataCount(), 1);
        UiTestKit::expectGeometryValid(window.root());
    }
    StepBasic_Descriptions(2);
    UiTestKit::HostWindow window(1200, 800);
    Cali_StepBasic_Container_Control* container = StepBasic_MakeContainer(window.pmp());
    window.add(container);
    window.show();
    ASSERT_NE(container->descriptionPanel(), nullptr);
    EXPECT_EQ(container->mainGrid()->DataCount(), 2);
    EXPECT_GE(container->descriptionPanel()->GetPos().left, container->pageGrid()->GetPos().right);
}

// Function 24 withheld: title, pulses, deviation and buttons; leaving a field stores nothing.
TEST_F(StepBasic, WithoutFunction24OnlyTheMeasuredRows)
{
    BI_Helper::SoftPassword_get().Permit_Test_Set({});
    Cali_Step_Basic_Control* page = Open();
    EXPECT_EQ(page->imageCountEdit(), nullptr);
    EXPECT_EQ(page->fontSizeEdit(), nullptr);
    EXPECT_EQ(page->stepValueEdit(), nullptr);
    EXPECT_EQ(page->grid()->DataCount(), 6);
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->deviationEdit(), L"3"));
    EXPECT_FALSE(std::filesystem::exists(Step_File()));
}

// With function 24: the integers shown and stored as their field is left; the image count in both
// members of its record; a field left as shown stores nothing; a text that is no number stores 0.
TEST_F(StepBasic, IntegersStoredAsTheirFieldIsLeft)
{
    std::array<int32_t, 4> common = GC_Helper::CaliConfig_Step().commonData();
    common[1] = 55;
    common[3] = 14;
    ASSERT_TRUE(GC_Helper::CaliConfig_Step().commonData_Set(common, false));
    ASSERT_TRUE(GC_Helper::CaliConfig_Step().patternStepImage_Set({4, 4}, false));
    Cali_Step_Basic_Control* page = Open();
    EXPECT_EQ(page->imageCountEdit()->GetText().str(), L"4");
    EXPECT_EQ(page->fontSizeEdit()->GetText().str(), L"14");
    EXPECT_EQ(page->stepValueEdit()->GetText().str(), L"55");

    ASSERT_TRUE(UiTestKit::typeAndLeave(page->fontSizeEdit(), L"14"));
    EXPECT_FALSE(std::filesystem::exists(Step_File()));

    ASSERT_TRUE(UiTestKit::typeAndLeave(page->imageCountEdit(), L"7"));
    CSerialize_CaliConfig_Step fresh;
    ASSERT_TRUE(fresh.Load());
    EXPECT_EQ(fresh.patternStepImage(), (SPatternStepImage{7, 7}));
    EXPECT_EQ(fresh.commonData()[1], 55);
    EXPECT_EQ(fresh.commonData()[3], 14);

    ASSERT_TRUE(UiTestKit::typeAndLeave(page->stepValueEdit(), L"x9"));
    EXPECT_EQ(StepBasic_Stored().CommonData[1], 0);
}

TEST_F(StepBasic, PulsesPerMillimetreOfTheStoredPulsesPerInch)
{
    ASSERT_TRUE(GC_Helper::CaliInfo_Step().PulsePerInch_Set(EMotorId::Y, 720.0));
    Cali_Step_Basic_Control* page = Open();
    EXPECT_EQ(page->pulsePerMmEdit()->GetText().str(), L"28.35");
    EXPECT_FALSE(page->pulsePerMmEdit()->IsEnabled());
    EXPECT_EQ(page->deviationEdit()->GetText().str(), L"0.00");
}

// 10 x 320 x 100 / 352 = 909.09: step 909 stored, the deviation back to 0.00, no box.
TEST_F(StepBasic, ApplyRescalesTheStep)
{
    Cali_Step_Basic_Control* page = Open();
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->deviationEdit(), L"32"));
    ASSERT_TRUE(UiTestKit::click(page->applyButton()));
    EXPECT_EQ(StepBasic_Step(EMotorId::Y), (SStepParam{10, 909.0, 0}));
    EXPECT_EQ(page->deviationEdit()->GetText().str(), L"0.00");
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
}

// A deviation of -n or below: the box with the correction's text, the step as it was.
TEST_F(StepBasic, DeviationAtOrBelowMinusTheNozzlesShowsTheText)
{
    Cali_Step_Basic_Control* page = Open();
    for (const wchar_t* deviation : {L"-320", L"-400"})
    {
        SCOPED_TRACE(std::string(deviation, deviation + wcslen(deviation)));
        m_boxes.clear();
        AnswerBox();
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->deviationEdit(), deviation));
        ASSERT_TRUE(UiTestKit::click(page->applyButton()));
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes[0].first, L"Tips");
        EXPECT_EQ(m_boxes[0].second, L"S227 S485 : S426");
        EXPECT_EQ(GC_Helper::CaliInfo_Step().StepParam(EMotorId::Y), (SStepParam{10, 1000.0, 0}));
    }
}

// Print applies the typed deviation first, stores the page's motor as the step patterns' and queues
// pattern 9: Y on the Y page, 6 on the Y2 page.
TEST_F(StepBasic, PrintAppliesThenStoresTheMotorAndQueues)
{
    StepBasic_Y2(true);
    Cali_Step_Basic_Control* page = Open();
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->deviationEdit(), L"32"));
    ASSERT_TRUE(UiTestKit::click(page->printButton()));
    EXPECT_EQ(StepBasic_Step(EMotorId::Y).pulses, 909.0);
    EXPECT_EQ(page->deviationEdit()->GetText().str(), L"0.00");
    EXPECT_EQ(StepBasic_Stored().CommonData[0], 2);
    std::shared_ptr<PrintElement_Base> queued = pagetest::HoldingQueue().Next();
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->PrintType_Get(), EPrintType::Pattern_Step_Basic);

    Cali_Step_Basic_Control* y2 = Open(EMotorId::Y2);
    ASSERT_TRUE(UiTestKit::click(y2->printButton()));
    EXPECT_EQ(StepBasic_Stored().CommonData[0], 6);
    queued = pagetest::HoldingQueue().Next();
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->PrintType_Get(), EPrintType::Pattern_Step_Basic);
    EXPECT_EQ(pagetest::HoldingQueue().Next(), nullptr);
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
}

// The printer not ready: the motor stored, nothing queued, "failure" logged, no box.
TEST_F(StepBasic, PrintWithThePrinterNotReady)
{
    m_machine.status(EFallowmere::Offline);
    Cali_Step_Basic_Control* page = Open(EMotorId::Y2);
    settingstest::CErrorLogMark log;
    ASSERT_TRUE(UiTestKit::click(page->printButton()));
    EXPECT_TRUE(log.Has("failure: queue pattern 9")) << log.Text();
    EXPECT_EQ(StepBasic_Stored().CommonData[0], 6);
    EXPECT_EQ(pagetest::HoldingQueue().Next(), nullptr);
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
}

// A double click on the deviation's label sets the switch in memory, the file keeps its value; one on
// the title does nothing.
TEST_F(StepBasic, DoubleClickOnTheDeviationLabelOnly)
{
    Cali_Step_Basic_Control* page = Open();
    ASSERT_TRUE(UiTestKit::doubleClick(page->titleLabel()));
    EXPECT_FALSE(GC_Helper::CaliConfig_Step().CaliConfig().doubleClickFlag);
    ASSERT_TRUE(UiTestKit::doubleClick(page->deviationLabel()));
    EXPECT_TRUE(GC_Helper::CaliConfig_Step().CaliConfig().doubleClickFlag);
    EXPECT_FALSE(std::filesystem::exists(Step_File()));
}

TEST_F(StepBasic, TreesGeometryAndShots)
{
    const struct
    {
        const char* state;
        bool y2;
        std::set<int32_t> permitted;
        int descriptions;
    } cases[] = {
        {"one_page_withheld", false, {}, 0},
        {"two_pages_granted", true, {24}, 0},
        {"two_pages_granted_description", true, {24}, 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.state);
        StepBasic_Y2(c.y2);
        BI_Helper::SoftPassword_get().Permit_Test_Set(c.permitted);
        if (c.descriptions > 0)
            StepBasic_Descriptions(c.descriptions);
        EXPECT_UI_TREE_GOLDEN(std::string("Cali_StepBasic_Container_Control_") + c.state,
                              [](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* { return StepBasic_MakeContainer(&pm); });
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow window(1200, 800);
        Cali_StepBasic_Container_Control* container = StepBasic_MakeContainer(window.pmp());
        window.add(container);
        window.show();
        UiTestKit::pump();
        UiTestKit::expectGeometryValid(window.root());
        UiTestKit::shot(container, "Cali_StepBasic_Container_Control", c.state);
    }
}
