// The step calibration section on the usb3-cali machine (patterns on the holding queue): its tabs by
// the detail switch, the preparation page's stores and Apply, the basic step's correction and its
// nozzle-count check, the page by pass and feather, the verify page, and shots of every page.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../Settings/SettingsCheckBoxClick.h"
#include "ApplyPrintButtonControl.h"
#include "Belcaster.h"
#include "CaliQtPageTestSupport.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_CaliConfig_Step.h"
#include "CSerialize_CaliInfo_Step.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_Feather.h"
#include "CaliControl_Step_Normal.h"
#include "Cali_Step_Basic_Control.h"
#include "Cali_Step_Control.h"
#include "Cali_Step_Prepare_Control.h"
#include "Cali_Step_Verify_Control.h"
#include "EFallowmere.h"
#include "EMotorId.h"
#include "EPrintType.h"
#include "GCSerialize_Base.h"
#include "GC_Helper.h"
#include "LogAfter.h"
#include "LumbrelTestSupport.h"
#include "Osmiral.h"
#include "PrintElement_Base.h"
#include "UiMachine.h"
#include "UiMachineQueue.h"
#include "UiTestKit.h"

namespace
{
SCaliConfig_Step CaliStepTest_StoredConfig(SStepConfig_Prepare* prepare = nullptr, SStepConfig_Verify* verify = nullptr,
                                           SStepConfig_Normal* normal = nullptr)
{
    CSerialize_CaliConfig_Step fresh;
    EXPECT_TRUE(fresh.Load());
    if (prepare)
        *prepare = fresh.StepConfig_Prepare();
    if (verify)
        *verify = fresh.StepConfig_Verify();
    if (normal)
        *normal = fresh.StepConfig_Normal();
    return fresh.CaliConfig();
}

// The Y motor's step and pulses per inch as the file holds them.
SStepParam CaliStepTest_StoredStep()
{
    CSerialize_CaliInfo_Step fresh;
    EXPECT_TRUE(fresh.Load());
    return fresh.StepParam(EMotorId::Y);
}

double CaliStepTest_StoredPulsePerInch()
{
    CSerialize_CaliInfo_Step fresh;
    EXPECT_TRUE(fresh.Load());
    return fresh.PulsePerInch(EMotorId::Y);
}

std::string CaliStepTest_Mark()
{
    static int serial = 0;
    const std::string mark = "cali-step-mark-" + std::to_string(++serial) + ";";
    KLOG(Error) << mark;
    return mark;
}

void CaliStepTest_Click(QWidget* widget)
{
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

class CaliStepPages : public caliqttest::QtCaliPage
{
protected:
    void SetUp() override
    {
        QtCaliPage::SetUp();
        if (HasFatalFailure())
            return;
        CColorGroupInfo group;
        ASSERT_TRUE(CPrintParamGlobal::colorGroup_pattern_by_apply_fraction(group));
        std::wstring message;
        ASSERT_TRUE(GC_Helper::CaliConfig_Step_BaseStepHeadNozzleCount_Current(group, m_nozzles, message));
        // The step of the current motor (Y) calibrated for the heads as they are: 1000 pulses a step.
        ASSERT_EQ(static_cast<EMotorId>(GC_Helper::CaliConfig_Step().commonData()[0]), EMotorId::Y);
        Step_Set(SStepParam{m_nozzles, 1000.0, 0});
    }
    void TearDown() override
    {
        QtCaliPage::TearDown();
        wendlecot_test::Serialize_Refuse(L"");
    }
    static void Step_Set(const SStepParam& param)
    {
        ASSERT_TRUE(GC_Helper::CaliInfo_Step().StepParam(EMotorId::Y, param, true));
    }
    // One information box, answered OK; its text.
    static std::wstring WithBox(const std::function<void()>& action)
    {
        const size_t seen = UiTestKit::modalsSeen().size();
        UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
        action();
        EXPECT_EQ(UiTestKit::modalsSeen().size(), seen + 1);
        return UiTestKit::modalsSeen().size() > seen ? UiTestKit::modalsSeen().back().text : std::wstring();
    }

    int m_nozzles = 0;
};
} // namespace

TEST_F(CaliStepPages, SectionTabsFollowTheDetailSwitch)
{
    struct SCase
    {
        bool detail;
        std::vector<QString> captions;
    };
    const SCase cases[] = {{false, {"S338", "S33 S56", "S418"}}, {true, {"S338", "S33 S56", "S294", "S418"}}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.detail ? "detail" : "no detail");
        SCaliConfig_Step config = GC_Helper::CaliConfig_Step().CaliConfig();
        config.StepCaliDetail = c.detail;
        ASSERT_TRUE(GC_Helper::CaliConfig_Step().CaliConfig_Set(config, true));
        Cali_Step_Control section;
        QTabWidget* tabs = section.tabWidget();
        ASSERT_EQ(tabs->count(), static_cast<int>(c.captions.size()));
        for (int i = 0; i < tabs->count(); ++i)
            EXPECT_EQ(tabs->tabText(i), c.captions[i]) << i;
        EXPECT_EQ(tabs->currentIndex(), 0);
        EXPECT_NE(qobject_cast<Cali_Step_Prepare_Control*>(tabs->widget(0)), nullptr);
        EXPECT_NE(qobject_cast<Cali_Step_Basic_Control*>(tabs->widget(1)), nullptr);
        EXPECT_EQ(qobject_cast<CaliControl_Step_Normal*>(tabs->widget(2)) != nullptr, c.detail);
        EXPECT_NE(qobject_cast<Cali_Step_Verify_Control*>(tabs->widget(tabs->count() - 1)), nullptr);
        EXPECT_TRUE(tabs->documentMode());
        EXPECT_FALSE(tabs->usesScrollButtons());
    }
}

