// How the main window opens the panels' windows: the add-to-queue dialog only while the printer is
// Ready, a job is listed and nothing is queued (else the failure box); the statistics centred on it;
// the prompts following the media and print-start messages.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <cstdlib>
#include <filesystem>

#include "Add_JobQueue_Control.h"
#include "Belcaster.h"
#include "CC_LocalString.h"
#include "EBrannochId.h"
#include "EFallowmere.h"
#include "EPrintType.h"
#include "Osmiral.h"
#include "PageRules.h"
#include "PrintAreaStatisticsControl.h"
#include "PrintElementManager.h"
#include "PrintQueueManager_Base.h"
#include "Prompt_Control.h"
#include "RasterTestFile.h"
#include "UiMachine.h"
#include "UiMachineQueue.h"
#include "UiTestKit.h"

namespace fs = std::filesystem;

namespace
{
// The window (its frame's corner) at the opener's geometry centre less half its own size, each half
// truncated.
bool OpenWindowsTest_Centred(const QWidget& window, const QWidget& over)
{
    const QRect area = over.geometry();
    return window.pos() == QPoint(area.x() + area.width() / 2 - window.width() / 2, area.y() + area.height() / 2 - window.height() / 2);
}

// A window the main window opened: its dialog, application-modal, gone when closed.
void OpenWindowsTest_IsItsDialog(QWidget& window, QWidget& mainWindow)
{
    EXPECT_EQ(window.parentWidget(), &mainWindow);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::Dialog));
    EXPECT_EQ(window.windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(window.testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_TRUE(window.isVisible());
    const QRect a = window.frameGeometry();
    const QRect b = mainWindow.frameGeometry();
    EXPECT_TRUE(OpenWindowsTest_Centred(window, mainWindow))
        << a.x() << "," << a.y() << " " << a.width() << "x" << a.height() << " over " << b.x() << "," << b.y() << " "
        << b.width() << "x" << b.height();
}

class OpenWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSerialize_LocalString::IdText_Set(true);
        Belcaster::UnInitialize();
        ASSERT_TRUE(Belcaster::Initialize());
        pagetest::HoldingQueue_Install();
        ASSERT_TRUE(Osmiral::Initialize());
        m_machine.status(EFallowmere::Ready);
        m_mainWindow.setGeometry(120, 90, 1000, 700);
        m_mainWindow.show();
    }
    void TearDown() override
    {
        EXPECT_TRUE(Osmiral::UnInitialize());
        pagetest::HoldingQueue_Remove();
        Belcaster::UnInitialize();
        CSerialize_LocalString::IdText_Set(false);
    }
    // Opening is refused with the failure box.
    void Refused()
    {
        const size_t seen = UiTestKit::modalsSeen().size();
        UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
        EXPECT_EQ(Add_JobQueue_Control::Open(&m_mainWindow), nullptr);
        ASSERT_EQ(UiTestKit::modalsSeen().size(), seen + 1);
        EXPECT_EQ(UiTestKit::modalsSeen().back().text, L"S155");
        EXPECT_TRUE(m_mainWindow.findChildren<Add_JobQueue_Control*>().isEmpty());
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    QWidget m_mainWindow;
};
} // namespace

TEST_F(OpenWindowsTest, AddToQueueOnlyWhenReadyWithJobsAndNothingQueued)
{
    // No job listed.
    Refused();
    const fs::path jobs = fs::path(UiTestKit::UiMachine::settingsFolder()).parent_path() / "jobs";
    fs::create_directories(jobs);
    rastertest::SRasterShape shape;
    shape.width = 64;
    shape.height = 16;
    shape.bytesPerLine = (shape.width * shape.bitsPerPixel + 7) / 8;
    rastertest::File_Write(jobs / "one.prt", rastertest::File_Make(shape));
    std::shared_ptr<PrintElement_Base> job;
    ASSERT_TRUE(Osmiral::PrintElementManager_get().PrintElement_Add((jobs / "one.prt").wstring(), job));
    // Not Ready.
    m_machine.status(EFallowmere::Busy);
    Refused();
    m_machine.status(EFallowmere::Ready);

    QPointer<Add_JobQueue_Control> dialog = Add_JobQueue_Control::Open(&m_mainWindow);
    ASSERT_FALSE(dialog.isNull());
    OpenWindowsTest_IsItsDialog(*dialog, m_mainWindow);
    QSignalSpy sent(dialog.data(), &Add_JobQueue_Control::signal_Add_JobQueue);
    QTest::mouseClick(dialog->Print_Button(), Qt::LeftButton);
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent.at(0).at(0).toInt(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isNull(); }, 20000));

    // Something waits in the print queue.
    ASSERT_TRUE(Osmiral::PrintQueueManager_get().PrintPattern(EPrintType::Pattern_CheckNozzle));
    Refused();
}

