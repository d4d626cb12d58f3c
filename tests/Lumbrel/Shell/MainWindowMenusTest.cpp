// The main windows' menus and tool bar: the menu bar and each menu in order, the entries made only
// under their settings, the enabling by status and by the menus' refresh, and the pages the entries
// open as tool windows centred on the window. Captions in the id-text mode (later ids).
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <boost/filesystem/operations.hpp>

#include <fstream>
#include <functional>

#include "CM_Helper.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_GeneralConfig.h"
#include "CSerialize_PWCConfigTool.h"
#include "CSerialize_SensorConfig.h"
#include "EBrannochId.h"
#include "EFallowmere.h"
#include "ESensorTriggerType.h"
#include "GC_Helper.h"
#include "LumbrelTestSupport.h"
#include "MainWindowCommandsTest.h"
#include "MeasureHeightControl.h"
#include "NavigationButtonControl.h"
#include "QToolBar_Custom.h"
#include "TolvUIHelper.h"

namespace
{
using mainwindowcommands::CCommandsTest;
class MainWindowMenuEntries : public CCommandsTest
{
};
using mainwindowcommands::Menu_Entries;
using Entries = std::vector<std::string>;

class MainWindowMenus : public CCommandsTest
{
protected:
    // Every entry that depends on the settings made: manual cleaning, one custom function, automatic
    // media positioning, the measure-height file and the Z axis.
    void All_Entries_Set()
    {
        SPwcConfigToolCommon common = GC_Helper::PWCConfigTool().PwcConfigToolCommon_Get();
        common.flag = true;
        ASSERT_TRUE(GC_Helper::PWCConfigTool().PwcConfigToolCommon_Set(common));
        SCustomFunctionInfo function;
        function.kind = 1;
        ASSERT_TRUE(GC_Helper::DPOption().CustomFunctionInfo_list_Set({function}, true));
        SAutoMediaPositionParam media = GC_Helper::SensorConfig().AutoMediaPositionParam_Get();
        media.sensorType = ESensorTriggerType(1);
        ASSERT_TRUE(GC_Helper::SensorConfig().AutoMediaPositionParam_Set(media));
        MeasureHeight_Set(true, true);
    }
    static void MeasureHeight_Set(bool file, bool zAxis)
    {
        std::wstring path;
        ASSERT_TRUE(TolvUIHelper::FileFullPath_MeasureHeight_Style_1_Get(path));
        boost::system::error_code ignored;
        if (file)
            std::ofstream(boost::filesystem::path(path).string()) << "<MeasureHeight/>";
        else
            boost::filesystem::remove(boost::filesystem::path(path), ignored);
        SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
        z.zEnable = zAxis;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, true));
    }
    // Opens the menu as the operator does; whileOpen runs while it is open, then it is closed.
    void open(const char* name, const std::function<void()>& whileOpen = {})
    {
        QMenu* m = menu(name);
        ASSERT_NE(m, nullptr) << name;
        UiTestKit::expectModal(UiTestKit::EModalKind::Menu, [whileOpen](UiTestKit::ModalContext& modal) {
            if (whileOpen)
                whileOpen();
            modal.close(0);
        });
        m->popup(QPoint(0, 0));
        ASSERT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; })) << name;
    }
};

