// The configuration tool window: its printer page, the page buttons (which exist, and their grid
// closing up around absent ones), the pages they open, the single-instance tool windows, the hidden
// spit button, and the bus messages handed to the printer page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "BoostXmlSerialize_Base.h"
#include "CM_Helper.h"
#include "EBrannochId.h"
#include "EFallowmere.h"
#include "GC_Helper.h"
#include "LocalStringEarlierMap.h"
#include "LumbrelTestSupport.h"
#include "PageRules.h"
#include "PrinterConfigFolders.h"
#include "PrinterConfig_Control.h"
#include "Serialize_HeadDataChannel.h"
#include "Serialize_InkChannel.h"
#include "SettingsTestSupport.h"
#include "Tolvar_ConfigTool.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace
{
namespace fs = std::filesystem;

fs::path ConfigToolTest_FlagFile()
{
    return fs::path(BoostXmlHelper::StartFolder_Get()) / Tolvar_ConfigTool::DebugFlagFile_Name();
}

// The window that a click on the button opened: the one top-level widget that was not there before.
QWidget* ConfigToolTest_Opened(QPushButton* button)
{
    const QWidgetList before = QApplication::topLevelWidgets();
    QTest::mouseClick(button, Qt::LeftButton);
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        if (!before.contains(widget) && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// Lets the windows closed with delete-on-close go.
void ConfigToolTest_Deletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class ConfigTool : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PrinterConfigFolders_Seed();
        m_machine.status(EFallowmere::Offline);
    }
    void TearDown() override
    {
        m_tool.reset();
        std::error_code error;
        fs::remove_all(ConfigToolTest_FlagFile().parent_path(), error);
    }
    Tolvar_ConfigTool* open()
    {
        m_tool = std::make_unique<Tolvar_ConfigTool>();
        m_tool->move(200, 150);
        m_tool->show();
        return m_tool.get();
    }
    // The grid position of every button the window has, in grid order.
    static void expectClosedUp(Tolvar_ConfigTool* tool, size_t expectedCells)
    {
        size_t cell = 0;
        for (QPushButton* button : tool->pageButtons())
        {
            if (button == nullptr)
                continue;
            const int index = tool->buttonGrid()->indexOf(button);
            ASSERT_GE(index, 0) << button->text().toStdString();
            int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
            tool->buttonGrid()->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
            EXPECT_EQ(row, static_cast<int>(cell / 4)) << button->text().toStdString();
            EXPECT_EQ(column, static_cast<int>(cell % 4)) << button->text().toStdString();
            ++cell;
        }
        EXPECT_EQ(cell, expectedCells);
        EXPECT_EQ(tool->buttonGrid()->count(), static_cast<int>(expectedCells));
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    std::unique_ptr<Tolvar_ConfigTool> m_tool;
};
} // namespace

TEST_F(ConfigTool, TheButtonsThatExistFillTheGridInOrderAndTheDebugFlagFileAddsTheTestButton)
{
    struct SRow
    {
        const char* name;
        int flag; // 0 none, 1 a file, 2 a folder, 3 a link to itself (its status cannot be read)
        bool inkChannelLines;
        bool headPlugs;
        bool testButton;
    };
    const SRow rows[] = {{"no flag file", 0, false, false, false},
                         {"a flag file", 1, true, true, true},
                         {"a folder of that name", 2, false, true, true},
                         {"an unreadable status", 3, true, false, false}};
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        const fs::path flag = ConfigToolTest_FlagFile();
        fs::remove_all(flag.parent_path());
        fs::create_directories(flag.parent_path());
        if (row.flag == 1)
            std::ofstream(flag) << "1";
        else if (row.flag == 2)
            fs::create_directories(flag);
        else if (row.flag == 3)
            fs::create_symlink(flag, flag);
        const std::vector<SInkChannelConfig> lines =
            row.inkChannelLines ? std::vector<SInkChannelConfig>{SInkChannelConfig{{}, "Line_1"}}
                                : std::vector<SInkChannelConfig>{};
        ASSERT_TRUE(GC_Helper::InkChannel().InkChannelConfig_list_Set(lines, false));
        const std::vector<SHeadPlugSelect> plugs =
            row.headPlugs ? std::vector<SHeadPlugSelect>(1) : std::vector<SHeadPlugSelect>{};
        ASSERT_TRUE(GC_Helper::HeadDataChannel().HeadPlugSelect_List(plugs, false));
        const settingstest::CErrorLogMark errors;
        Tolvar_ConfigTool* tool = open();
        const QList<QPushButton*> buttons = tool->pageButtons();
        ASSERT_EQ(buttons.size(), 20);
        EXPECT_EQ(buttons[18] != nullptr, row.testButton);
        if (row.flag == 3)
        {
            EXPECT_FALSE(errors.Text().empty()) << "the status error is logged";
        }
        // The profile has no white ink.
        EXPECT_EQ(buttons[1] != nullptr, row.inkChannelLines);
        EXPECT_EQ(buttons[8] != nullptr, row.headPlugs);
        EXPECT_EQ(buttons[14], nullptr);
        size_t present = 0;
        for (QPushButton* button : buttons)
            present += button != nullptr ? 1 : 0;
        expectClosedUp(tool, present);
        // The spit button takes the last cell, hidden.
        ASSERT_NE(buttons[19], nullptr);
        EXPECT_FALSE(buttons[19]->isVisible());
        EXPECT_EQ(buttons[0]->text().toStdWString(), LocalStringEarlierMap::StringConnect({267, 381}));
        EXPECT_EQ(buttons[15]->text().toStdWString(),
                  LocalStringEarlierMap::StringConnect({381, 194}) + L"/" + LocalStringEarlierMap::StringResource(145));
        m_tool.reset();
    }
}

