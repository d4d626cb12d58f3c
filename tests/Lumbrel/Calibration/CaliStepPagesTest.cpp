// The step calibration section on the usb3-default machine as delivered (no stored step results;
// patterns on the holding queue): its tabs by the detail switch, the preparation page's stores and
// its Apply setting up the step, the basic step's correction and its check against the prepared
// step, the page by pass and feather, the verify page, and shots of every page.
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
#include <filesystem>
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
#include "CFraction.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_CaliConfig_Step.h"
#include "CSerialize_CaliInfo_Step.h"
#include "CSerialize_CartUnit.h"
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
    CaliStepPages() : QtCaliPage("usb3-default") {}
    void SetUp() override
    {
        QtCaliPage::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(static_cast<EMotorId>(GC_Helper::CaliConfig_Step().commonData()[0]), EMotorId::Y);
        // As delivered: the step holds the default nozzle count, not the 320 of the heads.
        ASSERT_EQ(GC_Helper::CaliInfo_Step().StepParam(EMotorId::Y), SStepParam{});
        Counts(m_max, m_current);
        ASSERT_EQ(m_max, 320);
        ASSERT_EQ(m_current, 320);
    }
    void TearDown() override
    {
        QtCaliPage::TearDown();
        wendlecot_test::Serialize_Refuse(L"");
    }
    // The base step head's nozzles as built and as they print now, for the pattern colour group.
    static void Counts(int& max, int& current)
    {
        CColorGroupInfo group;
        ASSERT_TRUE(CPrintParamGlobal::colorGroup_pattern_by_apply_fraction(group));
        std::wstring message;
        ASSERT_TRUE(GC_Helper::CaliConfig_Step_BaseStepHeadNozzleCount_Max(group, max, message));
        ASSERT_TRUE(GC_Helper::CaliConfig_Step_BaseStepHeadNozzleCount_Current(group, current, message));
    }
    // The preparation as the operator makes it on its page. By default 1125 pulses measured as one
    // inch: 320 nozzles at 360 per inch then take 1000 pulses.
    static void Prepared(int pulses = 1125, double mm = 25.4)
    {
        Cali_Step_Prepare_Control page;
        page.pulse_Control()->setValue(pulses);
        page.measured_Control()->setValue(mm);
        ASSERT_TRUE(page.Apply());
    }
    // No stored step results again, as on delivery.
    static void Delivered()
    {
        std::error_code error;
        std::filesystem::remove(GC_Helper::CaliInfo_Step().XmlFilePath_Get(), error);
        UiTestKit::UiMachine::reloadSettings();
    }
    // For the rows that need a step calibrated for other heads.
    static void Step_Set(const SStepParam& param)
    {
        ASSERT_TRUE(GC_Helper::CaliInfo_Step().StepParam(EMotorId::Y, param, true));
    }
    // The stored step with another detail correction.
    static void Detail_Set(int detail)
    {
        SStepParam param = GC_Helper::CaliInfo_Step().StepParam(EMotorId::Y);
        param.detail = detail;
        Step_Set(param);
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

    int m_max = 0;
    int m_current = 0;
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

// Apply sets up the motor's pulses per inch from the pulses and the measured length and then its step
// for the heads (success box); a length the store refuses, a refused file or a refused set-up of the
// step give the failure box only. A refused set-up leaves the new pulses per inch.
TEST_F(CaliStepPages, PrepareApplySetsUpTheStep)
{
    const int resolution = GC_Helper::CartUnit().HeadResolution_Y();
    const struct
    {
        const char* name;
        std::function<void()> before;
        double mm;
        std::wstring box;
        double perInch;
        bool setUp; // else the step stays as the row before left it
    } cases[] = {
        {"12700 pulses over 127 mm", {}, 127.0, L"S432", 2540.0, true},
        {"length 0", {}, 0.0, L"S155", 2540.0, false},
        {"step results file refused", [] { wendlecot_test::Serialize_Refuse(L"CaliInfo_Step.xml"); }, 254.0, L"S155",
         2540.0, false},
        {"set-up refused",
         [] {
             SCartCommon cart = GC_Helper::CartUnit().CartCommon();
             cart.HeadResolution_Y = 0;
             ASSERT_TRUE(GC_Helper::CartUnit().CartCommon_Set(cart, false));
         },
         254.0, L"S155", 1270.0, false},
    };
    SStepParam expected = CaliStepTest_StoredStep();
    ASSERT_EQ(expected, SStepParam{});
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Cali_Step_Prepare_Control page;
        page.show();
        page.pulse_Control()->setValue(12700);
        page.measured_Control()->setValue(c.mm);
        if (c.before)
            c.before();
        EXPECT_EQ(WithBox([&] { CaliStepTest_Click(page.button_Apply()); }), c.box);
        wendlecot_test::Serialize_Refuse(L"");
        if (c.setUp)
            expected = SStepParam{m_max, std::round(m_max * 2540.0 / resolution), 0};
        EXPECT_EQ(CaliStepTest_StoredStep(), expected);
        EXPECT_DOUBLE_EQ(CaliStepTest_StoredPulsePerInch(), c.perInch);
        EXPECT_EQ(Queued(), EPrintType::None);
    }
    // 320 x 2540 / 360 = 2257.8.
    EXPECT_EQ(expected.pulses, 2258.0);
}