// The menu bar holds File, Tool, Option, Help, Debug and (with debug emulation) Test, each in its
// order with its separators; the Tool menu's "FAQ" sub-menu holds the three maintenance pages, the
// Debug menu the map-id editor last.
TEST_F(MainWindowMenus, TheMenuBarAndItsMenusStandInOrder)
{
    GC_Helper::Is_Emulate_Debug_Set(true);
    All_Entries_Set();
    Tolvar_MainApp* window = makeApp();
    GC_Helper::Is_Emulate_Debug_Set(false);
    std::vector<QString> titles;
    for (QAction* a : window->menuBar()->actions())
        titles.push_back(a->text());
    EXPECT_EQ(titles, (std::vector<QString>{"S160", "S425", "S291", "S190", "S96", "Test"}));

    // The job actions are the window's own; they carry no object name, so they are named here.
    window->Action_AddJob()->setObjectName("action_AddJob");
    window->Action_RemoveCurrentJob()->setObjectName("action_RemoveCurrentJob");
    window->Action_Add_JobQueue()->setObjectName("m_action_Add_JobQueue");
    window->Action_PrintJob()->setObjectName("action_PrintJob");
    window->Action_Cancel()->setObjectName("action_Cancel");
    window->Action_Pause()->setObjectName("action_Pause");
    window->Action_Resume()->setObjectName("action_Resume");
    EXPECT_EQ(Menu_Entries(menu("m_menu_file")),
              (Entries{"action_AddJob", "action_RemoveCurrentJob", "m_action_Add_JobQueue", "-",
                       "action_CalculateInkQuantity", "m_action_mergeRipFile", "-", "action_PrintJob", "action_Cancel",
                       "-", "action_Exit"}));
    EXPECT_EQ(Menu_Entries(menu("m_menu_tools")),
              (Entries{"action_MotionTest", "action_PeripheralTest", "m_action_AdjustCaliInfo_WhenPrint", "-",
                       "action_Cadwallow", "action_MeasureHeight_Style_1", "-", "m_menu_faq"}));
    EXPECT_EQ(Menu_Entries(menu("m_menu_faq")),
              (Entries{"action_InkTray_Position", "m_action_SpitStaus", "action_HeadProtectSetting"}));
    EXPECT_EQ(menu("m_menu_faq")->title(), QStringLiteral("FAQ"));
    EXPECT_EQ(
        Menu_Entries(menu("m_menu_option")),
        (Entries{"m_action_Setting_File_2_Current", "m_action_Setting_Current_2_File", "-", "action_Preference"}));
    EXPECT_EQ(Menu_Entries(menu("m_menu_help")),
              (Entries{"action_About", "m_action_PrintAreaStatisic", "m_action_PrintHistory"}));
    EXPECT_EQ(Menu_Entries(menu("m_menu_Debug")),
              (Entries{"m_action_ConfigTool", "m_action_Register", "m_action_Debug_Test_1", "m_action_MapId"}));
    EXPECT_UI_QT_MENU_GOLDEN("Lumbrel_Tolvar_MainApp_menu_tools", menu("m_menu_tools"));
    EXPECT_UI_QT_MENU_GOLDEN("Lumbrel_Tolvar_MainApp_menu_Debug", menu("m_menu_Debug"));
    EXPECT_EQ(Menu_Entries(menu("m_menu_Test")),
              (Entries{"m_action_Test_1", "m_action_Test_2", "action_Marrowby_TestFunc", "-", "m_action_ConfigTool",
                       "m_action_FWFileConvert", "m_action_Waveform2Mif_Epson", "m_action_EEpromTool",
                       "m_action_CopyConfigFile", "m_action_DeleteUTF8Flag", "m_action_Verify_KeyBoard",
                       "m_action_Verify_MotionBoard", "m_action_ConfigFileVersion", "m_action_Register",
                       "m_action_Debug_Test_1", "m_action_generateRipFile", "m_action_MaskData_Clear"}));

    // Captions, icons and the one checkable entry.
    EXPECT_EQ(action("action_CalculateInkQuantity")->text(), QStringLiteral("S48 S214"));
    EXPECT_EQ(action("m_action_mergeRipFile")->text(), QStringLiteral("S160 S1850"));
    EXPECT_EQ(action("action_Exit")->text(), QStringLiteral("S142"));
    EXPECT_EQ(action("action_Cadwallow")->text(), QStringLiteral("S460 S42"));
    EXPECT_EQ(action("m_action_AdjustCaliInfo_WhenPrint")->text(), QStringLiteral("S12 S51 S206(S340)"));
    EXPECT_EQ(action("action_Preference")->text(), QStringLiteral("S334"));
    EXPECT_EQ(action("m_action_ConfigTool")->text(), QStringLiteral("S71 S425"));
    EXPECT_EQ(action("action_CheckNozzle")->text(), QStringLiteral("S57 S293"));
    EXPECT_TRUE(action("m_action_AdjustCaliInfo_WhenPrint")->isCheckable());
    EXPECT_FALSE(action("action_MotionTest")->isCheckable());
    EXPECT_TRUE(action("m_action_ConfigTool")->shortcut().isEmpty());
}

