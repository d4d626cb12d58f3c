// The two combined settings cells of the other settings: loading stores nothing, every change is
// stored at once and read back by a fresh store, the value not shown keeps its stored value, a new
// panel mode is stored before the restart box and the request that the main window close, and a panel
// mode the store refused shows the failure box and asks for no restart.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QSpinBox>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "CSerialize_BasicConfig.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_LCDConfig.h"
#include "CSerialize_PWCConfigTool.h"
#include "CSerialize_Resolution.h"
#include "CombineSetting1Flags.h"
#include "CombineSetting_1_Control.h"
#include "CombineSetting_2_Control.h"
#include "EBrannochId.h"
#include "ELcdMode.h"
#include "GCSerialize_Base.h"
#include "GC_Helper.h"
#include "Info_CombineSetting_1.h"
#include "LocalStringEarlierMap.h"
#include "LumbrelTestSupport.h"
#include "SettingsCheckBoxClick.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace
{
// Every settings file with its name, so that any write shows.
std::string CombineSettingsTest_AllFiles()
{
    std::string text;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(settingstest::SettingsFolder()))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
        text += file.string() + "\n" + settingstest::File_Read(file);
    return text;
}

Info_CombineSetting_1::SCommonData CombineSettingsTest_Stored1()
{
    UiTestKit::UiMachine::reloadSettings();
    Info_CombineSetting_1::SCommonData data;
    EXPECT_TRUE(Info_CombineSetting_1::CommonData_get(data));
    return data;
}

Info_CombineSetting_2::SCommonData CombineSettingsTest_Stored2()
{
    UiTestKit::UiMachine::reloadSettings();
    Info_CombineSetting_2::SCommonData data;
    EXPECT_TRUE(Info_CombineSetting_2::CommonData_get(data));
    return data;
}

// The words of the cell's check boxes in the order of its grid.
std::vector<std::wstring> CombineSettingsTest_BoxWords(QWidget* page)
{
    std::vector<std::wstring> words;
    auto* group = page->findChild<QGroupBox*>();
    if (!group || !group->layout())
        return words;
    for (int item = 0; item < group->layout()->count(); ++item)
        if (auto* box = qobject_cast<QCheckBox*>(group->layout()->itemAt(item)->widget()))
            words.push_back(box->text().toStdWString());
    return words;
}

// The one check box of the cell that shows these words; null when none or more than one do.
QCheckBox* CombineSettingsTest_Box(QWidget* page, const std::wstring& words)
{
    QCheckBox* found = nullptr;
    for (QCheckBox* box : page->findChildren<QCheckBox*>())
        if (box->text().toStdWString() == words)
        {
            if (found)
                return nullptr;
            found = box;
        }
    return found;
}

class CombineSettings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GC_Helper::Is_Emulate_Debug_Set(false);
        // Loaded before any snapshot of the files, so that a first load cannot pass for a store.
        (void)GC_Helper::LCDConfig();
        (void)GC_Helper::Resolution();
        // Two programmes of the clean type the programme choices offer.
        CPWCConfigCleanData data;
        data.m_cleanType = EPwcCleanType(3);
        for (const wchar_t* name : {L"Soft", L"Strong"})
        {
            CPWCConfigCleanData_Sub programme;
            programme.m_name = name;
            data.m_programmes.push_back(programme);
        }
        ASSERT_TRUE(GC_Helper::PWCConfigTool().CleanData_list_Set({data}, true));
    }
    void TearDown() override
    {
        m_page.reset();
        wendlecot_test::Serialize_Refuse(L"");
        wendlecot_test::RecordSet_Refuse("");
        GC_Helper::Is_Emulate_Debug_Set(false);
    }
    // Every flag on and a head-protection value the first cell does not show.
    static void seed1()
    {
        Info_CombineSetting_1::SCommonData data;
        ASSERT_TRUE(Info_CombineSetting_1::CommonData_get(data));
        data.inkTrayType = 1;
        data.stepJobLastWhite = data.autoOfferInk = data.dpFlagA = data.isEmergencyTriggered = data.dpFlagB = true;
        ASSERT_TRUE(Info_CombineSetting_1::CommonData_set(data));
    }
    static void stepMode(int mode, int stayOffset)
    {
        SStepModeParam step = GC_Helper::DPConfig().StepModeParam();
        step.StepMode = mode;
        step.StayOffset_pixel = stayOffset;
        ASSERT_TRUE(GC_Helper::DPConfig().StepModeParam_Set(step, true));
    }
    template <class TPage> TPage* open()
    {
        auto page = std::make_unique<TPage>();
        TPage* raw = page.get();
        m_page = std::move(page);
        m_page->show();
        return raw;
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    std::unique_ptr<QWidget> m_page;
};
} // namespace

