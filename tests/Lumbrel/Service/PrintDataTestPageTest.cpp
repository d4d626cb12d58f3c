// The print-data test page on the emulated printer: the band announcement, the generated test packets,
// the band command and its frame-count check, the combined sequence and the print-data monitor flag.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <vector>

#include "LogAfter.h"
#include "LumbrelTestSupport.h"
#include "LumbrelText.h"
#include "PacketDefine.h"
#include "ServiceBoardTest.h"
#include "TestControl.h"
#include "UiTestKit.h"

using namespace servicetest;

namespace
{
class PrintDataTestPage : public BoardToolsTest_Stack
{
};

// The page's spin boxes in the order of its grid.
enum PrintDataTestPage_Box
{
    PrintDataTestPage_BandIndex,
    PrintDataTestPage_FrameCount,
    PrintDataTestPage_PacketSize,
    PrintDataTestPage_FramesPerFire,
    PrintDataTestPage_FireCount,
    PrintDataTestPage_XStart,
    PrintDataTestPage_XSpeed,
    PrintDataTestPage_XDir,
    PrintDataTestPage_FreqDiv,
    PrintDataTestPage_HeadBoard,
};

QSpinBox* PrintDataTestPage_Spin(TestControl& page, PrintDataTestPage_Box box)
{
    return page.findChildren<QSpinBox*>().at(box);
}

void PrintDataTestPage_Click(TestControl& page, const char* text)
{
    QPushButton* button = LumbrelTest::ChildByText<QPushButton>(&page, QString::fromLatin1(text));
    ASSERT_NE(button, nullptr) << text;
    QTest::mouseClick(button, Qt::LeftButton);
}

size_t PrintDataTestPage_Commands(uint32_t code)
{
    size_t n = 0;
    for (const SEmuPacketCommand& command : BoardToolsTest_Emu().PacketCommands_Get())
        n += command.Code == code ? 1 : 0;
    return n;
}
} // namespace

// Band 7 of three frames: three packets numbered 0-2 of band 7, each carrying 1000 bytes counting up
// modulo 256; none at all with a frame count of 0.
TEST_F(PrintDataTestPage, PrintDataTestPageSendsTheAnnouncedBandsTestPackets)
{
    TestControl page;
    PrintDataTestPage_Spin(page, PrintDataTestPage_BandIndex)->setValue(7);
    PrintDataTestPage_Spin(page, PrintDataTestPage_FrameCount)->setValue(3);
    PrintDataTestPage_Click(page, "Print_Band_Data_Start");
    PrintDataTestPage_Click(page, "SendPrintData");
    const auto received = [] {
        const auto bands = BoardToolsTest_Emu().PrintBands_Get(0);
        return !bands.empty() && bands.back().PacketsReceived >= 3;
    };
    ASSERT_TRUE(UiTestKit::waitUntil(received));
    const SEmuPrintBand band = BoardToolsTest_Emu().PrintBands_Get(0).back();
    EXPECT_EQ(band.Band, 7);
    EXPECT_EQ(band.FrameCount, 3u);
    EXPECT_EQ(band.PacketsReceived, 3u);
    EXPECT_EQ(band.BytesReceived, 3u * 1012u);
    std::vector<uint8_t> pattern(1000);
    for (size_t k = 0; k < pattern.size(); ++k)
        pattern[k] = static_cast<uint8_t>(k % 256);
    ASSERT_EQ(band.Frames.size(), 3u);
    for (uint32_t frame = 0; frame < 3; ++frame)
        EXPECT_EQ(band.Frames.at(frame), pattern) << frame;
    EXPECT_TRUE(BoardToolsTest_Emu().ProtocolErrors_Get().empty());

    PrintDataTestPage_Spin(page, PrintDataTestPage_BandIndex)->setValue(8);
    PrintDataTestPage_Spin(page, PrintDataTestPage_FrameCount)->setValue(0);
    PrintDataTestPage_Click(page, "SendPrintData");
    UiTestKit::pump();
    EXPECT_EQ(BoardToolsTest_Emu().PrintBands_Get(0).back().PacketsReceived, 3u);
    EXPECT_TRUE(BoardToolsTest_Emu().ProtocolErrors_Get().empty());
}

