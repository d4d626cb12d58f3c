// The jog buttons, origin entries, jog keys and operator-panel keys of the two Qt main windows over the
// settings tier and a holding queue (no board: what is checked is what the windows make, enable,
// refuse and queue). Captions are checked in the id-text mode (later ids).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QToolButton>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Belcaster.h"
#include "CC_LocalString.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_NoneImportProperty.h"
#include "EFallowmere.h"
#include "ELCDDataType.h"
#include "EPrintType.h"
#include "GC_Helper.h"
#include "Kelmarsh.h"
#include "LumbrelTestSupport.h"
#include "MainWindowTestQueue.h"
#include "MainWindowTestTier.h"
#include "Osmiral.h"
#include "PrintElement_Base.h"
#include "SToolbarButtonParam.h"
#include "SettingsTestSupport.h"
#include "Tolvar_MainApp.h"
#include "Tolvar_MainWindow.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace
{
class MainWindowJogTest : public mainwindowtest::CWindowTierTest<::testing::Test>
{
protected:
    template <typename T> T* open()
    {
        auto window = std::make_unique<T>();
        T* made = window.get();
        m_window = std::move(window);
        m_window->show();
        return made;
    }
    void status(EFallowmere value)
    {
        m_machine.status(value);
        m_window->On_Fallowmere_Changed();
    }
    static void axes(bool z, bool y2, bool yOrigin)
    {
        SAxisCommon_Z axisZ = GC_Helper::AxisParam().AxisCommon_z();
        axisZ.zEnable = z;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(axisZ, false));
        SAxisCommon_Y2 axisY2 = GC_Helper::AxisParam().AxisCommon_y2();
        axisY2.motor_exist = y2;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y2_Set(axisY2, false));
        SAxisCommon_Y axisY = GC_Helper::AxisParam().AxisCommon_y();
        axisY.originEditable = yOrigin;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(axisY, false));
    }
    // Edits the records of the tool bar: a button hidden, dropped or given its own text.
    static void records(const std::function<void(std::vector<SToolbarButtonParam>&)>& edit)
    {
        std::vector<SToolbarButtonParam> list = GC_Helper::DPConfig().ToolbarButtonParam_list();
        edit(list);
        ASSERT_TRUE(GC_Helper::DPConfig().ToolbarButtonParam_list_Set(list, false));
    }
    static SToolbarButtonParam* record(std::vector<SToolbarButtonParam>& list, EToolbarButton button)
    {
        for (SToolbarButtonParam& one : list)
            if (one.button == button)
                return &one;
        return nullptr;
    }
    // The elements the panel's keys put into the window's queue, in order.
    std::vector<EPrintType> queued() const
    {
        std::vector<EPrintType> out;
        auto* holding = dynamic_cast<mainwindowtest::CCountingQueue*>(m_window->QueueManager_Get());
        if (holding == nullptr)
            return out;
        while (const std::shared_ptr<PrintElement_Base> next = holding->Next())
            out.push_back(next->PrintType_Get());
        return out;
    }
};
} // namespace