// Filling stores nothing; each edit stores the four settings at once (lengths in mm); the measured
// length is not a setting, so a new entry shows it computed from the pulses again.
TEST_F(CaliStepPages, PrepareStoresEditsAtOnceButNotTheMeasuredLength)
{
    ASSERT_TRUE(GC_Helper::CaliInfo_Step().PulsePerInch_Set(EMotorId::Y, 2540.0));
    // In memory only: a page that stored while filling would write it to the file.
    SStepConfig_Prepare memory{5080, 2.0f, 20.0f, 14.0f};
    ASSERT_TRUE(GC_Helper::CaliConfig_Step().StepConfig_Prepare_Set(memory, false));
    {
        Cali_Step_Prepare_Control page;
        EXPECT_EQ(page.pulse_Control()->value(), 5080);
        EXPECT_DOUBLE_EQ(page.lineWidth_Control()->value(), 2.0);
        EXPECT_DOUBLE_EQ(page.secondLength_Control()->value(), 20.0);
        EXPECT_EQ(page.fontSize_Control()->value(), 14);
        // 5080 pulses at 2540 pulses per inch: two inches.
        EXPECT_NEAR(page.measured_Control()->value(), 50.8, 1e-5);
        SStepConfig_Prepare stored;
        CaliStepTest_StoredConfig(&stored);
        EXPECT_NE(stored, memory);
        EXPECT_EQ(page.pulse_Control()->minimum(), -999999);

        page.pulse_Control()->setValue(-1200);
        page.lineWidth_Control()->setValue(1.5);
        CaliStepTest_StoredConfig(&stored);
        EXPECT_EQ(stored, (SStepConfig_Prepare{-1200, 1.5f, 20.0f, 14.0f}));
        page.measured_Control()->setValue(12.0);
    }
    ASSERT_TRUE(GC_Helper::CaliConfig_Step().StepConfig_Prepare_Set({5080, 1.0f, 10.0f, 12.0f}, true));
    Cali_Step_Prepare_Control again;
    EXPECT_NEAR(again.measured_Control()->value(), 50.8, 1e-5);
}