// 2 x 50 frames match a band of 100: the band command carries the page's values; 2 x 51 do not: the
// fire count turns red, the failure box shows and nothing is sent; the next attempt clears the red.
TEST_F(PrintDataTestPage, PrintDataTestPageBandCommandChecksTheFrameCount)
{
    TestControl page;
    PrintDataTestPage_Spin(page, PrintDataTestPage_BandIndex)->setValue(5);
    PrintDataTestPage_Spin(page, PrintDataTestPage_FramesPerFire)->setValue(2);
    PrintDataTestPage_Spin(page, PrintDataTestPage_FireCount)->setValue(50);
    PrintDataTestPage_Spin(page, PrintDataTestPage_XStart)->setValue(1234);
    PrintDataTestPage_Spin(page, PrintDataTestPage_XDir)->setValue(0);
    PrintDataTestPage_Click(page, "PrintBand");
    std::vector<SEmuBandCommand> bands = BoardToolsTest_Emu().BandCommands_Get(0);
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0].FramesPerFire, 2u);
    EXPECT_EQ(bands[0].FireCount, 50);
    EXPECT_EQ(bands[0].XStart, 1234);
    EXPECT_EQ(bands[0].XDirection, 0u);
    EXPECT_EQ(bands[0].YDirection, 0u);
    EXPECT_EQ(bands[0].YStep, 3000u);
    EXPECT_EQ(bands[0].FreqDiv, 1u);
    EXPECT_EQ(bands[0].SpeedTimesFreqDiv, 3000u);
    EXPECT_EQ(bands[0].Index, 5);

    QSpinBox* fireCount = PrintDataTestPage_Spin(page, PrintDataTestPage_FireCount);
    fireCount->setValue(51);
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    PrintDataTestPage_Click(page, "PrintBand");
    ASSERT_FALSE(UiTestKit::modalsSeen().empty());
    EXPECT_EQ(UiTestKit::modalsSeen().back().text, LumbrelText::Text(148).toStdWString());
    EXPECT_EQ(fireCount->styleSheet(), "QSpinBox{ background-color: red;}");
    EXPECT_EQ(BoardToolsTest_Emu().BandCommands_Get(0).size(), 1u);
    fireCount->setValue(50);
    PrintDataTestPage_Click(page, "PrintBand");
    EXPECT_EQ(fireCount->styleSheet(), "QSpinBox{ background-color: white;}");
    EXPECT_EQ(BoardToolsTest_Emu().BandCommands_Get(0).size(), 2u);
}

// The whole sequence sends job start, band data start, the packets and the band command; a job start
// the board does not answer ends it there with the failure box.
TEST_F(PrintDataTestPage, PrintDataTestPageAllStepsStopAtTheFirstFailure)
{
    TestControl page;
    PrintDataTestPage_Spin(page, PrintDataTestPage_BandIndex)->setValue(2);
    PrintDataTestPage_Spin(page, PrintDataTestPage_FrameCount)->setValue(4);
    PrintDataTestPage_Spin(page, PrintDataTestPage_FireCount)->setValue(4);
    PrintDataTestPage_Click(page, "ALL_Prepare_PrintBand");
    ASSERT_TRUE(UiTestKit::waitUntil([] {
        const auto bands = BoardToolsTest_Emu().PrintBands_Get(0);
        return !bands.empty() && bands.back().PacketsReceived >= 4;
    }));
    EXPECT_EQ(BoardToolsTest_Emu().PrintBands_Get(0).back().Band, 2);
    ASSERT_EQ(BoardToolsTest_Emu().BandCommands_Get(0).size(), 1u);
    EXPECT_EQ(BoardToolsTest_Emu().BandCommands_Get(0)[0].Index, 2);

    const size_t bandStarts = PrintDataTestPage_Commands(Pc2Board_Print_Band_Data_Start);
    SEmuPacketFault fault;
    fault.Kind = EEmuPacketFaultKind::ReplyDropped;
    fault.Command = Pc2Board_Print_Job_Start;
    BoardToolsTest_Emu().Fault_Inject(fault);
    const std::string mark = BoardToolsTest_Mark();
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    PrintDataTestPage_Click(page, "ALL_Prepare_PrintBand");
    EXPECT_EQ(UiTestKit::modalsPending(), 0u);
    EXPECT_EQ(PrintDataTestPage_Commands(Pc2Board_Print_Band_Data_Start), bandStarts);
    EXPECT_EQ(BoardToolsTest_Emu().BandCommands_Get(0).size(), 1u);
    EXPECT_NE(testlog::Log_After(mark).find("failure: job start"), std::string::npos);
}

// The monitor flag: "0x" texts of 3-10 characters reach the head board's register 9 (top byte), any
// other text does nothing; a value the device layer refuses is only logged.
TEST_F(PrintDataTestPage, PrintDataTestPageMonitorFlag)
{
    TestControl page;
    QLineEdit* flag = page.findChild<QLineEdit*>();
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->text(), "0x40");
    const auto monitor = [] { return BoardToolsTest_Emu().PacketReg_Get(0, BoardType_Head, 0, 9); };
    struct SRow
    {
        const char* text;
        bool box;           // the success box
        uint32_t register9; // 0: not written
        bool logged;
    };
    const SRow rows[] = {
        {"0x41", true, 0x41000000u, false}, {"0X42", true, 0x42000000u, false}, {"40", false, 0, false},
        {"0x", false, 0, false},            {"0x43", false, 0, true},           {"0x00000000041", false, 0, false},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.text);
        BoardToolsTest_Emu().PacketReg_Set(0, BoardType_Head, 0, 9, 0);
        flag->setText(row.text);
        const std::string mark = BoardToolsTest_Mark();
        const size_t boxes = UiTestKit::modalsSeen().size();
        if (row.box)
            UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
        PrintDataTestPage_Click(page, "Monitor Print Data : Prepare");
        EXPECT_EQ(UiTestKit::modalsSeen().size(), boxes + (row.box ? 1u : 0u));
        if (row.box)
        {
            EXPECT_EQ(UiTestKit::modalsSeen().back().text, LumbrelText::Text(412).toStdWString());
        }
        EXPECT_EQ(monitor(), row.register9);
        EXPECT_EQ(testlog::Log_After(mark).find("failure") != std::string::npos, row.logged);
    }
}

TEST_F(PrintDataTestPage, PrintDataTestPageShot)
{
    TestControl page;
    page.resize(page.sizeHint());
    LumbrelTest::Shot(&page, "TestControl");
    std::unique_ptr<TestControl> golden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_TestControl", LumbrelTest::Maker(golden));
}