// The axis flags and the records decide which buttons exist; empty record texts give the fixed
// captions, a record's own text stands; the status enables X, Y, Z and Y2 apart.
TEST_F(MainWindowJogTest, JogButtonsFollowTheAxisFlagsAndRecords)
{
    axes(false, false, false);
    records([](std::vector<SToolbarButtonParam>& list) {
        record(list, EToolbarButton::Left)->visible = false;
        record(list, EToolbarButton::Right)
            ->label.String_Set(Kelmarsh::NoneImportProperty().LanguageType_Get(), L"Carriage on");
    });
    Tolvar_MainApp* app = open<Tolvar_MainApp>();
    EXPECT_EQ(app->Button_Move_X_Left(), nullptr);
    EXPECT_EQ(app->Button_Move_Z_Up(), nullptr);
    EXPECT_EQ(app->Button_Move_Z_Down(), nullptr);
    EXPECT_EQ(app->Button_Move_Y2_Up(), nullptr);
    EXPECT_EQ(app->Button_Move_Y2_Down(), nullptr);
    ASSERT_NE(app->Button_Move_X_Right(), nullptr);
    EXPECT_EQ(app->Button_Move_X_Right()->toolTip(), QStringLiteral("Carriage on"));
    ASSERT_NE(app->Button_Move_Y_Down(), nullptr);
    EXPECT_EQ(app->Button_Move_Y_Down()->toolTip(), QStringLiteral("S279(Y)"));
    EXPECT_EQ(app->Button_Move_Y_Up()->toolTip(), QStringLiteral("S283(Y)"));
    EXPECT_FALSE(app->Button_Move_X_Right()->isCheckable());
    EXPECT_FALSE(app->Button_Move_X_Right()->autoRepeat());

    m_window.reset();
    UiTestKit::UiMachine::reloadSettings();
    axes(true, true, false);
    // The X-left record names a picture of its own; the other buttons keep their fixed files (absent
    // here, so they show none).
    const std::filesystem::path images = std::filesystem::current_path() / "AssemblyData" / "Image";
    std::filesystem::create_directories(images);
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(QString::fromStdWString((images / "MyLeft.png").wstring())));
    records([](std::vector<SToolbarButtonParam>& list) { record(list, EToolbarButton::Left)->iconFile = "MyLeft.png"; });
    app = open<Tolvar_MainApp>();
    ASSERT_NE(app->Button_Move_X_Left(), nullptr);
    EXPECT_FALSE(app->Button_Move_X_Left()->icon().isNull());
    EXPECT_TRUE(app->Button_Move_X_Right()->icon().isNull());
    EXPECT_EQ(app->Button_Move_X_Left()->toolTip(), QStringLiteral("S280"));
    ASSERT_NE(app->Button_Move_Z_Down(), nullptr);
    EXPECT_EQ(app->Button_Move_Z_Down()->toolTip(), QStringLiteral("S279(Z)"));
    ASSERT_NE(app->Button_Move_Y2_Up(), nullptr);
    EXPECT_EQ(app->Button_Move_Y2_Up()->toolTip(), QStringLiteral("S283(Y2)"));

    const struct
    {
        EFallowmere status;
        bool x, y, z, y2;
    } rows[] = {
        {EFallowmere::Ready, true, true, true, true},        {EFallowmere::Printing_Pause, true, false, false, false},
        {EFallowmere::Moving_Y, false, true, false, false},  {EFallowmere::Moving_Z, false, false, true, false},
        {EFallowmere::Printing, false, false, false, false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(static_cast<int>(row.status));
        status(row.status);
        EXPECT_EQ(app->Button_Move_X_Left()->isEnabled(), row.x);
        EXPECT_EQ(app->Button_Move_Y_Up()->isEnabled(), row.y);
        EXPECT_EQ(app->Button_Move_Z_Up()->isEnabled(), row.z);
        EXPECT_EQ(app->Button_Move_Y2_Down()->isEnabled(), row.y2);
    }
    // The reduced window makes no jog buttons.
    m_window.reset();
    open<Tolvar_MainWindow>();
    for (const QToolButton* button : m_window->findChildren<QToolButton*>())
        for (const char* jog : {"S279", "S280", "S281", "S283"})
            EXPECT_FALSE(button->toolTip().startsWith(QString::fromLatin1(jog))) << button->toolTip().toStdString();
}

