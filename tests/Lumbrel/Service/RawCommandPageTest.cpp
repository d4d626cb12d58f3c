// The raw command test page on the emulated printer: typed commands and payloads, the buffer size
// shown while typing, and a typed buffer sent as one band's print data.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>

#include <vector>

#include "Debug_Test_1_Control.h"
#include "LumbrelTestSupport.h"
#include "LumbrelText.h"
#include "ServiceBoardTest.h"
#include "UiTestKit.h"

using namespace servicetest;

namespace
{
class RawCommandPage : public BoardToolsTest_Stack
{
};

struct RawCommandPage_Widgets
{
    QLineEdit* command = nullptr;
    QLineEdit* payload = nullptr;
    QTextEdit* buffer = nullptr;
    QSpinBox* bufferSize = nullptr;
    QSpinBox* bandIndex = nullptr;
    QSpinBox* byteCountOfEachFire = nullptr;
    QPushButton* send = nullptr;
    QPushButton* sendData = nullptr;
};

RawCommandPage_Widgets RawCommandPage_Find(Debug_Test_1_Control& page)
{
    QList<QLineEdit*> edits;
    for (QLineEdit* edit : page.findChildren<QLineEdit*>())
    {
        if (qobject_cast<QSpinBox*>(edit->parentWidget()) == nullptr) // a spin box's own editor is no input
            edits.push_back(edit);
    }
    const QList<QSpinBox*> boxes = page.findChildren<QSpinBox*>();
    return {edits.at(0),
            edits.at(1),
            page.findChild<QTextEdit*>(),
            boxes.at(0),
            boxes.at(1),
            boxes.at(2),
            LumbrelTest::ChildByText<QPushButton>(&page, "Send"),
            LumbrelTest::ChildByText<QPushButton>(&page, "Send Data")};
}

size_t RawCommandPage_Commands()
{
    return BoardToolsTest_Emu().PacketCommands_Get().size();
}
} // namespace

TEST(RawCommandBytes, RawCommandBytesFromTypedLists)
{
    struct SRow
    {
        const wchar_t* text;
        bool converted;
        std::vector<unsigned char> bytes;
    };
    const SRow rows[] = {
        {L"0x01, 0x7F,0xff", true, {0x01, 0x7F, 0xFF}},
        {L"0x1FF", true, {0xFF}},
        {L" 0X0a ", true, {0x0A}},
        {L"1,2", false, {}},
        {L"0x01,,0x02", false, {}},
        {L"", false, {}},
        {L"0x01,", false, {}},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(QString::fromWCharArray(row.text).toStdString());
        std::vector<unsigned char> bytes{9, 9};
        EXPECT_EQ(Debug_Test_1_Control::wstring_2_byteArray(row.text, bytes), row.converted);
        EXPECT_EQ(bytes, row.bytes);
    }
}

// 0x22 with 0x01,0x02 reaches the board as command 34 on channel 0 with those two bytes, silently;
// a code without "0x", a zero code or a malformed payload sends nothing and shows the failure box.
TEST_F(RawCommandPage, RawCommandPageSendsTypedCommands)
{
    Debug_Test_1_Control page;
    const RawCommandPage_Widgets w = RawCommandPage_Find(page);
    EXPECT_EQ(w.command->text(), "0x00");
    w.command->setText("0x22");
    w.payload->setText("0x01,0x02");
    const size_t before = RawCommandPage_Commands();
    QTest::mouseClick(w.send, Qt::LeftButton);
    const std::vector<SEmuPacketCommand> commands = BoardToolsTest_Emu().PacketCommands_Get();
    ASSERT_EQ(commands.size(), before + 1);
    EXPECT_EQ(commands.back().Channel, 0);
    EXPECT_EQ(commands.back().Code, 0x22u);
    EXPECT_EQ(commands.back().Payload, (std::vector<uint8_t>{0x01, 0x02}));

    struct SRow
    {
        const char* command;
        const char* payload;
    };
    const SRow rows[] = {{"0x00", "0x01"}, {"22", "0x01"}, {"0x", "0x01"}, {"0x22", "0x01,,0x02"}, {"0x22", ""}};
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::string(row.command) + " / " + row.payload);
        w.command->setText(row.command);
        w.payload->setText(row.payload);
        const size_t sent = RawCommandPage_Commands();
        UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
        QTest::mouseClick(w.send, Qt::LeftButton);
        ASSERT_EQ(UiTestKit::modalsPending(), 0u);
        EXPECT_EQ(UiTestKit::modalsSeen().back().text, LumbrelText::Text(148).toStdWString());
        EXPECT_EQ(RawCommandPage_Commands(), sent);
    }
}

