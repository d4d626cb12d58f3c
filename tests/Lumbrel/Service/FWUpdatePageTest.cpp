// The firmware update page on the packet link of the emulated printer, where the main board's
// version word gives version 1: the version of the file name against the board's, the request the
// update gets, closing while it runs, the progress from the bus, and the flash tool of debug emulation.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>

#include <filesystem>
#include <limits>
#include <memory>
#include <thread>

#include "CC_LocalString.h"
#include "CM_Helper.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_GeneralConfig.h"
#include "CTiberonClock.h"
#include "CadwallowTestFiles.h"
#include "EBrannochId.h"
#include "EmuBoardFlash.h"
#include "FWUpdate_Control.h"
#include "GC_Helper.h"
#include "LumbrelTestSupport.h"
#include "LumbrelText.h"
#include "PacketDefine.h"
#include "UF_Helper.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiTestKit.h"

namespace
{
constexpr unsigned FWUpdatePageTest_Wait_ms = 20000;

// The question answered by clicking its button of that word, as the operator does.
UiTestKit::ModalAnswer FWUpdatePageTest_Click(const std::wstring& word)
{
    return [word](UiTestKit::ModalContext& modal) {
        for (const std::wstring& item : modal.record().items)
        {
            if (item.find(word) != std::wstring::npos && modal.clickButton(item))
                return;
        }
        ADD_FAILURE() << "no button of that word";
        modal.close(IDOK);
    };
}

UpdateFWProcedure::SInParam FWUpdatePageTest_Request(int32_t type, int32_t headBoard, const std::wstring& path)
{
    UpdateFWProcedure::SInParam param;
    param.boardType = type;
    param.headBoardIndex = headBoard;
    param.filePath = path;
    return param;
}

class FWUpdatePage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UiTestKit::UiMachineStack_Install();
        m_machine = std::make_unique<UiTestKit::UiMachine>("packet-link", UiTestKit::UiMachine::ETier::Stack, [] {
            ASSERT_TRUE(GC_Helper::DPOption().HeadBoardLocation_list_Set({{0, 0}, {0, 1}}, false));
        });
        ASSERT_TRUE(m_machine->stackUp());
        // 2000 ms of reply time are 200 ms of real time, enough on a loaded machine.
        CTiberonClock::SpeedFactor_Set(10.0);
    }
    void TearDown() override
    {
        UF_Helper::Hold_Test_Set(false);
        EXPECT_TRUE(UF_Helper::Cadwallow_WaitExit(FWUpdatePageTest_Wait_ms));
        m_page.reset();
        GC_Helper::Is_Emulate_Debug_Set(false);
        m_machine.reset();
    }
    void open()
    {
        m_page = std::make_unique<FWUpdate_Control>(nullptr, Qt::Dialog);
        m_page->show();
    }
    QLineEdit* path() const { return m_page->findChild<QLineEdit*>(); }
    // The page's captions come from its page procedure, in the later table's numbers.
    QPushButton* button(int later) const
    {
        return LumbrelTest::ChildByText<QPushButton>(m_page.get(),
                                                     QString::fromStdWString(CC_LocalString().StringResource(later)));
    }
    QPushButton* start() const { return button(422); }
    QPushButton* button(const char* text) const { return LumbrelTest::ChildByText<QPushButton>(m_page.get(), text); }
    QComboBox* headBoards() const { return m_page->findChildren<QComboBox*>().at(1); }

    std::unique_ptr<UiTestKit::UiMachine> m_machine;
    std::unique_ptr<FWUpdate_Control> m_page;
};
} // namespace