// Go to X origin always; set as X origin, go to Y and Z origin by flags and records; no set-as-origin
// entry for Y or Z. In a pause only go to X origin is enabled; the Y and Z slots run anyway log and
// move nothing.
TEST_F(MainWindowJogTest, OriginEntriesFollowFlagsRecordsAndStatus)
{
    for (const bool second : {false, true})
    {
        SCOPED_TRACE(second ? "MainWindow" : "MainApp");
        axes(false, false, false);
        records([](std::vector<SToolbarButtonParam>& list) {
            list.erase(
                std::remove_if(list.begin(), list.end(),
                               [](const SToolbarButtonParam& r) { return r.button == EToolbarButton::SetAsOrigin_X; }),
                list.end());
        });
        {
            const settingstest::CErrorLogMark mark;
            second ? static_cast<void>(open<Tolvar_MainWindow>()) : static_cast<void>(open<Tolvar_MainApp>());
            ASSERT_NE(m_window->Action_GotoOrigin_X(), nullptr);
            EXPECT_EQ(m_window->Action_GotoOrigin_X()->text(), QStringLiteral("S181(X)"));
            EXPECT_EQ(m_window->Action_SetAsOrigin_X(), nullptr);
            EXPECT_EQ(m_window->Action_GotoOrigin_Y(), nullptr);
            EXPECT_EQ(m_window->Action_GotoOrigin_Z(), nullptr);
            EXPECT_TRUE(mark.Has("failure: no tool-bar record 11"));
        }
        m_window.reset();
        UiTestKit::UiMachine::reloadSettings();
        axes(true, false, true);
        second ? static_cast<void>(open<Tolvar_MainWindow>()) : static_cast<void>(open<Tolvar_MainApp>());
        ASSERT_NE(m_window->Action_SetAsOrigin_X(), nullptr);
        EXPECT_EQ(m_window->Action_SetAsOrigin_X()->text(), QStringLiteral("S380(X)"));
        ASSERT_NE(m_window->Action_GotoOrigin_Y(), nullptr);
        EXPECT_EQ(m_window->Action_GotoOrigin_Y()->text(), QStringLiteral("S181(Y)"));
        ASSERT_NE(m_window->Action_GotoOrigin_Z(), nullptr);
        EXPECT_EQ(m_window->Action_GotoOrigin_Z()->text(), QStringLiteral("S181(Z)"));
        EXPECT_LT(m_window->metaObject()->indexOfSignal("action_SetAsOrigin_Y()"), 0);
        for (QAction* action : m_window->findChildren<QAction*>())
            EXPECT_FALSE(action->text().startsWith(QStringLiteral("S380(Y")) ||
                         action->text().startsWith(QStringLiteral("S380(Z")));

        status(EFallowmere::Printing_Pause);
        EXPECT_TRUE(m_window->Action_GotoOrigin_X()->isEnabled());
        EXPECT_FALSE(m_window->Action_SetAsOrigin_X()->isEnabled());
        EXPECT_FALSE(m_window->Action_GotoOrigin_Y()->isEnabled());
        EXPECT_FALSE(m_window->Action_GotoOrigin_Z()->isEnabled());
        {
            const settingstest::CErrorLogMark mark;
            m_window->action_GotoOrigin_Y_triggered();
            m_window->action_GotoOrigin_Z_triggered();
            EXPECT_FALSE(m_window->action_SetAsOrigin_Y_triggered());
            EXPECT_FALSE(m_window->action_SetAsOrigin_Z_triggered());
            EXPECT_TRUE(mark.Has("failure: Y homes only when the printer is ready"));
            EXPECT_TRUE(mark.Has("failure: Z homes only when the printer is ready"));
            EXPECT_TRUE(mark.Has("failure: the Z origin is taken only when the printer is ready"));
        }
        status(EFallowmere::Ready);
        EXPECT_TRUE(m_window->Action_GotoOrigin_Z()->isEnabled());
        m_window.reset();
        UiTestKit::UiMachine::reloadSettings();
    }
}