// The tool bar: the job commands, the origin and jog places, then the entries the settings allow,
// each missing when its setting is off; the icons take the configured size.
TEST_F(MainWindowMenus, TheToolBarLacksWhatTheSettingsDoNotOffer)
{
    SUIToolBar bar = GC_Helper::GeneralConfig().uiToolBar();
    bar.iconSize = 40;
    ASSERT_TRUE(GC_Helper::GeneralConfig().uiToolBar_Set(bar, true));
    Tolvar_MainApp* window = makeApp();
    ASSERT_NE(window->ToolBar_Get(), nullptr);
    EXPECT_EQ(window->ToolBar_Get()->iconSize(), QSize(40, 40));
    const auto tail = [&window] {
        std::vector<QAction*> items;
        for (QAction* a : window->ToolBar_Get()->actions())
            items.push_back(a);
        return items;
    };
    const std::vector<QAction*> plain = tail();
    ASSERT_GE(plain.size(), 7u);
    EXPECT_EQ(plain[0], window->Action_AddJob());
    EXPECT_EQ(plain[1], window->Action_RemoveCurrentJob());
    EXPECT_EQ(plain[2], action("action_CheckNozzle"));
    EXPECT_EQ(plain[3], window->Action_Cancel());
    EXPECT_EQ(plain[4], window->Action_PrintJob());
    EXPECT_EQ(plain[5], window->Action_Pause());
    EXPECT_EQ(plain[6], window->Action_Resume());
    EXPECT_EQ(action("action_Clean"), nullptr);
    EXPECT_EQ(action("m_action_CustomFunction"), nullptr);
    EXPECT_EQ(action("action_AutoMediaPosition"), nullptr);
    EXPECT_EQ(action("action_MeasureHeight_Style_1"), nullptr);

    All_Entries_Set();
    window = makeApp();
    const std::vector<QAction*> full = tail();
    // The Z axis also brings its jog buttons and origin entry in their places before these.
    ASSERT_GE(full.size(), plain.size() + 3);
    EXPECT_EQ(full[full.size() - 3], action("action_AutoMediaPosition"));
    EXPECT_EQ(full[full.size() - 2], action("action_Clean"));
    EXPECT_EQ(full[full.size() - 1], action("m_action_CustomFunction"));
    EXPECT_EQ(action("m_action_CustomFunction")->text(), QStringLiteral("S90"));
}

// The measure-height entry needs both its settings file and the Z axis; without either the Tool menu
// lacks it and keeps the separator before "FAQ".
TEST_F(MainWindowMenus, TheMeasureHeightEntryNeedsItsFileAndTheZAxis)
{
    struct SCase
    {
        bool file, zAxis, entry;
    };
    for (const SCase c : {SCase{true, true, true}, SCase{false, true, false}, SCase{true, false, false}})
    {
        MeasureHeight_Set(c.file, c.zAxis);
        makeApp();
        EXPECT_EQ(action("action_MeasureHeight_Style_1") != nullptr, c.entry) << c.file << c.zAxis;
        const Entries entries = Menu_Entries(menu("m_menu_tools"));
        ASSERT_GE(entries.size(), 2u);
        EXPECT_EQ(entries[entries.size() - 2], "-");
        EXPECT_EQ(entries.back(), "m_menu_faq");
    }
    // The second window never makes it.
    MeasureHeight_Set(true, true);
    make(mainwindowcommands::EVariant::Window);
    EXPECT_EQ(action("action_MeasureHeight_Style_1"), nullptr);
}

// The side panel's height-measuring button, there only with the measuring file and a Z axis, opens
// the measure-height dialog as the Tool menu's entry does (without its accept button).
TEST_F(MainWindowMenus, TheSidePanelsHeightButtonOpensTheMeasureHeightDialog)
{
    struct SCase
    {
        bool file, zAxis, button;
    };
    for (const SCase c : {SCase{false, true, false}, SCase{true, false, false}, SCase{true, true, true}})
    {
        SCOPED_TRACE(testing::Message() << "file " << c.file << ", Z axis " << c.zAxis);
        MeasureHeight_Set(c.file, c.zAxis);
        Tolvar_MainApp* window = makeApp();
        window->show();
        auto* buttons = qobject_cast<NavigationButtonControl*>(window->NavigateButtons_Get());
        ASSERT_NE(buttons, nullptr);
        QPushButton* measure = buttons->MeasureHeight_Button();
        EXPECT_EQ(measure != nullptr, c.button);
        if (measure == nullptr)
            continue;
        bool answered = false;
        bool dialogSeen = false;
        QTimer::singleShot(0, window, [&] {
            if (auto* dialog = qobject_cast<MeasureHeightControl*>(QApplication::activeModalWidget()))
            {
                dialogSeen = dialog->parentWidget() == window && !dialog->AcceptButton()->isVisible();
                dialog->close();
            }
            answered = true;
        });
        QTest::mouseClick(measure, Qt::LeftButton);
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return answered; }));
        EXPECT_TRUE(dialogSeen);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// The File menu's refresh: an empty job list disables queueing and the ink estimate.