// Apply sets up the motor's pulses per inch from the pulses and the measured length (success box);
// a length the store refuses gives the failure box only. Print queues the pattern when Ready only.
TEST_F(CaliStepPages, PrepareApplyAndPrint)
{
    Cali_Step_Prepare_Control page;
    page.show();
    page.pulse_Control()->setValue(12700);
    page.measured_Control()->setValue(127.0);
    EXPECT_EQ(WithBox([&] { CaliStepTest_Click(page.button_Apply()); }), L"S432");
    EXPECT_DOUBLE_EQ(CaliStepTest_StoredPulsePerInch(), 2540.0);

    page.measured_Control()->setValue(0.0);
    EXPECT_EQ(WithBox([&] { CaliStepTest_Click(page.button_Apply()); }), L"S155");
    EXPECT_DOUBLE_EQ(CaliStepTest_StoredPulsePerInch(), 2540.0);

    CaliStepTest_Click(page.button_Print());
    EXPECT_EQ(Queued(), EPrintType::Pattern_Step_Prepare);
    m_machine.status(EFallowmere::Printing);
    const std::string mark = CaliStepTest_Mark();
    CaliStepTest_Click(page.button_Print());
    EXPECT_EQ(Queued(), EPrintType::None);
    EXPECT_NE(testlog::Log_After(mark).find("failure"), std::string::npos);
}

// The new step is N0 x n x P / ((N0 + c/10) x (n + x)), whole pulses; the fine part is cleared and
// the correction box returns to 0.
TEST_F(CaliStepPages, BasicApplyRescalesTheStep)
{
    struct SCase
    {
        int detail;
        double correction;
        double pulses;
    };
    const int n = m_nozzles;
    const SCase cases[] = {
        {0, 0.0, 1000.0},
        {5, 0.0, std::round(1000.0 * n / (n + 0.5))},
        {0, 2.0, std::round(1000.0 * n / (n + 2.0))},
        {0, -1.5, std::round(1000.0 * n / (n - 1.5))},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.detail) + " " + std::to_string(c.correction));
        Step_Set(SStepParam{n, 1000.0, c.detail});
        Cali_Step_Basic_Control page;
        page.show();
        EXPECT_EQ(page.motor(), EMotorId::Y);
        page.correction_Control()->setValue(c.correction);
        CaliStepTest_Click(page.buttons()->Apply_Button());
        const SStepParam stored = CaliStepTest_StoredStep();
        EXPECT_EQ(stored, (SStepParam{n, c.pulses, 0}));
        EXPECT_DOUBLE_EQ(page.correction_Control()->value(), 0.0);
        EXPECT_EQ(Queued(), EPrintType::None);
    }
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
}

// The settings rows: filled without a store, each edit stored at once; the pulses per inch shown
// whole and re-read after Apply.
TEST_F(CaliStepPages, BasicRowsStoreAtOnceAndPulsesAreReread)
{
    ASSERT_TRUE(GC_Helper::CaliInfo_Step().PulsePerInch_Set(EMotorId::Y, 1270.75));
    std::array<int32_t, 4> memory = GC_Helper::CaliConfig_Step().commonData();
    memory[1] = 40;
    memory[3] = 24;
    ASSERT_TRUE(GC_Helper::CaliConfig_Step().commonData_Set(memory, false));
    Cali_Step_Basic_Control page;
    page.show();
    EXPECT_EQ(page.stepValue_Control()->value(), 40);
    EXPECT_EQ(page.fontSize_Control()->value(), 24);
    EXPECT_EQ(page.pulsePerInch_Control()->value(), 1270);
    EXPECT_FALSE(page.pulsePerInch_Control()->isEnabled());
    EXPECT_NE(CaliStepTest_StoredConfig().CommonData[1], 40);

    page.imageCount_Control()->setValue(7);
    CSerialize_CaliConfig_Step fresh;
    ASSERT_TRUE(fresh.Load());
    EXPECT_EQ(fresh.patternStepImage(), (SPatternStepImage{7, 7}));
    EXPECT_EQ(fresh.commonData()[1], 40);
    EXPECT_EQ(fresh.commonData()[3], 24);

    ASSERT_TRUE(GC_Helper::CaliInfo_Step().PulsePerInch_Set(EMotorId::Y, 2000.0));
    CaliStepTest_Click(page.buttons()->Apply_Button());
    EXPECT_EQ(page.pulsePerInch_Control()->value(), 2000);
}