// The version is the digits of the first "_V<digits>_" of the file's own name, v of either case;
// the same version as the board's starts at once, another one only when confirmed.
TEST_F(FWUpdatePage, FileNameVersionAgainstTheBoards)
{
    struct SRow
    {
        const char* folder;
        const char* name;
        int fileVersion; // 1: the board's; 0: no version
    };
    const SRow rows[] = {
        {"", "Main_V01_A.dat", 1},      {"", "Main_V12_2023.dat", 12}, {"", "main_v12_x.dat", 12},
        {"", "Main_V_12.dat", 0},       {"", "Main_V12.dat", 0},       {"Fw_V3_", "Main_V12_b.dat", 12},
        {"Fw_V7_", "Main_V1_b.dat", 1},
    };
    open();
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        std::filesystem::create_directories(std::filesystem::current_path() / row.folder);
        const std::wstring file =
            cadwallowtest::UpdateFile_Write(std::string(row.folder) + "/" + row.name, BoardType_Main);
        path()->setText(QString::fromStdWString(file));
        const size_t before = UF_Helper::Started_Test_Get().size();
        if (row.fileVersion == 0)
            UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
        else if (row.fileVersion != 1)
            UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, FWUpdatePageTest_Click(L"No"));
        QTest::mouseClick(start(), Qt::LeftButton);
        EXPECT_EQ(UiTestKit::modalsUnused(), 0u);
        if (row.fileVersion == 0)
        {
            EXPECT_EQ(UiTestKit::modalsSeen().back().text, L"FWVersion_from_FileName(...) failure.");
        }
        else if (row.fileVersion != 1)
        {
            const std::wstring question =
                (LumbrelText::Join({461, 264}) + "\n" + LumbrelText::Text(83) + " = 1\n" + LumbrelText::Text(153) +
                 " = " + QString::number(row.fileVersion) + "\n" + LumbrelText::Text(76) + "?")
                    .toStdWString();
            EXPECT_EQ(UiTestKit::modalsSeen().back().text, question);
            EXPECT_EQ(UiTestKit::modalsSeen().back().items.size(), 2u);
        }
        EXPECT_EQ(UF_Helper::Started_Test_Get().size(), before + (row.fileVersion == 1 ? 1 : 0));
        ASSERT_TRUE(UF_Helper::Cadwallow_WaitExit(FWUpdatePageTest_Wait_ms));
    }
}

// A confirmed change of version starts the update with the controls' target (the head-board index
// goes along whatever the board type); while it runs neither the close button nor the window's close
// box closes the page, and its progress arrives from the library's thread.
TEST_F(FWUpdatePage, ConfirmedUpdateRunsAndHoldsThePageOpen)
{
    open();
    const std::wstring file = cadwallowtest::UpdateFile_Write("Main_V05_A.dat", BoardType_Main);
    path()->setText(QString::fromStdWString(file));
    headBoards()->setCurrentIndex(1);
    UF_Helper::Hold_Test_Set(true);
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, FWUpdatePageTest_Click(L"Yes"));
    QTest::mouseClick(start(), Qt::LeftButton);
    EXPECT_EQ(UF_Helper::Started_Test_Get(), std::vector{FWUpdatePageTest_Request(BoardType_Main, 1, file)});
    EXPECT_FALSE(start()->isEnabled());
    ASSERT_TRUE(UF_Helper::Hold_Test_WaitReached(FWUpdatePageTest_Wait_ms));
    auto* progress = m_page->findChild<QProgressBar*>();
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return progress->value() >= 90; }, FWUpdatePageTest_Wait_ms));

    QTest::mouseClick(button(66), Qt::LeftButton);
    EXPECT_TRUE(m_page->isVisible());
    EXPECT_FALSE(m_page->close());
    EXPECT_TRUE(m_page->isVisible());

    UF_Helper::Hold_Test_Set(false);
    ASSERT_TRUE(UF_Helper::Cadwallow_WaitExit(FWUpdatePageTest_Wait_ms));
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return progress->value() == 100; }, FWUpdatePageTest_Wait_ms));
    EXPECT_FALSE(start()->isEnabled()); // the page gets no notice of the end
    path()->setText(path()->text() + " ");
    EXPECT_TRUE(start()->isEnabled());
    QTest::mouseClick(button(66), Qt::LeftButton);
    EXPECT_FALSE(m_page->isVisible());
}