TEST_F(OpenWindowsTest, StatisticsOpenCentredAsADialog)
{
    QPointer<PrintAreaStatisticsControl> panel = new PrintAreaStatisticsControl(&m_mainWindow);
    PageRules::Window_Open(panel, &m_mainWindow);
    ASSERT_FALSE(panel.isNull());
    OpenWindowsTest_IsItsDialog(*panel, m_mainWindow);
    panel->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel.isNull(); }, 20000));
}

TEST_F(OpenWindowsTest, PromptsFollowTheMediaAndStartSignals)
{
    QPointer<Prompt_Control> prompt;
    const QByteArray waiting(1, '\0');
    const QByteArray present(1, '\1');
    // Present before anything was shown: nothing opens.
    Prompt_Control::Brannoch_Handle(prompt, &m_mainWindow, static_cast<int>(EBrannochId::Media_Exist_Signal), present);
    EXPECT_TRUE(prompt.isNull());
    // No media: the window opens over the main window with prompt 1.
    Prompt_Control::Brannoch_Handle(prompt, &m_mainWindow, static_cast<int>(EBrannochId::Media_Exist_Signal), waiting);
    ASSERT_FALSE(prompt.isNull());
    EXPECT_EQ(prompt->parentWidget(), &m_mainWindow);
    EXPECT_TRUE(prompt->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(prompt->isVisible());
    EXPECT_EQ(prompt->Msg_list(), std::vector<int32_t>{1});
    // Frameless, it centres on the main window's own rectangle.
    EXPECT_LE((prompt->geometry().center() - m_mainWindow.geometry().center()).manhattanLength(), 2);
    // No start signal either; an empty payload and another id change nothing.
    Prompt_Control::Brannoch_Handle(prompt, &m_mainWindow, static_cast<int>(EBrannochId::PrintStart_Signal), waiting);
    Prompt_Control::Brannoch_Handle(prompt, &m_mainWindow, static_cast<int>(EBrannochId::PrintStart_Signal),
                                    QByteArray());
    Prompt_Control::Brannoch_Handle(prompt, &m_mainWindow, static_cast<int>(EBrannochId::Fallowmere_Changed), present);
    EXPECT_EQ(prompt->Msg_list(), (std::vector<int32_t>{1, 2}));
    // Media comes, then the start signal: the window goes with its last prompt.
    Prompt_Control::Brannoch_Handle(prompt, &m_mainWindow, static_cast<int>(EBrannochId::Media_Exist_Signal), present);
    ASSERT_FALSE(prompt.isNull());
    EXPECT_EQ(prompt->Msg_list(), std::vector<int32_t>{2});
    Prompt_Control::Brannoch_Handle(prompt, &m_mainWindow, static_cast<int>(EBrannochId::PrintStart_Signal), present);
    EXPECT_TRUE(QTest::qWaitFor([&] { return prompt.isNull(); }, 20000));
    // The next prompt makes a new window.
    Prompt_Control::Brannoch_Handle(prompt, &m_mainWindow, static_cast<int>(EBrannochId::PrintStart_Signal), waiting);
    ASSERT_FALSE(prompt.isNull());
    EXPECT_EQ(prompt->Msg_list(), std::vector<int32_t>{2});
    prompt->close();
}