// A step calibrated for other heads blocks Apply and Print with the text naming the preparation tab;
// a correction that leaves no nozzles is refused with the procedure's text. Nothing is stored or queued.
TEST_F(CaliStepPages, BasicRefusals)
{
    Step_Set(SStepParam{m_nozzles + 8, 1000.0, 3});
    Cali_Step_Basic_Control page;
    page.show();
    page.correction_Control()->setValue(4.0);
    EXPECT_EQ(WithBox([&] { CaliStepTest_Click(page.buttons()->Apply_Button()); }), L"S446 S51 S338");
    EXPECT_EQ(WithBox([&] { CaliStepTest_Click(page.buttons()->Print_Button()); }), L"S446 S51 S338");
    EXPECT_EQ(CaliStepTest_StoredStep(), (SStepParam{m_nozzles + 8, 1000.0, 3}));
    EXPECT_EQ(Queued(), EPrintType::None);

    Step_Set(SStepParam{m_nozzles, 1000.0, 0});
    page.correction_Control()->setValue(-m_nozzles);
    EXPECT_EQ(WithBox([&] { CaliStepTest_Click(page.buttons()->Apply_Button()); }), L"S227 S485 : S426");
    EXPECT_EQ(CaliStepTest_StoredStep(), (SStepParam{m_nozzles, 1000.0, 0}));
    EXPECT_DOUBLE_EQ(page.correction_Control()->value(), -m_nozzles);
    EXPECT_EQ(Queued(), EPrintType::None);
}

// Print applies first (a correction of 0 folds the fine part in), stores the page's motor as the
// current step motor and queues the basic pattern.
TEST_F(CaliStepPages, BasicPrintAppliesThenQueues)
{
    Step_Set(SStepParam{m_nozzles, 1000.0, 10});
    Cali_Step_Basic_Control page;
    page.show();
    CaliStepTest_Click(page.buttons()->Print_Button());
    EXPECT_EQ(CaliStepTest_StoredStep(),
              (SStepParam{m_nozzles, std::round(1000.0 * m_nozzles / (m_nozzles + 1.0)), 0}));
    EXPECT_EQ(CaliStepTest_StoredConfig().CommonData[0], static_cast<int32_t>(EMotorId::Y));
    EXPECT_EQ(Queued(), EPrintType::Pattern_Step_Basic);
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
}

// Print stores the step for the chosen pass count and feather (read even while its box is off)
// before it asks the queue; a refused pattern keeps the new step. Apply and Reset store nothing.
TEST_F(CaliStepPages, ByPassAndFeatherStoresTheStepBeforeQueueing)
{
    SCommon_Feather feather = GC_Helper::Feather().CommonData();
    feather.featherValue = 20.0f;
    ASSERT_TRUE(GC_Helper::Feather().CommonData_Set(feather, true));
    ASSERT_TRUE(GC_Helper::CaliConfig_Step().CaliPassNum_SupportList_Set({2, 4}, true));
    CaliControl_Step_Normal page;
    page.show();
    ASSERT_EQ(page.pass_Control()->count(), 2);
    EXPECT_EQ(page.pass_Control()->itemText(1), QStringLiteral("4"));
    EXPECT_FALSE(page.useNozzleFeatherMode_CheckBox()->isChecked());
    EXPECT_FALSE(page.featherPercent_Control()->isEnabled());
    EXPECT_DOUBLE_EQ(page.featherPercent_Control()->value(), 20.0);
    SettingsCheckBoxClick(page.useNozzleFeatherMode_CheckBox());
    EXPECT_TRUE(page.featherPercent_Control()->isEnabled());
    SettingsCheckBoxClick(page.useNozzleFeatherMode_CheckBox());
    EXPECT_FALSE(page.featherPercent_Control()->isEnabled());

    const int colour = GC_Helper::CaliConfig_Step_ColorNozzleCount();
    ASSERT_GT(colour, 0);
    page.pass_Control()->setCurrentIndex(1);
    CaliStepTest_Click(page.buttons()->Apply_Button());
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(QMessageBox::Yes));
    CaliStepTest_Click(page.button_Reset());
    SStepConfig_Normal stored;
    CaliStepTest_StoredConfig(nullptr, nullptr, &stored);
    EXPECT_EQ(stored.stepNozzle, 0);
    EXPECT_EQ(Queued(), EPrintType::None);

    // Four passes over the colour's nozzles; a 20 % feather gives back a tenth of the step.
    const int plain = colour / 4;
    const int expected = plain - static_cast<int>(std::llround(plain * 20.0 / 200.0));
    EXPECT_EQ(page.StepNozzle_Compute(), expected);
    CaliStepTest_Click(page.buttons()->Print_Button());
    CaliStepTest_StoredConfig(nullptr, nullptr, &stored);
    EXPECT_EQ(stored.stepNozzle, expected);
    EXPECT_EQ(Queued(), EPrintType::Pattern_Step_Normal);

    m_machine.status(EFallowmere::Printing);
    page.pass_Control()->setCurrentIndex(0);
    CaliStepTest_Click(page.buttons()->Print_Button());
    CaliStepTest_StoredConfig(nullptr, nullptr, &stored);
    EXPECT_EQ(stored.stepNozzle, colour / 2 - static_cast<int>(std::llround((colour / 2) * 20.0 / 200.0)));
    EXPECT_EQ(Queued(), EPrintType::None);
}