// A head-board file goes to the head board current in the box even while the box is still disabled
// (no refresh); that board's version (2 on the emulated head board 0, the one the printer has) is the
// one compared, and a board that does not answer starts nothing.
TEST_F(FWUpdatePage, HeadBoardFileUsesTheCurrentHeadBoard)
{
    open();
    const std::wstring head = cadwallowtest::UpdateFile_Write("Head_V02_A.dat", BoardType_Head);
    path()->setText(QString::fromStdWString(head));
    ASSERT_FALSE(headBoards()->isEnabled());
    headBoards()->setCurrentIndex(1);
    QTest::mouseClick(start(), Qt::LeftButton);
    EXPECT_TRUE(UF_Helper::Started_Test_Get().empty());
    headBoards()->setCurrentIndex(0);
    QTest::mouseClick(start(), Qt::LeftButton);
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
    EXPECT_EQ(UF_Helper::Started_Test_Get(), std::vector{FWUpdatePageTest_Request(BoardType_Head, 0, head)});
}

// Browse starts in the remembered folder; the chosen file goes into the path and is remembered, and
// the progress of an earlier update is cleared. A cancel changes nothing.
TEST_F(FWUpdatePage, BrowseTakesAndRemembersTheFile)
{
    const std::wstring file = cadwallowtest::UpdateFile_Write("Main_V01_B.dat", BoardType_Main);
    const std::wstring folder = std::filesystem::current_path().wstring();
    ASSERT_TRUE(GC_Helper::GeneralConfig().PreviousFilePath(folder + L"/", false));
    open();
    auto* progress = m_page->findChild<QProgressBar*>();
    progress->setValue(70);
    QString started;
    const auto startFolder = [&](UiTestKit::ModalAnswer then) {
        return [&started, then](UiTestKit::ModalContext& modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
                started = dialog->directory().absolutePath();
            then(modal);
        };
    };
    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, startFolder(UiTestKit::cancelAnswer()));
    QTest::mouseClick(button("..."), Qt::LeftButton);
    EXPECT_EQ(started.toStdWString(), folder);
    EXPECT_TRUE(path()->text().isEmpty());
    EXPECT_EQ(progress->value(), 70);

    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::acceptFilesAnswer({file}));
    QTest::mouseClick(button("..."), Qt::LeftButton);
    EXPECT_EQ(path()->text().toStdWString(), file);
    EXPECT_EQ(GC_Helper::GeneralConfig().PreviousFilePath(), file);
    EXPECT_EQ(progress->value(), 0);
}

// Progress values truncate toward zero; a short or nonsensical payload changes nothing.
TEST_F(FWUpdatePage, ProgressFromTheBus)
{
    open();
    auto* progress = m_page->findChild<QProgressBar*>();
    const auto post = [](float value, unsigned bytes) {
        std::thread([value, bytes] {
            CM_Helper::post_message(EBrannochId::Progress_Value, &value, static_cast<int>(bytes));
        }).join();
    };
    post(42.9f, 4);
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return progress->value() == 42; }));
    post(std::numeric_limits<float>::quiet_NaN(), 4);
    post(1e20f, 4);
    post(77.0f, 2);
    post(10.0f, 4);
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return progress->value() == 10; }));
}

// Refresh tells what is wrong with the path, and enables the head-board box for a head-board file
// only; Start with a missing file shows nothing. A refused start says so.
TEST_F(FWUpdatePage, RefreshAndRefusedStarts)
{
    open();
    const QString missing = QString::fromStdWString((std::filesystem::current_path() / "none.dat").wstring());
    path()->setText(missing);
    QTest::mouseClick(start(), Qt::LeftButton);
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());

    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    QTest::mouseClick(button(365), Qt::LeftButton);
    ASSERT_EQ(UiTestKit::modalsSeen().size(), 1u);
    EXPECT_EQ(UiTestKit::modalsSeen().back().text, L"file not exist : " + missing.toStdWString());

    EXPECT_FALSE(headBoards()->isEnabled());
    const std::wstring head = cadwallowtest::UpdateFile_Write("Head_V02_A.dat", BoardType_Head);
    path()->setText(QString::fromStdWString(head));
    QTest::mouseClick(button(365), Qt::LeftButton);
    EXPECT_TRUE(headBoards()->isEnabled());
    path()->setText(QString::fromStdWString(cadwallowtest::UpdateFile_Write("Main_V01_A.dat", BoardType_Main)));
    QTest::mouseClick(button(365), Qt::LeftButton);
    EXPECT_FALSE(headBoards()->isEnabled());

    UF_Helper::NextStart_Test_Fail();
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    QTest::mouseClick(start(), Qt::LeftButton);
    EXPECT_EQ(UiTestKit::modalsSeen().back().text, L"Start update failure.");
    EXPECT_TRUE(start()->isEnabled());
    EXPECT_TRUE(UF_Helper::Started_Test_Get().empty());
}