TEST_F(CombineSettings, FirstCellOutsideDebugShowsFourBoxesStoresFalseForTheThirdAndKeepsTheHiddenValue)
{
    seed1();
    const CCombineSetting1IdWords ids;
    const std::string before = CombineSettingsTest_AllFiles();
    auto* page = open<CombineSetting_1_Control>();
    EXPECT_EQ(CombineSettingsTest_AllFiles(), before) << "loading stores nothing";
    EXPECT_EQ(page->flag_CheckBox(2), nullptr);
    std::vector<std::wstring> expected;
    for (const SCombineSetting1Flag& entry : g_combineSetting1Flags)
        if (!entry.emulateDebugOnly)
            expected.push_back(entry.idWords);
    EXPECT_EQ(CombineSettingsTest_BoxWords(page), expected) << "four boxes, none for the first data-processing switch";
    for (int index : {0, 1, 3, 4})
    {
        ASSERT_NE(page->flag_CheckBox(index), nullptr) << index;
        EXPECT_TRUE(page->flag_CheckBox(index)->isChecked()) << index;
    }
    SettingsCheckBoxClick(page->flag_CheckBox(0));
    const Info_CombineSetting_1::SCommonData stored = CombineSettingsTest_Stored1();
    EXPECT_FALSE(stored.stepJobLastWhite);
    EXPECT_FALSE(stored.dpFlagA) << "no third box: false";
    EXPECT_TRUE(stored.autoOfferInk && stored.isEmergencyTriggered && stored.dpFlagB);
    EXPECT_EQ(stored.inkTrayType, 1) << "the value not shown keeps its stored value";
}

// The same table runs on the main program's page, whose words must be these.
TEST_F(CombineSettings, FirstCellInDebugPutsEachBoxUnderItsFlagsLabelAndTickingItChangesThatFlagAlone)
{
    GC_Helper::Is_Emulate_Debug_Set(true);
    const CCombineSetting1IdWords ids;
    Info_CombineSetting_1::SDisplayData display;
    ASSERT_TRUE(Info_CombineSetting_1::DisplayData_get(display));
    Info_CombineSetting_1::SCommonData seed;
    seed.inkTrayType = 2;
    ASSERT_TRUE(Info_CombineSetting_1::CommonData_set(seed));
    auto* page = open<CombineSetting_1_Control>();
    std::vector<std::wstring> expected;
    for (const SCombineSetting1Flag& entry : g_combineSetting1Flags)
        expected.push_back(entry.idWords);
    EXPECT_EQ(CombineSettingsTest_BoxWords(page), expected) << "the five boxes in record order, each once";

    std::vector<bool> flags = CombineSetting1_Flags(CombineSettingsTest_Stored1());
    for (int index = 0; index < static_cast<int>(std::size(g_combineSetting1Flags)); ++index)
    {
        const SCombineSetting1Flag& entry = g_combineSetting1Flags[index];
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(display.*entry.label, entry.idWords);
        QCheckBox* box = CombineSettingsTest_Box(page, entry.idWords);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box, page->flag_CheckBox(index));
        EXPECT_FALSE(box->isChecked());
        SettingsCheckBoxClick(box);
        EXPECT_TRUE(box->isChecked());
        const Info_CombineSetting_1::SCommonData stored = CombineSettingsTest_Stored1();
        flags[index] = true;
        EXPECT_EQ(CombineSetting1_Flags(stored), flags) << "that flag alone";
        EXPECT_EQ(stored.inkTrayType, 2);
    }
}

TEST_F(CombineSettings, ARefusedStoreIsLoggedAndTheBoxKeepsTheOperatorsChoice)
{
    auto* page = open<CombineSetting_1_Control>();
    const bool wanted = !page->flag_CheckBox(0)->isChecked();
    wendlecot_test::Serialize_Refuse(L"DPConfig.xml");
    const settingstest::CErrorLogMark errors;
    SettingsCheckBoxClick(page->flag_CheckBox(0));
    EXPECT_TRUE(errors.Has("failure"));
    EXPECT_EQ(page->flag_CheckBox(0)->isChecked(), wanted);
}

TEST_F(CombineSettings, SecondCellShowsTheStoredValuesAndStoresEachChangeAtOnce)
{
    stepMode(2, 7);
    SDuplicateParam duplicate = GC_Helper::DPConfig().DuplicateParam_Store();
    duplicate.Exist = false;
    duplicate.Nozzle = 12;
    ASSERT_TRUE(GC_Helper::DPConfig().DuplicateParam_Store(duplicate, true));
    SBasicCommonParam common = GC_Helper::BasicConfig().BasicCommonParam();
    common.FirstReady_ActionIndex = 1;
    common.AfterPrint_CleanIndex = -1;
    ASSERT_TRUE(GC_Helper::BasicConfig().BasicCommonParam_Set(common, true));
    const std::string before = CombineSettingsTest_AllFiles();
    auto* page = open<CombineSetting_2_Control>();
    EXPECT_EQ(CombineSettingsTest_AllFiles(), before) << "loading stores nothing";
    EXPECT_FALSE(page->option_CheckBox()->isChecked());
    EXPECT_EQ(page->option_SpinBox()->value(), 12);
    EXPECT_EQ(page->choice_ComboBox(0)->currentText(), QStringLiteral("Strong"));
    EXPECT_EQ(page->choice_ComboBox(1)->currentIndex(), 0) << "-1: the none entry";
    ASSERT_NE(page->stepValue_SpinBox(), nullptr);
    EXPECT_EQ(page->stepValue_SpinBox()->value(), 7);

    SettingsCheckBoxClick(page->option_CheckBox());
    EXPECT_TRUE(CombineSettingsTest_Stored2().optionFlag);
    QTest::keyClick(page->choice_ComboBox(0), Qt::Key_Up);
    EXPECT_EQ(CombineSettingsTest_Stored2().choiceA, 0);
    QTest::keyClick(page->choice_ComboBox(1), Qt::Key_Down);
    EXPECT_EQ(CombineSettingsTest_Stored2().choiceB, 0);
    page->stepValue_SpinBox()->setFocus();
    page->stepValue_SpinBox()->selectAll();
    QTest::keyClicks(page->stepValue_SpinBox(), QStringLiteral("45"));
    EXPECT_EQ(CombineSettingsTest_Stored2().stepValue, 45);
    page->option_SpinBox()->setFocus();
    page->option_SpinBox()->selectAll();
    QTest::keyClicks(page->option_SpinBox(), QStringLiteral("3"));
    const Info_CombineSetting_2::SCommonData stored = CombineSettingsTest_Stored2();
    EXPECT_EQ(stored.optionNumber, 3);
    EXPECT_EQ(stored.choiceA, 0);
    EXPECT_EQ(stored.stepValue, 45);
}