TEST_F(MainWindowMenus, AnEmptyJobListDisablesQueueingAndTheInkEstimate)
{
    Tolvar_MainApp* window = makeApp();
    window->show();
    open("m_menu_file");
    EXPECT_FALSE(window->Action_Add_JobQueue()->isEnabled());
    EXPECT_FALSE(action("action_CalculateInkQuantity")->isEnabled());
    EXPECT_TRUE(action("m_action_mergeRipFile")->isEnabled());
}

// The Tool and Help refresh while Offline: the board tools and About are disabled, the calibration
// switch stays enabled with its stored check; a status change while open changes nothing.
TEST_F(MainWindowMenus, OfflineDisablesTheBoardToolsWhenTheMenuOpens)
{
    SBasicCommonParam common = GC_Helper::BasicConfig().BasicCommonParam();
    common.CorrectionControls_Show = true;
    ASSERT_TRUE(GC_Helper::BasicConfig().BasicCommonParam_Set(common, true));
    Tolvar_MainApp* window = makeApp();
    window->show();
    m_machine.status(EFallowmere::Offline);
    open("m_menu_tools", [this] {
        for (const char* name : {"action_MotionTest", "action_PeripheralTest", "action_Cadwallow"})
            EXPECT_FALSE(action(name)->isEnabled()) << name;
        EXPECT_TRUE(action("m_action_AdjustCaliInfo_WhenPrint")->isEnabled());
        EXPECT_TRUE(action("m_action_AdjustCaliInfo_WhenPrint")->isChecked());
        m_machine.status(EFallowmere::Ready);
        EXPECT_FALSE(action("action_MotionTest")->isEnabled());
    });
    open("m_menu_help");
    EXPECT_TRUE(action("action_About")->isEnabled());
    m_machine.status(EFallowmere::Offline);
    // A window of its own, so that the menu opens afresh.
    makeApp()->show();
    open("m_menu_help");
    EXPECT_FALSE(action("action_About")->isEnabled());
    EXPECT_TRUE(action("m_action_PrintHistory")->isEnabled());
}

// The tool-bar entries follow the printer status.
TEST_P(MainWindowMenuEntries, TheToolBarEntriesFollowThePrinterStatus)
{
    SPwcConfigToolCommon common = GC_Helper::PWCConfigTool().PwcConfigToolCommon_Get();
    common.flag = true;
    ASSERT_TRUE(GC_Helper::PWCConfigTool().PwcConfigToolCommon_Set(common));
    SCustomFunctionInfo function;
    function.kind = 1;
    ASSERT_TRUE(GC_Helper::DPOption().CustomFunctionInfo_list_Set({function}, true));
    make();
    struct SCase
    {
        EFallowmere status;
        bool nozzle, clean, custom;
    };
    for (const SCase c :
         {SCase{EFallowmere::Ready, true, true, true}, SCase{EFallowmere::Printing_Pause, false, true, false},
          SCase{EFallowmere::Printing, false, false, false}, SCase{EFallowmere::Offline, false, false, false}})
    {
        m_machine.status(c.status);
        const int32_t raw = static_cast<int32_t>(c.status);
        CM_Helper::post_message(EBrannochId::Fallowmere_Changed, &raw, sizeof(raw));
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return action("action_CheckNozzle")->isEnabled() == c.nozzle; }));
        EXPECT_EQ(action("action_Clean")->isEnabled(), c.clean) << static_cast<int>(c.status);
        EXPECT_EQ(action("m_action_CustomFunction")->isEnabled(), c.custom) << static_cast<int>(c.status);
    }
}

