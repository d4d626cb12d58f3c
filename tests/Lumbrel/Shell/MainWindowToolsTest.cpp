// The main windows' command procedures: the custom functions and the manual clean programmes behind
// their context menus, the nozzle check, the ink quantity of the current job, the calibration switch
// and the media-height dialog (settings tier: the motion calls fail without a board and say so).
#include <gtest/gtest.h>

#include <QDialog>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QTimer>

#include <cmath>

#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_NoneImportProperty.h"
#include "CSerialize_OptionBasic.h"
#include "CSerialize_PWCConfigTool.h"
#include "EGeneralUnit.h"
#include "ELanguageType.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "InkQuantityMainControl.h"
#include "JobPagesTestSupport.h"
#include "Kelmarsh.h"
#include "MainWindowCommandsTest.h"
#include "MainWnd_HotParamBar.h"
#include "MeasureHeightControl.h"
#include "PWCParam_Base.h"
#include "PrintElement_Job.h"
#include "PrintJobListControl.h"
#include "SMotorParam.h"
#include "SettingsTestSupport.h"
#include <QTableView>

namespace
{
using mainwindowcommands::CCommandsTest;

void MainWindowTools_Functions_Set(std::initializer_list<std::pair<int32_t, const wchar_t*>> functions)
{
    {
        std::vector<SCustomFunctionInfo> list;
        const ELanguageType language = Kelmarsh::NoneImportProperty().LanguageType_Get();
        for (const auto& [kind, name] : functions)
        {
            SCustomFunctionInfo info;
            info.kind = kind;
            info.name.String_Set(language, name);
            list.push_back(info);
        }
        ASSERT_TRUE(GC_Helper::DPOption().CustomFunctionInfo_list_Set(list, true));
    }
}

class MainWindowTools : public CCommandsTest
{
protected:
    static void Functions_Set(std::initializer_list<std::pair<int32_t, const wchar_t*>> functions)
    {
        MainWindowTools_Functions_Set(functions);
    }
    // Presses the tool-bar entry and chooses the menu entry of that text.
    void Choose(const char* entry, const std::wstring& item)
    {
        UiTestKit::expectModal(UiTestKit::EModalKind::Menu,
                               [item](UiTestKit::ModalContext& menu) { EXPECT_TRUE(menu.chooseMenuItem(item)); });
        action(entry)->trigger();
        EXPECT_EQ(UiTestKit::modalsPending(), 0u);
    }
};

class MainWindowToolsBoth : public MainWindowTools
{
};

// A one-function list of the paper-property kind gives a one-entry menu whose entry opens that page
// centred and application-modal.
TEST_P(MainWindowToolsBoth, APaperPropertyFunctionOpensItsPage)
{
    Functions_Set({{7, L"Paper"}});
    MainWnd_Base* window = make();
    window->show();
    const mainwindowcommands::CWindowsMark mark(window);
    Choose("m_action_CustomFunction", L"Paper");
    ASSERT_EQ(UiTestKit::modalsSeen().size(), 1u);
    EXPECT_EQ(UiTestKit::modalsSeen()[0].items, (std::vector<std::wstring>{L"Paper"}));
    const std::vector<QWidget*> opened = mark.Opened();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_STREQ(opened[0]->metaObject()->className(), "PaperProperty_Ve82_Control");
    EXPECT_EQ(opened[0]->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(opened[0]->pos(), mainwindowcommands::Centred_Pos(window, opened[0]->size()));
    EXPECT_TRUE(mainwindowcommands::Close_AndWaitGone(opened[0]));
}

// Spitting when ready: on, then off, each stored; the kinds outside 1 to 7 do nothing and succeed.
TEST_F(MainWindowTools, TheSpitFunctionsStoreTheReadyStateAndOtherKindsDoNothing)
{
    Functions_Set({{5, L"Spit on"}, {6, L"Spit off"}, {0, L"Zero"}, {8, L"Eight"}});
    makeApp()->show();
    const CPWCParam_Ready before = GC_Helper::BasicConfig().pwcParam_Ready();
    Choose("m_action_CustomFunction", L"Spit on");
    EXPECT_TRUE(GC_Helper::BasicConfig().pwcParam_Ready().enable_spit());
    Choose("m_action_CustomFunction", L"Spit off");
    EXPECT_FALSE(GC_Helper::BasicConfig().pwcParam_Ready().enable_spit());
    // Everything else of the record is kept.
    CPWCParam_Ready expected = before;
    expected.m_enable_spit = false;
    EXPECT_EQ(GC_Helper::BasicConfig().pwcParam_Ready(), expected);
    const settingstest::CErrorLogMark errors;
    Choose("m_action_CustomFunction", L"Zero");
    Choose("m_action_CustomFunction", L"Eight");
    EXPECT_FALSE(errors.Has("failure")) << errors.Text();
}

// The list is read again when an entry is chosen: an entry beyond a list that shrank shows the failure
// box and runs nothing.
TEST_F(MainWindowTools, AnEntryBeyondAListThatShrankShowsTheFailureBox)
{
    Functions_Set({{5, L"First"}, {5, L"Second"}});
    makeApp()->show();
    UiTestKit::expectModal(UiTestKit::EModalKind::Menu, [](UiTestKit::ModalContext& menu) {
        MainWindowTools_Functions_Set({{6, L"Only"}});
        EXPECT_TRUE(menu.chooseMenuItem(L"Second"));
    });
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    action("m_action_CustomFunction")->trigger();
    EXPECT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; }));
    EXPECT_FALSE(GC_Helper::BasicConfig().pwcParam_Ready().enable_spit());
}