// Ctrl with a key that reaches the window takes the focus to the fixed panel, also when it starts no
// jog; Ctrl+Shift does not. While a job prints every keyboard jog is refused before the motion
// library is asked, so nothing is logged.
TEST_F(MainWindowJogTest, CtrlKeysTakeTheFocusAndPrintingRefusesTheirJogs)
{
    for (const bool second : {false, true})
    {
        SCOPED_TRACE(second ? "MainWindow" : "MainApp");
        QWidget* panel = nullptr;
        if (second)
            panel = open<Tolvar_MainWindow>()->HotParamBar_Get();
        else
            panel = open<Tolvar_MainApp>()->NavigateButtons_Get();
        ASSERT_NE(panel, nullptr);
        panel->setFocusPolicy(Qt::StrongFocus);
        QApplication::setActiveWindow(m_window.get());
        m_window->setFocus();
        QTest::keyClick(m_window.get(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_FALSE(panel->hasFocus() || panel->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(m_window.get(), Qt::Key_A, Qt::ControlModifier);
        EXPECT_TRUE(UiTestKit::waitUntil(
            [&] { return panel->hasFocus() || panel->isAncestorOf(QApplication::focusWidget()); }));

        m_machine.status(EFallowmere::Printing);
        const settingstest::CErrorLogMark mark;
        m_window->setFocus();
        for (const Qt::Key key :
             {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown})
            QTest::keyPress(m_window.get(), key, Qt::ControlModifier);
        EXPECT_FALSE(mark.Has("does not start")) << mark.Text();
        m_window.reset();
        m_machine.status(EFallowmere::Ready);
    }
}

// The panel's pattern keys queue their patterns on the window's own queue; the horizontal ones store
// the direction first (a refused store prints nothing and is false); the start of a simulated print
// is ignored outside Ready; codes without a row do nothing.
TEST_F(MainWindowJogTest, PanelKeysQueueTheirPatterns)
{
    for (const bool second : {false, true})
    {
        SCOPED_TRACE(second ? "MainWindow" : "MainApp");
        second ? static_cast<void>(open<Tolvar_MainWindow>()) : static_cast<void>(open<Tolvar_MainApp>());
        using L = ELCDDataType;
        const struct
        {
            L code;
            EPrintType pattern;
        } rows[] = {
            {L::Pattern_M_SurfaceParallel, EPrintType::Pattern_SurfaceParallel},
            {L::Pattern_M_HeadVertical, EPrintType::Pattern_HeadVertical_HLine},
            {L::Pattern_M_HeadAlignmentH, EPrintType::Pattern_HeadAlignmentH},
            {L::Pattern_M_HeadAlignmentV, EPrintType::Pattern_HeadAlignmentV},
            {L::Pattern_Step_Prepare, EPrintType::Pattern_Step_Prepare},
            {L::Pattern_Step_Basic, EPrintType::Pattern_Step_Basic},
            {L::Pattern_Horizon_Bidirection, EPrintType::Pattern_Bidirection},
            {L::Pattern_Horizon_Right2Left, EPrintType::Pattern_Horizontal},
        };
        for (const auto& row : rows)
        {
            SCOPED_TRACE(static_cast<int>(row.code));
            EXPECT_TRUE(m_window->Process_LcdKeyNotify(row.code));
            EXPECT_EQ(queued(), std::vector<EPrintType>{row.pattern});
        }
        EXPECT_EQ(GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal().subType, 2);
        for (const L quiet : {L::CaliStep_Increase, L::PrintSpeed, L::Set_Z_HandMode, L::CleanConfig_AdjustHeadHeight,
                              static_cast<L>(99)})
            EXPECT_TRUE(m_window->Process_LcdKeyNotify(quiet));
        m_machine.status(EFallowmere::Printing);
        EXPECT_TRUE(m_window->Process_LcdKeyNotify(L::SimulatePrint_Start));
        // The panel's cancel asks nothing (an unexpected box would fail the test).
        const int cancels = mainwindowtest::CancelAll_Count(m_window->QueueManager_Get());
        EXPECT_TRUE(m_window->Process_LcdKeyNotify(L::Printing_Cancel));
        EXPECT_EQ(mainwindowtest::CancelAll_Count(m_window->QueueManager_Get()), cancels + 1);
        m_machine.status(EFallowmere::Ready);
        EXPECT_TRUE(queued().empty());

        // The horizontal pattern's settings file cannot be written: a folder stands in its place.
        const std::filesystem::path file =
            std::filesystem::path(UiTestKit::UiMachine::settingsFolder()) / "CaliConfig_Horizon.xml";
        std::filesystem::remove(file);
        std::filesystem::create_directory(file);
        EXPECT_FALSE(m_window->Process_LcdKeyNotify(L::Pattern_Horizon_Left2Right));
        EXPECT_TRUE(queued().empty());
        std::filesystem::remove(file);
        m_window.reset();
        UiTestKit::UiMachine::reloadSettings();
    }
}