// Every page entry opens its page as a tool window centred on the window: application-modal but for
// the configuration tool, deleted when closed; the register and panel-key pages at 800 x 600.
TEST_P(MainWindowMenuEntries, EachPageEntryOpensItsPageCentredOnTheWindow)
{
    GC_Helper::Is_Emulate_Debug_Set(true);
    MainWnd_Base* window = make();
    GC_Helper::Is_Emulate_Debug_Set(false);
    window->show();
    struct SCase
    {
        const char* action;
        const char* page;
        bool modal;
        QSize size;
    };
    const SCase cases[] = {
        {"action_MotionTest", "MotorVerify_Control", true, {}},
        {"action_PeripheralTest", "PeripheralVerify_Control", true, {}},
        {"action_Cadwallow", "FWUpdate_Control", true, {}},
        {"action_InkTray_Position", "InkTrayPositionControl", true, {}},
        {"m_action_SpitStaus", "SpitStatusControl", true, {}},
        {"action_HeadProtectSetting", "HeadProtectConfigControl", true, {}},
        {"action_About", "About_Control", true, {}},
        {"m_action_PrintAreaStatisic", "PrintAreaStatisticsControl", true, {}},
        {"m_action_PrintHistory", "PrintJobHistory_Control", true, {}},
        {"m_action_ConfigTool", "Tolvar_ConfigTool", false, {}},
        {"m_action_Register", "RegisterMonitor_Control", true, {800, 600}},
        {"m_action_FWFileConvert", "Tolvar_FWFileConvert", true, {}},
        {"m_action_Waveform2Mif_Epson", "Waveform2Mif_Epson", true, {}},
        {"m_action_EEpromTool", "Tolvar_EEprom", true, {}},
        {"m_action_Verify_KeyBoard", "KeyBoardTestControl", true, {800, 600}},
        {"m_action_Debug_Test_1", "Debug_Test_1_Control", true, {800, 600}},
        {"m_action_MapId", "MapId_Control", true, {}},
        {"m_action_ConfigFileVersion", "FileVersionControl", true, {}},
        {"m_action_mergeRipFile", "Tolvar_RipFileMerge_Control", false, {}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.action);
        QAction* entry = action(c.action);
        ASSERT_NE(entry, nullptr);
        const mainwindowcommands::CWindowsMark mark(window);
        entry->trigger();
        const std::vector<QWidget*> opened = mark.Opened();
        ASSERT_EQ(opened.size(), 1u);
        QWidget* page = opened[0];
        EXPECT_STREQ(page->metaObject()->className(), c.page);
        EXPECT_TRUE(page->windowFlags().testFlag(Qt::Dialog));
        EXPECT_EQ(page->windowModality(), c.modal ? Qt::ApplicationModal : Qt::NonModal);
        EXPECT_TRUE(page->testAttribute(Qt::WA_DeleteOnClose));
        if (c.size.isValid())
        {
            EXPECT_EQ(page->size(), c.size);
        }
        EXPECT_EQ(page->pos(), mainwindowcommands::Centred_Pos(window, page->size()));
        EXPECT_TRUE(mainwindowcommands::Close_AndWaitGone(page));
    }
}

// A page larger than the window is centred with negative offsets.
TEST_P(MainWindowMenuEntries, APageLargerThanTheWindowIsCentredWithNegativeOffsets)
{
    MainWnd_Base* window = make();
    window->setGeometry(10, 10, 300, 200);
    window->show();
    const mainwindowcommands::CWindowsMark mark(window);
    action("m_action_Register")->trigger();
    const std::vector<QWidget*> opened = mark.Opened();
    ASSERT_EQ(opened.size(), 1u);
    ASSERT_EQ(opened[0]->size(), QSize(800, 600));
    // The window keeps at least its own minimum size; the page is larger still.
    EXPECT_EQ(opened[0]->pos(), mainwindowcommands::Centred_Pos(window, opened[0]->size()));
    const QRect frame = window->geometry();
    ASSERT_TRUE(frame.width() < 800 || frame.height() < 600) << "the window's panels keep it larger than the page";
    if (frame.width() < 800)
    {
        EXPECT_LT(opened[0]->x(), frame.x());
    }
    if (frame.height() < 600)
    {
        EXPECT_LT(opened[0]->y(), frame.y());
    }
    EXPECT_TRUE(mainwindowcommands::Close_AndWaitGone(opened[0]));
}