// An axis function without its motor profile fails, logged, without a box.
TEST_F(MainWindowTools, AnAxisFunctionWithoutItsProfileFailsQuietly)
{
    Functions_Set({{4, L"Run"}});
    std::map<EMotorParamType, SMotorParam> profiles = GC_Helper::MotorParam().MotorParam_list();
    profiles.erase(EMotorParamType(19));
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_list_Set(profiles, true));
    makeApp()->show();
    const settingstest::CErrorLogMark errors;
    Choose("m_action_CustomFunction", L"Run");
    EXPECT_TRUE(errors.Has("failure: no motor profile 19")) << errors.Text();
    EXPECT_EQ(UiTestKit::modalsSeen().size(), 1u);
}

// Manual cleaning lists the second clean list's programmes in order, built anew at each press.
TEST_P(MainWindowToolsBoth, TheCleanMenuListsTheSecondListAnewAtEachPress)
{
    SPwcConfigToolCommon common = GC_Helper::PWCConfigTool().PwcConfigToolCommon_Get();
    common.flag = true;
    ASSERT_TRUE(GC_Helper::PWCConfigTool().PwcConfigToolCommon_Set(common));
    const int already = GC_Helper::PWCConfigTool().CleanParam_Count(EPwcCleanType::Operator_2);
    make()->show();
    const auto press = [this] {
        UiTestKit::expectModal(UiTestKit::EModalKind::Menu, UiTestKit::cancelAnswer());
        action("action_Clean")->trigger();
        return UiTestKit::modalsSeen().back().items;
    };
    EXPECT_EQ(press().size(), static_cast<size_t>(already));
    for (const wchar_t* name : {L"Light", L"Medium", L"Strong"})
        ASSERT_TRUE(GC_Helper::PWCConfigTool().CleanParam_Add(EPwcCleanType::Operator_2, name));
    const std::vector<std::wstring> items = press();
    ASSERT_EQ(items.size(), static_cast<size_t>(already + 3));
    EXPECT_EQ(std::vector<std::wstring>(items.end() - 3, items.end()),
              (std::vector<std::wstring>{L"Light", L"Medium", L"Strong"}));
}

// The nozzle check needs a ready printer with an empty queue; otherwise the failure box.
TEST_P(MainWindowToolsBoth, TheNozzleCheckRefusedShowsTheFailureBox)
{
    make()->show();
    m_machine.status(EFallowmere::Printing);
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    action("action_CheckNozzle")->setEnabled(true);
    action("action_CheckNozzle")->trigger();
    EXPECT_EQ(UiTestKit::modalsPending(), 0u);
}

// The calibration switch: chosen twice from a cleared flag it stores true, then false, and the
// window's hot-parameter bar shows, then hides, its four correction widgets at once.
TEST_P(MainWindowToolsBoth, TheCalibrationSwitchStoresItsStateAndShowsTheCorrections)
{
    SBasicCommonParam common = GC_Helper::BasicConfig().BasicCommonParam();
    common.CorrectionControls_Show = false;
    ASSERT_TRUE(GC_Helper::BasicConfig().BasicCommonParam_Set(common, true));
    MainWnd_Base* window = make();
    window->show();
    MainWnd_HotParamBar* bar = window->HotParamBar_Get();
    ASSERT_NE(bar, nullptr);
    const std::vector<QWidget*> corrections{bar->StepCorrection_Label(), bar->StepCorrection(),
                                            bar->BidirCorrection_Label(), bar->BidirCorrection()};
    const auto shown = [&] {
        std::vector<bool> out;
        for (QWidget* widget : corrections)
            out.push_back(widget != nullptr && !widget->isHidden());
        return out;
    };
    ASSERT_EQ(shown(), std::vector<bool>(4, false));
    action("m_action_AdjustCaliInfo_WhenPrint")->trigger();
    EXPECT_TRUE(GC_Helper::BasicConfig().BasicCommonParam().CorrectionControls_Show);
    EXPECT_EQ(shown(), std::vector<bool>(4, true));
    action("m_action_AdjustCaliInfo_WhenPrint")->trigger();
    EXPECT_FALSE(GC_Helper::BasicConfig().BasicCommonParam().CorrectionControls_Show);
    EXPECT_EQ(shown(), std::vector<bool>(4, false));
}