// Typing updates the buffer size after each change, a malformed buffer (a "0x" without digits too) shows 0; Send Data sends the
// buffer as one band of the chosen index; an empty buffer shows the failure box and sends nothing.
TEST_F(RawCommandPage, RawCommandPageSendsTheBufferAsOneBand)
{
    Debug_Test_1_Control page;
    const RawCommandPage_Widgets w = RawCommandPage_Find(page);
    std::vector<int> sizes;
    QObject::connect(w.buffer, &QTextEdit::textChanged, [&] { sizes.push_back(w.bufferSize->value()); });
    QTest::keyClicks(w.buffer, "0x01,0x");
    EXPECT_EQ(sizes, (std::vector<int>{0, 0, 1, 1, 0, 0, 0}));
    w.buffer->setPlainText("0x01,0x02,0x03,0x04");
    EXPECT_EQ(w.bufferSize->value(), 4);

    w.bandIndex->setValue(3);
    w.byteCountOfEachFire->setValue(2);
    QTest::mouseClick(w.sendData, Qt::LeftButton);
    EXPECT_EQ(UiTestKit::modalsSeen().size(), 0u);
    const std::vector<SEmuPrintBand> bands = BoardToolsTest_Emu().PrintBands_Get(0);
    ASSERT_FALSE(bands.empty());
    EXPECT_EQ(bands.back().Band, 3);
    // One fire of two bytes a frame, each frame padded to the board's packet size.
    const auto& frames = bands.back().Frames;
    ASSERT_EQ(frames.size(), 2u);
    ASSERT_GE(frames.at(0).size(), 2u);
    ASSERT_GE(frames.at(1).size(), 2u);
    EXPECT_EQ(std::vector<uint8_t>(frames.at(0).begin(), frames.at(0).begin() + 2), (std::vector<uint8_t>{1, 2}));
    EXPECT_EQ(std::vector<uint8_t>(frames.at(1).begin(), frames.at(1).begin() + 2), (std::vector<uint8_t>{3, 4}));

    w.buffer->clear();
    EXPECT_EQ(w.bufferSize->value(), 0);
    const size_t bandCount = BoardToolsTest_Emu().PrintBands_Get(0).size();
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    QTest::mouseClick(w.sendData, Qt::LeftButton);
    EXPECT_EQ(UiTestKit::modalsPending(), 0u);
    EXPECT_EQ(BoardToolsTest_Emu().PrintBands_Get(0).size(), bandCount);
}

// A band the link refuses ends abnormally: the failure box.
TEST_F(RawCommandPage, RawCommandPageReportsARefusedBand)
{
    Debug_Test_1_Control page;
    const RawCommandPage_Widgets w = RawCommandPage_Find(page);
    w.buffer->setPlainText("0x01,0x02");
    SEmuPacketFault fault;
    fault.Kind = EEmuPacketFaultKind::SetRefused;
    fault.Count = 1000;
    BoardToolsTest_Emu().Fault_Inject(fault);
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    QTest::mouseClick(w.sendData, Qt::LeftButton);
    EXPECT_EQ(UiTestKit::modalsPending(), 0u);
    BoardToolsTest_Emu().PacketFaults_Clear();
}

TEST_F(RawCommandPage, RawCommandPageShot)
{
    Debug_Test_1_Control page;
    page.resize(800, 600);
    const RawCommandPage_Widgets w = RawCommandPage_Find(page);
    w.command->setText("0x22");
    w.payload->setText("0x01,0x02");
    w.buffer->setPlainText("0x01,0x02,0x03,0x04");
    LumbrelTest::Shot(&page, "Debug_Test_1_Control");
    std::unique_ptr<Debug_Test_1_Control> golden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_Debug_Test_1_Control", LumbrelTest::Maker(golden));
}