TEST_F(CombineSettings, SecondCellShowsTheStayOffsetOnlyInStepModeTwoAndElseKeepsIt)
{
    stepMode(1, 9);
    auto* page = open<CombineSetting_2_Control>();
    EXPECT_EQ(page->stepValue_SpinBox(), nullptr);
    SettingsCheckBoxClick(page->option_CheckBox());
    const Info_CombineSetting_2::SCommonData stored = CombineSettingsTest_Stored2();
    EXPECT_EQ(stored.optionFlag, page->option_CheckBox()->isChecked());
    EXPECT_EQ(stored.stepValue, 9) << "a change elsewhere on the cell keeps the hidden offset";
}

TEST_F(CombineSettings, ANewPanelModeIsStoredThenAsksForARestartAndTheMainWindowToClose)
{
    ASSERT_TRUE(GC_Helper::LCDConfig().current_lcd_mode(ELcdMode::None, true));
    auto* page = open<CombineSetting_2_Control>();
    const UiTestKit::BusRecorder bus;
    ELcdMode storedAtTheBox = ELcdMode::None;
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, [&](UiTestKit::ModalContext& modal) {
        storedAtTheBox = GC_Helper::LCDConfig().current_lcd_mode();
        EXPECT_EQ(modal.record().text, LocalStringEarlierMap::StringConnect({315, 359, 19})) << "the restart box";
        EXPECT_EQ(bus.count(EBrannochId::MainWindow_Close), 0u) << "the close request follows the box";
        modal.close(IDOK);
    });
    QTest::keyClick(page->lcdRowMode_Control(), Qt::Key_Down);
    EXPECT_EQ(storedAtTheBox, ELcdMode::Panel_1);
    EXPECT_EQ(bus.count(EBrannochId::MainWindow_Close), 1u);
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::LCDConfig().current_lcd_mode(), ELcdMode::Panel_1);
}

TEST_F(CombineSettings, APanelModeTheStoreRefusedShowsTheFailureAndAsksForNoRestart)
{
    ASSERT_TRUE(GC_Helper::LCDConfig().current_lcd_mode(ELcdMode::None, true));
    auto* page = open<CombineSetting_2_Control>();
    wendlecot_test::RecordSet_Refuse("ELcdMode");
    const UiTestKit::BusRecorder bus;
    const settingstest::CErrorLogMark errors;
    const size_t seen = UiTestKit::modalsSeen().size();
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    QTest::keyClick(page->lcdRowMode_Control(), Qt::Key_Down);
    ASSERT_EQ(UiTestKit::modalsSeen().size(), seen + 1) << "one box only";
    EXPECT_EQ(UiTestKit::modalsSeen().back().text, LocalStringEarlierMap::StringResource(148)) << "the failure box";
    EXPECT_TRUE(errors.Has("failure: the LCD row mode was not stored")) << errors.Text();
    EXPECT_EQ(bus.count(EBrannochId::MainWindow_Close), 0u) << "the old mode stays: nothing to restart for";
    wendlecot_test::RecordSet_Refuse("");
    EXPECT_EQ(GC_Helper::LCDConfig().current_lcd_mode(), ELcdMode::None);
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::LCDConfig().current_lcd_mode(), ELcdMode::None);
}

TEST_F(CombineSettings, Shot)
{
    GC_Helper::Is_Emulate_Debug_Set(true);
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_CombineSetting_1_Control_emulate_debug", [&] { return open<CombineSetting_1_Control>(); });
    LumbrelTest::Shot(open<CombineSetting_1_Control>(), "CombineSetting_1_Control", "emulate_debug");
    stepMode(2, 7);
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_CombineSetting_2_Control_step_mode_2", [&] { return open<CombineSetting_2_Control>(); });
    LumbrelTest::Shot(open<CombineSetting_2_Control>(), "CombineSetting_2_Control", "step_mode_2");
}