// The media-height dialog from the Tool menu: each Z origin it reports while open shows at once in
// the bar's Z box, in the display unit (inch here), and is not stored; closing it gives false,
// accepting true.
TEST_F(MainWindowTools, TheMeasureHeightDialogShowsZOriginsInTheBarAndReportsAcceptance)
{
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    z.zEnable = true;
    z.printOrigin_mm = 3.0f;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, true));
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    Tolvar_MainApp* window = makeApp();
    window->show();
    QDoubleSpinBox* box = window->HotParamBar_Get()->Origin_Z();
    ASSERT_NE(box, nullptr);
    const auto inch = [](int32_t pulses) { return GC_Helper::pulse_2_mm_Z(pulses) / 25.4; };
    const double step = std::pow(10.0, -box->decimals());
    std::vector<double> seen;
    const auto run = [&](bool accept, std::initializer_list<int32_t> pulses) {
        QTimer::singleShot(0, window, [&, accept, pulses] {
            auto* dialog = qobject_cast<MeasureHeightControl*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->AcceptButton()->isVisible(), accept);
            for (const int32_t one : pulses)
            {
                emit dialog->ZOrigin_pulse_Changed(one);
                seen.push_back(box->value());
            }
            if (accept)
                dialog->accept();
            else
                dialog->close();
        });
        return window->MeasureHeightControl_Popup(accept);
    };
    EXPECT_FALSE(run(false, {4000}));
    EXPECT_TRUE(run(true, {12000, 2500}));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0], inch(4000), step);
    EXPECT_NEAR(seen[1], inch(12000), step);
    EXPECT_NEAR(seen[2], inch(2500), step);
    EXPECT_GT(std::abs(seen[1] - seen[2]), step);
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_FLOAT_EQ(GC_Helper::AxisParam().AxisCommon_z().printOrigin_mm, 3.0f);
}

// Without a current job the ink estimate opens nothing.
TEST_P(MainWindowToolsBoth, TheInkEstimateWithoutAJobOpensNothing)
{
    MainWnd_Base* window = make();
    window->show();
    const mainwindowcommands::CWindowsMark mark(window);
    action("action_CalculateInkQuantity")->trigger();
    EXPECT_TRUE(mark.Opened().empty());
}

// The ink estimate takes the file of the job current when it is chosen, whatever is chosen later; the
// File menu then offers it. The second window asks for a ready printer first.
TEST_P(MainWindowToolsBoth, TheInkEstimateTakesTheCurrentJobsFile)
{
    MainWnd_Base* window = make();
    window->show();
    std::vector<std::shared_ptr<PrintElement_Job>> made;
    for (const char* name : {"first.prn", "second.prn"})
    {
        made.push_back(jobpagestest::Job_Make(name));
        ASSERT_TRUE(made.back());
        PrintJobListControl::Element job;
        ASSERT_TRUE(window->JobList_Get()->PrintElement_Add(made.back()->JobInformation_Get()->JobFileFullPath(), job));
    }
    const auto current = std::dynamic_pointer_cast<PrintElement_Job>(window->JobList_Get()->CurrentPrintElement_Get());
    ASSERT_TRUE(current);
    const QString file = QString::fromStdWString(current->JobInformation_Get()->JobFileFullPath());
    if (GetParam() == mainwindowcommands::EVariant::Window)
    {
        m_machine.status(EFallowmere::Printing);
        const mainwindowcommands::CWindowsMark refused(window);
        action("action_CalculateInkQuantity")->trigger();
        EXPECT_TRUE(refused.Opened().empty());
        m_machine.status(EFallowmere::Ready);
    }
    const mainwindowcommands::CWindowsMark mark(window);
    action("action_CalculateInkQuantity")->trigger();
    const std::vector<QWidget*> opened = mark.Opened();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_STREQ(opened[0]->metaObject()->className(), "InkQuantityMainControl");
    window->JobList_Get()->TableView_Get()->selectRow(0);
    auto* inkQuantity = qobject_cast<InkQuantityMainControl*>(opened[0]);
    ASSERT_NE(inkQuantity, nullptr);
    EXPECT_EQ(QString::fromStdWString(inkQuantity->Statistic()->JobFileFullPath()), file);
    EXPECT_EQ(opened[0]->pos(), mainwindowcommands::Centred_Pos(window, opened[0]->size()));
    EXPECT_TRUE(mainwindowcommands::Close_AndWaitGone(opened[0]));
}

INSTANTIATE_TEST_SUITE_P(Variants, MainWindowToolsBoth,
                         ::testing::Values(mainwindowcommands::EVariant::App, mainwindowcommands::EVariant::Window),
                         mainwindowcommands::Variant_Name);
} // namespace