// Print queues the preparation pattern when Ready only; a refusal is logged, not shown.
TEST_F(CaliStepPages, PreparePrintOnlyWhenReady)
{
    Cali_Step_Prepare_Control page;
    page.show();
    CaliStepTest_Click(page.button_Print());
    EXPECT_EQ(Queued(), EPrintType::Pattern_Step_Prepare);
    m_machine.status(EFallowmere::Printing);
    const std::string mark = CaliStepTest_Mark();
    CaliStepTest_Click(page.button_Print());
    EXPECT_EQ(Queued(), EPrintType::None);
    EXPECT_NE(testlog::Log_After(mark).find("failure"), std::string::npos);
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
}

// The new step is N0 x n x P / ((N0 + c/10) x (n + x)), whole pulses; the fine part is cleared and
// the correction box returns to 0.
TEST_F(CaliStepPages, BasicApplyRescalesTheStep)
{
    struct SCase
    {
        int detail;
        double correction;
    };
    const SCase cases[] = {{0, 0.0}, {5, 0.0}, {0, 2.0}, {0, -1.5}};
    const double N0 = m_max;
    const double n = m_current;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.detail) + " " + std::to_string(c.correction));
        Prepared();
        ASSERT_EQ(CaliStepTest_StoredStep(), (SStepParam{m_max, 1000.0, 0}));
        Detail_Set(c.detail);
        Cali_Step_Basic_Control page;
        page.show();
        EXPECT_EQ(page.motor(), EMotorId::Y);
        page.correction_Control()->setValue(c.correction);
        CaliStepTest_Click(page.buttons()->Apply_Button());
        const double pulses = std::round(N0 * n * 1000.0 / ((N0 + c.detail / 10.0) * (n + c.correction)));
        EXPECT_EQ(CaliStepTest_StoredStep(), (SStepParam{m_max, pulses, 0}));
        EXPECT_DOUBLE_EQ(page.correction_Control()->value(), 0.0);
        EXPECT_EQ(Queued(), EPrintType::None);
    }
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
}

// The check compares the stored step with the heads as built: without a preparation both buttons
// send the operator to the preparation tab; after it, abandoned nozzles and a used-nozzle fraction
// do not block the step but shorten it through n (P x n / (n + x)).
TEST_F(CaliStepPages, BasicChecksTheStepThePreparationSetUp)
{
    const struct
    {
        const char* name;
        bool prepared;
        std::function<void()> change;
        double correction;
        int current; // n after the change
    } cases[] = {
        {"no preparation", false, {}, 0.0, 320},
        {"prepared", true, {}, 0.0, 320},
        {"prepared, one nozzle abandoned", true,
         [] {
             CColorGroupInfo group;
             ASSERT_TRUE(CPrintParamGlobal::colorGroup_pattern_by_apply_fraction(group));
             ASSERT_TRUE(group.AbandonNozzleCountOfColor_Front_Set(0, 1));
         },
         100.0, 319},
        {"prepared, half the nozzles used", true,
         [] {
             SCaliConfig_Step config = GC_Helper::CaliConfig_Step().CaliConfig();
             config.UsedNozzleCount = CFraction(1, 2);
             ASSERT_TRUE(GC_Helper::CaliConfig_Step().CaliConfig_Set(config, false));
         },
         0.0, 160},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Delivered();
        if (c.prepared)
            Prepared(12700, 127.0);
        if (c.change)
            c.change();
        int max = 0;
        int current = 0;
        Counts(max, current);
        EXPECT_EQ(max, 320);
        EXPECT_EQ(current, c.current);
        const SStepParam before = CaliStepTest_StoredStep();
        Cali_Step_Basic_Control page;
        page.show();
        page.correction_Control()->setValue(c.correction);
        if (!c.prepared)
        {
            EXPECT_EQ(before, SStepParam{});
            for (QPushButton* button : {page.buttons()->Apply_Button(), page.buttons()->Print_Button()})
                EXPECT_EQ(WithBox([&] { CaliStepTest_Click(button); }), L"S446 S51 S338");
            EXPECT_EQ(CaliStepTest_StoredStep(), before);
            EXPECT_EQ(Queued(), EPrintType::None);
            continue;
        }
        const size_t boxes = UiTestKit::modalsSeen().size();
        CaliStepTest_Click(page.buttons()->Apply_Button());
        const double pulses = std::round(before.pulses * current / (current + c.correction));
        EXPECT_EQ(CaliStepTest_StoredStep(), (SStepParam{320, pulses, 0}));
        if (c.correction == 0.0)
        {
            EXPECT_EQ(pulses, before.pulses);
        }
        CaliStepTest_Click(page.buttons()->Print_Button());
        EXPECT_EQ(Queued(), EPrintType::Pattern_Step_Basic);
        EXPECT_EQ(CaliStepTest_StoredStep().pulses, pulses);
        EXPECT_EQ(UiTestKit::modalsSeen().size(), boxes);
    }
}