// The flash tool: a written text reads back byte for byte, the rest of the count filled with 0xFF;
// parts beyond the count are dropped, a part keeps its low 8 bits, a part that is no number is 0.
TEST_F(FWUpdatePage, FlashToolWritesAndReadsBack)
{
    // The real clock: the 200 ms flash-reply wait must not run out on a loaded machine.
    CTiberonClock::SpeedFactor_Set(1.0);
    EmuBoardFlash_Install();
    GC_Helper::Is_Emulate_Debug_Set(true);
    open();
    auto* content = m_page->findChild<QTextEdit*>();
    ASSERT_NE(content, nullptr);
    const QList<QSpinBox*> boxes = m_page->findChildren<QSpinBox*>();
    ASSERT_EQ(boxes.size(), 2);
    QSpinBox* address = boxes.at(0);
    QSpinBox* count = boxes.at(1);
    const auto press = [&](const char* text, UINT answer = IDOK) {
        UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(answer));
        QTest::mouseClick(button(text), Qt::LeftButton);
        return UiTestKit::modalsSeen().back().text;
    };
    const std::wstring success = LumbrelText::Text(412).toStdWString();
    const std::wstring failure = LumbrelText::Text(148).toStdWString();

    address->setValue(0x10000);
    EXPECT_EQ(press("Clear"), success);
    struct SRow
    {
        const char* written;
        int count;
        const char* read;
        std::vector<uint8_t> flash;
    };
    const SRow rows[] = {
        {"12,0,AB", 5, "12,0,AB,FF,FF,", {0x12, 0x00, 0xAB, 0xFF, 0xFF}},
        {"1,2,3,4", 2, "1,2,", {0x01, 0x02}},
        {"1FF,zz,7", 3, "FF,0,7,", {0xFF, 0x00, 0x07}},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.written);
        EXPECT_EQ(press("Clear"), success);
        content->setPlainText(row.written);
        count->setValue(row.count);
        EXPECT_EQ(press("Write"), success);
        EXPECT_EQ(EmuBoardFlash_Get(0, BoardType_Main, 0x10000, static_cast<uint32_t>(row.count)), row.flash);
        content->setPlainText("stale");
        EXPECT_EQ(press("Read"), success);
        EXPECT_EQ(content->toPlainText(), row.read);
    }
    // The device layer takes flash addresses at block boundaries only.
    address->setValue(0x10001);
    EXPECT_EQ(press("Read"), failure);
    EXPECT_TRUE(content->toPlainText().isEmpty());
}

TEST_F(FWUpdatePage, Shot)
{
    open();
    m_page->resize(m_page->sizeHint());
    LumbrelTest::Shot(m_page.get(), "FWUpdate_Control", "built");
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_FWUpdate_Control_built", [&] {
        m_page.reset();
        open();
        return m_page.get();
    });
    m_page.reset();
    GC_Helper::Is_Emulate_Debug_Set(true);
    open();
    m_page->resize(m_page->sizeHint());
    LumbrelTest::Shot(m_page.get(), "FWUpdate_Control", "flash");
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_FWUpdate_Control_flash", [&] {
        m_page.reset();
        open();
        return m_page.get();
    });
}