// Closing the preference page tells the operator once to restart, also when nothing changed; a
// window closing with the page open shows nothing.
TEST_P(MainWindowMenuEntries, ClosingThePreferencePageAsksForARestartOnce)
{
    MainWnd_Base* window = make();
    window->show();
    const mainwindowcommands::CWindowsMark mark(window);
    action("action_Preference")->trigger();
    std::vector<QWidget*> opened = mark.Opened();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(QString::fromLatin1(opened[0]->metaObject()->className()), QStringLiteral("Preference_Control"));
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    EXPECT_TRUE(mainwindowcommands::Close_AndWaitGone(opened[0]));
    EXPECT_EQ(UiTestKit::modalsPending(), 0u);
    EXPECT_EQ(UiTestKit::modalsSeen().size(), 1u);

    action("action_Preference")->trigger();
    m_window.reset();
    EXPECT_EQ(UiTestKit::modalsSeen().size(), 1u);
}

// A page closed by the window's accepted end shows no box (it would hold that end); a refused close
// changes nothing, and the page closed afterwards still shows it.
TEST_P(MainWindowMenuEntries, ThePreferencePageGoingWithTheWindowsEndAsksNothing)
{
    MainWnd_Base* window = make();
    window->show();
    const mainwindowcommands::CWindowsMark mark(window);
    m_machine.status(EFallowmere::Printing);
    action("action_Preference")->trigger();
    std::vector<QWidget*> opened = mark.Opened();
    ASSERT_EQ(opened.size(), 1u);
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::clickButtonAnswer(L"&No"));
    EXPECT_FALSE(window->close());
    ASSERT_TRUE(opened[0]->isVisible());
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    EXPECT_TRUE(mainwindowcommands::Close_AndWaitGone(opened[0]));
    EXPECT_EQ(UiTestKit::modalsSeen().size(), 2u);

    m_machine.status(EFallowmere::Ready);
    action("action_Preference")->trigger();
    opened = mark.Opened();
    ASSERT_EQ(opened.size(), 1u);
    const QPointer<QWidget> page(opened[0]);
    EXPECT_TRUE(window->close());
    // The page goes as the window's end lets it (with the window at the latest).
    if (page)
        page->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(page.isNull());
    m_window.reset();
    EXPECT_EQ(UiTestKit::modalsSeen().size(), 2u);
}

// The second window makes the same actions and shows none of them: no menu bar entries, no tool bar.
TEST_F(MainWindowMenus, TheSecondWindowShowsNoMenuAndNoToolBar)
{
    MainWnd_Base* window = make(mainwindowcommands::EVariant::Window);
    window->show();
    EXPECT_TRUE(window->menuBar()->actions().isEmpty());
    EXPECT_TRUE(window->findChildren<QToolBar*>().isEmpty());
    for (const char* name : {"action_MotionTest", "action_About", "action_Preference", "m_action_ConfigTool",
                             "action_Exit", "action_HeadProtectSetting", "m_action_MapId"})
    {
        ASSERT_NE(action(name), nullptr) << name;
        EXPECT_TRUE(action(name)->associatedWidgets().isEmpty()) << name;
    }
}

// Exit closes the window through its close handling.
TEST_P(MainWindowMenuEntries, ExitClosesTheWindow)
{
    MainWnd_Base* window = make();
    window->show();
    action("action_Exit")->trigger();
    EXPECT_FALSE(window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Variants, MainWindowMenuEntries,
                         ::testing::Values(mainwindowcommands::EVariant::App, mainwindowcommands::EVariant::Window),
                         mainwindowcommands::Variant_Name);

// The full window as the operator sees it, every entry offered, with its File and Tool menus open.
TEST_F(MainWindowMenus, Shot)
{
    CSerialize_LocalString::IdText_Set(false);
    All_Entries_Set();
    Tolvar_MainApp* window = makeApp();
    window->resize(1280, 800);
    window->show();
    LumbrelTest::Shot(window, "MainApp_Menus", "Ready");
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_MainApp_Menus_Ready", [&] {
        m_window.reset();
        return makeApp();
    });
    window = static_cast<Tolvar_MainApp*>(m_window.get());
    window->resize(1280, 800);
    for (const char* name : {"m_menu_file", "m_menu_option", "m_menu_help"})
        EXPECT_UI_QT_MENU_GOLDEN(std::string("Lumbrel_MainApp_Menus_") + name, menu(name));
    // Each menu is shot while it is open, as the operator sees it.
    for (const char* name : {"m_menu_file", "m_menu_tools", "m_menu_option", "m_menu_help"})
    {
        open(name, [name] { LumbrelTest::Shot(QApplication::activePopupWidget(), "MainApp_Menus", name); });
    }
}
} // namespace