// The settings rows: filled without a store, each edit stored at once; the pulses per inch shown
// whole and re-read after Apply.
TEST_F(CaliStepPages, BasicRowsStoreAtOnceAndPulsesAreReread)
{
    Prepared();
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
    Step_Set(SStepParam{m_max + 8, 1000.0, 3});
    Cali_Step_Basic_Control page;
    page.show();
    page.correction_Control()->setValue(4.0);
    EXPECT_EQ(WithBox([&] { CaliStepTest_Click(page.buttons()->Apply_Button()); }), L"S446 S51 S338");
    EXPECT_EQ(WithBox([&] { CaliStepTest_Click(page.buttons()->Print_Button()); }), L"S446 S51 S338");
    EXPECT_EQ(CaliStepTest_StoredStep(), (SStepParam{m_max + 8, 1000.0, 3}));
    EXPECT_EQ(Queued(), EPrintType::None);

    Prepared();
    page.correction_Control()->setValue(-m_current);
    EXPECT_EQ(WithBox([&] { CaliStepTest_Click(page.buttons()->Apply_Button()); }), L"S227 S485 : S426");
    EXPECT_EQ(CaliStepTest_StoredStep(), (SStepParam{m_max, 1000.0, 0}));
    EXPECT_DOUBLE_EQ(page.correction_Control()->value(), -m_current);
    EXPECT_EQ(Queued(), EPrintType::None);
}

// Print applies first (a correction of 0 folds the fine part in), stores the page's motor as the
// current step motor and queues the basic pattern.
TEST_F(CaliStepPages, BasicPrintAppliesThenQueues)
{
    Prepared();
    Detail_Set(10);
    Cali_Step_Basic_Control page;
    page.show();
    CaliStepTest_Click(page.buttons()->Print_Button());
    EXPECT_EQ(CaliStepTest_StoredStep(),
              (SStepParam{m_max, std::round(1000.0 * m_max * m_current / ((m_max + 1.0) * m_current)), 0}));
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
    Prepared();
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
    Step_Set(SStepParam{m_max - 1, 1000.0, 0});
    EXPECT_EQ(WithBox([&] { CaliStepTest_Click(page.buttons()->Print_Button()); }), L"S446 S51 S338");
    EXPECT_EQ(Queued(), EPrintType::None);
}

// Print checks the step first: only a prepared one is printed.
TEST_F(CaliStepPages, VerifyPrintsOnlyAPreparedStep)
{
    const struct
    {
        const char* name;
        bool prepared;
        std::wstring box; // empty: none
        EPrintType queued;
    } cases[] = {
        {"no preparation", false, L"S446 S51 S338", EPrintType::None},
        {"prepared", true, L"", EPrintType::Pattern_Step_Verify},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Delivered();
        if (c.prepared)
            Prepared(12700, 127.0);
        Cali_Step_Verify_Control page;
        page.show();
        if (c.box.empty())
        {
            const size_t boxes = UiTestKit::modalsSeen().size();
            CaliStepTest_Click(page.buttons()->Print_Button());
            EXPECT_EQ(UiTestKit::modalsSeen().size(), boxes);
        }
        else
            EXPECT_EQ(WithBox([&] { CaliStepTest_Click(page.buttons()->Print_Button()); }), c.box);
        EXPECT_EQ(Queued(), c.queued);
    }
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
        std::unique_ptr<Cali_Step_Control> golden;
        for (int i = 0; i < section.tabWidget()->count(); ++i)
            EXPECT_UI_QT_TREE_GOLDEN(std::string("Lumbrel_Cali_Step_Control_") + names[i], LumbrelTest::Maker(golden),
                                     [i](QWidget* page) { static_cast<Cali_Step_Control*>(page)->tabWidget()->setCurrentIndex(i); });
}