TEST_F(ConfigTool, APageOpensAsAModalDialogCentredOnTheWindowAndGoesWhenClosed)
{
    Tolvar_ConfigTool* tool = open();
    QPushButton* other = tool->pageButtons()[17];
    ASSERT_NE(other, nullptr);
    const QPointer<QWidget> page = ConfigToolTest_Opened(other);
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(page->parentWidget(), tool);
    EXPECT_TRUE(page->windowFlags() & Qt::Dialog);
    EXPECT_EQ(page->windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(page->testAttribute(Qt::WA_DeleteOnClose));
    const QRect window = tool->geometry();
    EXPECT_EQ(page->x(), window.x() + window.width() / 2 - page->width() / 2);
    EXPECT_EQ(page->y(), window.y() + window.height() / 2 - page->height() / 2);
    page->close();
    ConfigToolTest_Deletions();
    EXPECT_TRUE(page.isNull());
}

TEST_F(ConfigTool, ASingleInstanceWindowOpensOnceAndAgainAfterItClosed)
{
    Tolvar_ConfigTool* tool = open();
    QPushButton* reg = tool->pageButtons()[16];
    const QPointer<QWidget> first = ConfigToolTest_Opened(reg);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(tool->registerWindow(), first.data());
    EXPECT_EQ(first->size(), QSize(800, 600));
    EXPECT_NE(first->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(ConfigToolTest_Opened(reg), nullptr) << "a second click opens nothing";
    first->close();
    ConfigToolTest_Deletions();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(tool->registerWindow(), nullptr);
    QWidget* second = ConfigToolTest_Opened(reg);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(tool->registerWindow(), second);

    QPushButton* wave = tool->pageButtons()[10];
    const QPointer<QWidget> waveform = ConfigToolTest_Opened(wave);
    ASSERT_FALSE(waveform.isNull());
    EXPECT_EQ(ConfigToolTest_Opened(wave), nullptr);
    waveform->close();
    ConfigToolTest_Deletions();
    EXPECT_EQ(tool->waveformWindow(), nullptr);
}

TEST_F(ConfigTool, TheSpitButtonShowsOnlyForTheFullChordAndOpensOnlyWhileReady)
{
    Tolvar_ConfigTool* tool = open();
    QPushButton* spit = tool->pageButtons()[19];
    const int key = PageRules::RevealKey;
    QTest::keyClick(tool, static_cast<Qt::Key>(key), Qt::ShiftModifier | Qt::ControlModifier);
    QTest::keyClick(tool, static_cast<Qt::Key>(key), Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(spit->isVisible());
    QTest::keyClick(tool, Qt::Key_Q, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(spit->isVisible());
    QTest::keyClick(tool, static_cast<Qt::Key>(key), Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    ASSERT_TRUE(spit->isVisible());

    EXPECT_EQ(ConfigToolTest_Opened(spit), nullptr) << "not Ready";
    m_machine.status(EFallowmere::Ready);
    const QPointer<QWidget> window = ConfigToolTest_Opened(spit);
    ASSERT_FALSE(window.isNull());
    EXPECT_EQ(tool->spitWindow(), window.data());
    EXPECT_EQ(ConfigToolTest_Opened(spit), nullptr) << "one at a time";
}

TEST_F(ConfigTool, ABusMessageFromAnotherThreadReachesThePrinterPageWhichReloadsOnlyWhenReady)
{
    Tolvar_ConfigTool* tool = open();
    PrinterConfig_Control* page = tool->printerConfig();
    ASSERT_NE(page->headBoard_ComboBox(), nullptr);
    const auto post = [](EFallowmere status) {
        std::thread([status] {
            CM_Helper::post_message(EBrannochId::Fallowmere_Changed, &status, sizeof(status));
        }).join();
        // The queued hand-over to the window's thread.
        QCoreApplication::sendPostedEvents();
    };
    page->configHeadBoard_set(L"B");
    post(EFallowmere::Offline);
    EXPECT_EQ(page->headBoard_ComboBox()->currentText(), QStringLiteral("B"));
    m_machine.status(EFallowmere::Ready);
    post(EFallowmere::Ready);
    EXPECT_EQ(page->headBoard_ComboBox()->currentText(), QStringLiteral("A"));

    // Gone: its callback went with it, so a later message reaches no window.
    m_tool.reset();
    post(EFallowmere::Ready);

    // A bus that refuses the callback: logged, and the window is built all the same.
    CM_Helper::CallbackAddRefused_Set(true);
    const settingstest::CErrorLogMark errors;
    Tolvar_ConfigTool* deaf = open();
    CM_Helper::CallbackAddRefused_Set(false);
    EXPECT_TRUE(errors.Has("failure"));
    EXPECT_NE(deaf->printerConfig(), nullptr);
    EXPECT_EQ(deaf->pageButtons().size(), 20);
}

TEST_F(ConfigTool, Shot)
{
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_Tolvar_ConfigTool", [&] { return open(); });
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_Tolvar_ConfigTool_spit_revealed", [&] { return open(); }, [](QWidget* tool) {
        QTest::keyClick(tool, PageRules::RevealKey,
                        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    });
    Tolvar_ConfigTool* tool = open();
    LumbrelTest::Shot(tool, "Tolvar_ConfigTool");
    QTest::keyClick(tool, PageRules::RevealKey,
                    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    LumbrelTest::Shot(tool, "Tolvar_ConfigTool", "spit_revealed");
}