// No pass counts: nothing to choose, the step stored is 0 passes' (none).
TEST_F(CaliStepPages, ByPassAndFeatherWithoutPassCounts)
{
    ASSERT_TRUE(GC_Helper::CaliConfig_Step().StepConfig_Normal_Set({77}, true));
    ASSERT_TRUE(GC_Helper::CaliConfig_Step().CaliPassNum_SupportList_Set({}, true));
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_TRUE(GC_Helper::CaliConfig_Step().CaliPassNum_SupportList_Get().empty());
    CaliControl_Step_Normal page;
    page.show();
    EXPECT_EQ(page.pass_Control()->count(), 0);
    CaliStepTest_Click(page.buttons()->Print_Button());
    SStepConfig_Normal stored;
    CaliStepTest_StoredConfig(nullptr, nullptr, &stored);
    EXPECT_EQ(stored.stepNozzle, 0);
}

// The verify page: edits stored at once, the step length read only; Print only after the nozzle check.
TEST_F(CaliStepPages, VerifyStoresEditsAndChecksBeforePrint)
{
    Cali_Step_Verify_Control page;
    page.show();
    EXPECT_EQ(page.buttons()->Apply_Button(), nullptr);
    EXPECT_FALSE(page.step_mm_Control()->isEnabled());
    const double step_mm = page.step_mm_Control()->value();
    page.stepValue_Control()->setValue(35.0);
    page.verifyCount_Control()->setValue(9);
    SStepConfig_Verify stored;
    CaliStepTest_StoredConfig(nullptr, &stored);
    EXPECT_EQ(stored, (SStepConfig_Verify{35, 9}));
    EXPECT_DOUBLE_EQ(page.step_mm_Control()->value(), step_mm);

    CaliStepTest_Click(page.buttons()->Print_Button());
    EXPECT_EQ(Queued(), EPrintType::Pattern_Step_Verify);
    Step_Set(SStepParam{m_nozzles - 1, 1000.0, 0});
    EXPECT_EQ(WithBox([&] { CaliStepTest_Click(page.buttons()->Print_Button()); }), L"S446 S51 S338");
    EXPECT_EQ(Queued(), EPrintType::None);
}

TEST_F(CaliStepPages, StepPagesShot)
{
    SCaliConfig_Step config = GC_Helper::CaliConfig_Step().CaliConfig();
    config.StepCaliDetail = true;
    ASSERT_TRUE(GC_Helper::CaliConfig_Step().CaliConfig_Set(config, true));
    CSerialize_LocalString::IdText_Set(false);
    Cali_Step_Control section;
    section.resize(640, 420);
    const char* names[] = {"prepare", "basic", "by_pass", "verify"};
    for (int i = 0; i < section.tabWidget()->count(); ++i)
    {
        section.tabWidget()->setCurrentIndex(i);
        EXPECT_FALSE(LumbrelTest::Shot(&section, "Cali_Step_Control", names[i]).empty());
    }
}
