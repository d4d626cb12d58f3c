// The head MCU information pages on the emulated USB3 printer: the board selections and head-MCU
// frames of each page's reads and writes, taken from the wire record, with the boards of each row
// set in the machine's set-up step (and, between rows of one start, in memory as the pages read them).
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <map>
#include <optional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "BI_Helper.h"
#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CEmuPrinter.h"
#include "CEmuSerialDevices.h"
#include "CSerialize_HeadSetting.h"
#include "CSerialize_PrinterProperty.h"
#include "CheckBoxUI_Custom.h"
#include "DLM_Helper.h"
#include "GC_Helper.h"
#include "HeadSetting_U_McuInfoControl.h"
#include "HeadSetting_U_McuInfoControl_3200_2_4.h"
#include "HeadSetting_U_McuInfoControl_Richo.h"
#include "SettingsTestSupport.h"
#include "SoftPassword.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiTestKit.h"

using settingstest::CErrorLogMark;

namespace
{
using HeadMcuStack_Wire = std::vector<std::string>;

// The head controllers, answering each temperature or voltage read with values that count the reads
// of its kind: the k-th read gives slot s the value 100 k + 10 (s + 1) (tenths, or raw voltage).
class HeadMcuStack_Peer : public CEmuHeadControllerPeer
{
public:
    void Counts_Reset()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_reads.clear();
        m_zeros.clear();
    }
    // The next count reads of a kind (the frame's item or code) answer zeros.
    void Zeros_Set(int kind, int count)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_zeros[kind] = count;
    }

protected:
    std::optional<std::vector<uint8_t>> Answer_Make(const std::vector<uint8_t>& frame) override
    {
        std::optional<std::vector<uint8_t>> answer = CEmuHeadControllerPeer::Answer_Make(frame);
        if (!answer || answer->size() < 16)
            return answer;
        int first = -1;
        int kind = 0;
        if (frame[0] == 0x51 && frame[3] == 0 && (frame[4] == 0x03 || frame[4] == 0x08))
        {
            first = 6;
            kind = frame[4];
        }
        else if (frame[0] == 0x4E && frame.size() == 8 && (frame[5] == 0x13 || frame[5] == 0x14))
        {
            first = 7;
            kind = frame[5];
        }
        if (first < 0)
            return answer;
        const int k = ++m_reads[kind];
        const bool zero = m_zeros[kind] > 0;
        if (zero)
            --m_zeros[kind];
        for (int s = 0; s < 4; ++s)
        {
            const int value = zero ? 0 : 100 * k + 10 * (s + 1);
            (*answer)[static_cast<size_t>(first + 2 * s)] = static_cast<uint8_t>(value & 0xFF);
            (*answer)[static_cast<size_t>(first + 2 * s + 1)] = static_cast<uint8_t>(value >> 8);
        }
        return answer;
    }

private:
    std::map<int, int> m_reads;
    std::map<int, int> m_zeros;
};

class HeadMcuInfoStack : public ::testing::Test
{
protected:
    void SetUp() override { UiTestKit::UiMachineStack_Install(); }
    void TearDown() override { BI_Helper::SoftPassword_get().Level_Test_Reset(); }

    void Peer_Add()
    {
        m_peer = std::make_shared<HeadMcuStack_Peer>();
        CEmuPrinter::Instance().SerialPeer_Add(m_peer);
    }
    // The page's view of the boards between rows of one start: the main board replaced as the
    // device layer does it, the types and the protocol in memory.
    static void Row_Set(int mainBoard, int headBoard, bool newProtocol)
    {
        ASSERT_TRUE(DLM_Helper::MainBoardType_Change(mainBoard));
        SPrinterProperty_Board board = GC_Helper::PrinterProperty().Board();
        board.MainBoardType = static_cast<EMainBoardType>(mainBoard);
        board.HeadBoardType = static_cast<EHeadBoardType>(headBoard);
        ASSERT_TRUE(GC_Helper::PrinterProperty().Board_Set(board, false));
        GC_Helper::HeadSetting().Waveform().IsMcuNewCommProtocol(newProtocol);
    }
    // Board selections, head-group exchanges and head-controller frames, in wire order: "board k",
    // "hb b/g", "old item/unit", "new code".
    static HeadMcuStack_Wire Wire_Get()
    {
        HeadMcuStack_Wire wire;
        for (const SEmuWireRecord& record : CEmuPrinter::Instance().Wire_Get())
        {
            if (record.Kind == EEmuWireKind::BulkOut && record.Endpoint == 0x02)
            {
                for (size_t at = 0; at + 4 <= record.Data.size(); at += 4)
                {
                    if (record.Data[at + 3] != 0x80)
                        continue;
                    const int address = record.Data[at + 1] | (record.Data[at + 2] << 8);
                    const int value = record.Data[at];
                    if (address == 0x409A)
                        wire.push_back("board " + std::to_string(value == 2 ? 1 : value == 4 ? 2 : value == 8 ? 3 : 0));
                    else if ((address & 0xF0FF) == 0x4005 && address >= 0x4105 && address <= 0x4405)
                        wire.push_back("hb " + std::to_string((address >> 8) - 0x40) + "/" + std::to_string(value));
                }
            }
            else if (record.Kind == EEmuWireKind::Control && record.Setup.Request == 0xEC && (record.Setup.RequestType & 0x80) == 0 &&
                     record.Data.size() >= 6)
            {
                if (record.Data[0] == 0x51 && record.Data[1] == 0x5A && record.Data[2] == 0x4E && record.Data[3] != '7')
                    wire.push_back("old " + std::to_string(record.Data[4]) + "/" + std::to_string(record.Data[3]));
                else if (record.Data[0] == 0x4E && record.Data[1] == 0x5A && record.Data[2] == 0x51)
                    wire.push_back("new " + std::to_string(record.Data[5]));
            }
        }
        return wire;
    }
    static std::vector<std::u16string> Texts(const UiTestKit::BusRecorder& bus)
    {
        std::vector<std::u16string> texts;
        for (const SBrannochMessage& message : bus.messages())
            if (message.id == EBrannochId::Text_Message)
                texts.push_back(message.Text_Get());
        return texts;
    }
    static std::u16string Text(std::initializer_list<int> ids)
    {
        const std::wstring text = CC_LocalString().StringConnect(ids);
        return std::u16string(text.begin(), text.end());
    }

    std::shared_ptr<HeadMcuStack_Peer> m_peer;
};
} // namespace

// The set-up step's boards are the ones the stack starts on.
TEST_F(HeadMcuInfoStack, TheStackStartsOnTheSetUpBoards)
{
    UiTestKit::UiMachine machine("usb3-default", UiTestKit::UiMachine::ETier::Stack, [] {
        UiTestKit::UiMachine::Boards_Set({.mainBoard = 3, .headBoard = 136, .heads = 6});
    });
    ASSERT_TRUE(machine.stackUp());
    EXPECT_EQ(static_cast<int>(DLM_Helper::GetHeadBoardIndex()), 136);
    EXPECT_EQ(static_cast<int>(GC_Helper::PrinterProperty().EMainBoardType_Get()), 3);
    EXPECT_EQ(GC_Helper::PrinterProperty().HeadNums_Get(), 6);
}

// The common page's reads per main board, head count and protocol (version read included).
TEST_F(HeadMcuInfoStack, CommonPageSequencesPerBoard)
{
    UiTestKit::UiMachine machine("usb3-default", UiTestKit::UiMachine::ETier::Stack,
                                 [] { UiTestKit::UiMachine::Boards_Set({.mainBoard = 3, .headBoard = 136}); });
    ASSERT_TRUE(machine.stackUp());
    Peer_Add();
    const struct
    {
        int mainBoard, headBoard, heads;
        bool newProtocol;
        HeadMcuStack_Wire wire;
    } rows[] = {
        {3, 0, 1, false, {"board 0", "old 0/143", "board 1", "old 8/0"}},
        {3, 0, 2, false, {"board 0", "old 0/143", "board 0", "old 8/0", "board 1", "old 8/1"}},
        {5, 0, 6, false, {"board 0", "old 0/143", "board 0", "old 3/0", "old 8/0", "board 1", "old 3/0", "old 8/0"}},
        {5, 0, 16, true, {"board 0", "new 16", "board 0", "new 19", "new 20", "board 1", "new 19", "new 20", "board 2", "new 19",
                          "new 20", "board 3", "new 19", "new 20"}},
        {3, 0, 10, true, {"board 0", "new 16", "board 0", "hb 1/1", "new 19", "new 20", "hb 1/2", "new 19", "new 20", "board 1",
                          "hb 2/1", "new 19", "new 20", "hb 2/2", "new 19", "new 20"}},
        {0, 136, 4, true, {"new 16", "hb 1/1", "new 19", "new 20", "hb 1/2", "new 19", "new 20"}},
        {4, 0, 6, true, {"new 16", "board 0", "new 19", "new 20", "board 1", "new 19", "new 20"}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "main board " << row.mainBoard << ", " << row.heads << " heads, new " << row.newProtocol);
        Row_Set(row.mainBoard, row.headBoard, row.newProtocol);
        m_peer->Counts_Reset();
        UiTestKit::HostWindow host(1900, 1000);
        CErrorLogMark log;
        CEmuPrinter::Instance().Records_Clear();
        auto* page = new HeadSetting_U_McuInfoControl(host.pmp(), row.heads);
        host.add(page);
        host.show();
        EXPECT_EQ(Wire_Get(), row.wire);
        const std::vector<SMcuInfoItem>& items = page->Items_Get();
        if (row.mainBoard == 5 && row.heads == 16)
        {
            // Heads 5-8 from the second pair of blocks, slots 0-3.
            EXPECT_EQ(items[4].temperature->GetText().str(), L"21.00");
            EXPECT_EQ(items[7].temperature->GetText().str(), L"24.00");
            EXPECT_EQ(items[15].temperature->GetText().str(), L"44.00");
        }
        if (row.mainBoard == 4)
        {
            // Slots 4 and 5 do not exist: the fields keep their text, one failure.
            EXPECT_EQ(items[3].temperature->GetText().str(), L"24.00");
            EXPECT_EQ(items[4].temperature->GetText().str(), L"");
            EXPECT_EQ(items[5].temperature->GetText().str(), L"");
            EXPECT_EQ(log.Count("failure: heads past the four slots"), 1u);
        }
        if (row.mainBoard == 5 && row.heads == 6)
        {
            EXPECT_EQ(items[4].temperature->GetText().str(), L"21.00");
            EXPECT_EQ(items[5].temperature->GetText().str(), L"22.00");
        }
    }
}

// Without access function 19 the voltages are read all the same.
TEST_F(HeadMcuInfoStack, VoltagesAreReadWithoutTheirRow)
{
    UiTestKit::UiMachine machine("usb3-default", UiTestKit::UiMachine::ETier::Stack);
    ASSERT_TRUE(machine.stackUp());
    Peer_Add();
    BI_Helper::SoftPassword_get().Permit_Test_Set({});
    Row_Set(0, 0, true);
    UiTestKit::HostWindow host;
    CEmuPrinter::Instance().Records_Clear();
    auto* page = new HeadSetting_U_McuInfoControl(host.pmp(), 2);
    host.add(page);
    host.show();
    EXPECT_EQ(Wire_Get(), (HeadMcuStack_Wire{"new 16", "new 19", "new 20", "new 19", "new 20"}));
    EXPECT_EQ(page->Items_Get()[1].voltage, nullptr);
    EXPECT_EQ(page->Items_Get()[1].temperature->GetText().str(), L"21.00");
}

// A zero reading of the new protocol is read once more; a second zero is shown.
TEST_F(HeadMcuInfoStack, AZeroReadingIsReadAgain)
{
    UiTestKit::UiMachine machine("usb3-default", UiTestKit::UiMachine::ETier::Stack);
    ASSERT_TRUE(machine.stackUp());
    Peer_Add();
    Row_Set(0, 0, true);
    m_peer->Zeros_Set(0x13, 2); // head 1's temperature, twice
    m_peer->Zeros_Set(0x14, 1); // head 1's voltage, once
    UiTestKit::HostWindow host;
    CEmuPrinter::Instance().Records_Clear();
    auto* page = new HeadSetting_U_McuInfoControl(host.pmp(), 2);
    host.add(page);
    host.show();
    EXPECT_EQ(Wire_Get(), (HeadMcuStack_Wire{"new 16", "new 19", "new 19", "new 20", "new 20", "new 19", "new 20"}));
    EXPECT_EQ(page->Items_Get()[0].temperature->GetText().str(), L"0.00");
    EXPECT_NE(page->Items_Get()[0].voltage->GetText().str(), L"0.00");
    EXPECT_EQ(page->Items_Get()[1].temperature->GetText().str(), L"31.00");
}

// A board selection and the reads after it are one serial sequence: a thread that selects another
// board under the serial mutex meanwhile waits until the page's sequence ends, and the page's reads
// inside its sequence do not deadlock.
TEST_F(HeadMcuInfoStack, ASelectionAndItsReadsAreOneSequence)
{
    UiTestKit::UiMachine machine("usb3-default", UiTestKit::UiMachine::ETier::Stack,
                                 [] { UiTestKit::UiMachine::Boards_Set({.mainBoard = 3}); });
    ASSERT_TRUE(machine.stackUp());
    Peer_Add();
    Row_Set(3, 0, false);
    UiTestKit::HostWindow host;
    auto* page = new HeadSetting_U_McuInfoControl(host.pmp(), 2);
    host.add(page);
    host.show();
    CEmuPrinter::Instance().Records_Clear();
    ASSERT_TRUE(UiTestKit::click(page->Refresh_Get()));
    EXPECT_EQ(Wire_Get(), (HeadMcuStack_Wire{"board 0", "old 0/143", "board 0", "old 8/0", "board 1", "old 8/1"}));
    CEmuPrinter::Instance().Records_Clear();
    std::atomic<bool> stop{false};
    std::thread other([&stop] {
        while (!stop)
        {
            {
                std::lock_guard<std::mutex> hold(DLM_Helper::SerMutex());
                DLM_Helper::HeadBoardExchang_doublefirber(1);
            }
            // Paced, so that the wire record keeps room for the page's frames.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(UiTestKit::click(page->Refresh_Get()));
    stop = true;
    other.join();
    // Every read frame follows the selection of its own board.
    const HeadMcuStack_Wire wire = Wire_Get();
    std::string board;
    int reads = 0;
    for (const std::string& entry : wire)
    {
        if (entry.rfind("board", 0) == 0)
        {
            board = entry;
        }
        else if (entry == "old 0/143" || entry == "old 8/0")
        {
            ++reads;
            EXPECT_EQ(board, "board 0") << entry << " " << reads;
        }
        else if (entry == "old 8/1")
        {
            EXPECT_EQ(board, "board 1");
        }
    }
    EXPECT_GE(reads, 40);
}

// The six-head boards read codes 179 then 187 whatever the flag; a target write sends code 20, then
// code 24 with the buffer from byte 8; its outcome is told with the caption and 432 or 155. Another
// thread's serial exchange waits while a write runs.
TEST_F(HeadMcuInfoStack, SixHeadReadsAndWrites)
{
    UiTestKit::UiMachine machine("usb3-default", UiTestKit::UiMachine::ETier::Stack,
                                 [] { UiTestKit::UiMachine::Boards_Set({.headBoard = 165, .heads = 6}); });
    ASSERT_TRUE(machine.stackUp());
    Peer_Add();
    HeadSetting_Waveform::SVoltTemp voltTemp;
    voltTemp.Temperature_target_list = {40.0f, 20.5f, 30.0f, 31.0f, 32.0f, 33.0f};
    ASSERT_TRUE(GC_Helper::HeadSetting().Waveform_VoltTemp_Set(voltTemp, false));
    for (bool newProtocol : {false, true})
    {
        GC_Helper::HeadSetting().Waveform().IsMcuNewCommProtocol(newProtocol);
        UiTestKit::HostWindow host;
        auto* page = new HeadSetting_U_McuInfoControl_3200_2_4(host.pmp(), 6);
        host.add(page);
        host.show();
        CEmuPrinter::Instance().Records_Clear();
        ASSERT_TRUE(UiTestKit::click(page->Refresh_Get()));
        EXPECT_EQ(Wire_Get(), (HeadMcuStack_Wire{"new 16", "new 16", "new 179", "new 187"}));

        CEmuPrinter::Instance().Records_Clear();
        UiTestKit::BusRecorder bus;
        ASSERT_TRUE(UiTestKit::click(page->WriteTarget_Get()));
        EXPECT_EQ(Wire_Get(), (HeadMcuStack_Wire{"new 20", "new 24"}));
        const auto first = m_peer->RicohTargets_Get(20, true);
        const auto second = m_peer->RicohTargets_Get(24, true);
        ASSERT_TRUE(first && second);
        EXPECT_EQ(*first, (std::array<uint8_t, 8>{0x90, 1, 0xCD, 0, 0x2C, 1, 0x36, 1}));
        EXPECT_EQ(*second, (std::array<uint8_t, 8>{0x40, 1, 0x4A, 1, 0, 0, 0, 0}));
        EXPECT_EQ(Texts(bus), (std::vector<std::u16string>{Text({502, 439, 440, 432})}));
    }
}

// The Ricoh page: one request per read for two heads, the second frame's code by board type, the old
// protocol's items, and all sixteen bytes of the old protocol's version reply.
TEST_F(HeadMcuInfoStack, RicohReadsAndWrites)
{
    UiTestKit::UiMachine machine("usb3-default", UiTestKit::UiMachine::ETier::Stack,
                                 [] { UiTestKit::UiMachine::Boards_Set({.headBoard = 193, .heads = 2}); });
    ASSERT_TRUE(machine.stackUp());
    Peer_Add();
    HeadSetting_Waveform::SVoltTemp voltTemp;
    voltTemp.Temperature_target_list = {40.9f, 25.0f, 26.0f, 27.0f, 28.0f};
    voltTemp.Temperature_offset_list = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f};
    voltTemp.McuNewCommProtocol = true;
    ASSERT_TRUE(GC_Helper::HeadSetting().Waveform_VoltTemp_Set(voltTemp, false));
    const auto reading = [](short degrees) {
        const short r = DLM_Helper::THM_JET_TmpToRes(degrees);
        return std::pair<uint8_t, uint8_t>{static_cast<uint8_t>(r & 0xFF), (r & 0xFF00) != 0 ? 1 : 0};
    };
    {
        UiTestKit::HostWindow host;
        CEmuPrinter::Instance().Records_Clear();
        auto* page = new HeadSetting_U_McuInfoControl_Richo(host.pmp(), 2);
        host.add(page);
        host.show();
        EXPECT_EQ(Wire_Get(), (HeadMcuStack_Wire{"new 16", "new 179"}));
        CEmuPrinter::Instance().Records_Clear();
        ASSERT_TRUE(UiTestKit::click(page->WriteTarget_Get()));
        EXPECT_EQ(Wire_Get(), (HeadMcuStack_Wire{"new 20"}));
        const auto r40 = reading(40);
        const auto r25 = reading(25);
        EXPECT_EQ(m_peer->RicohTargets_Get(20, true), (std::array<uint8_t, 8>{r40.first, r40.second, r25.first, r25.second, 0, 0, 0, 0}));
    }
    const struct
    {
        int board;
        bool newProtocol;
        HeadMcuStack_Wire targets, offsets;
    } rows[] = {
        {202, true, {"new 20", "new 22"}, {"new 19", "new 21"}},
        {193, true, {"new 20", "new 24"}, {"new 19", "new 23"}},
        {194, false, {"old 4/71", "old 8/71"}, {"old 3/71", "old 7/71"}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.board);
        Row_Set(0, row.board, row.newProtocol);
        UiTestKit::HostWindow host;
        CEmuPrinter::Instance().Records_Clear();
        auto* page = new HeadSetting_U_McuInfoControl_Richo(host.pmp(), 5);
        host.add(page);
        host.show();
        EXPECT_EQ(Wire_Get(), row.newProtocol ? (HeadMcuStack_Wire{"new 16", "new 179", "new 187"})
                                              : (HeadMcuStack_Wire{"old 0/71", "old 163/71", "old 169/71"}));
        if (!row.newProtocol)
        {
            EXPECT_EQ(page->Version_Get()->GetText().str().size(), 48u);
            EXPECT_EQ(page->Version_Get()->GetText().str().substr(0, 9), L"AE 5A 4E ");
        }
        CEmuPrinter::Instance().Records_Clear();
        UiTestKit::BusRecorder bus;
        ASSERT_TRUE(UiTestKit::click(page->WriteTarget_Get()));
        EXPECT_EQ(Wire_Get(), row.targets);
        CEmuPrinter::Instance().Records_Clear();
        ASSERT_TRUE(UiTestKit::click(page->WriteOffset_Get()));
        EXPECT_EQ(Wire_Get(), row.offsets);
        EXPECT_EQ(Texts(bus), (std::vector<std::u16string>{Text({502, 439, 440, 432}), Text({502, 296, 440, 432})}));
    }
    // The second target frame of the last row: heads 5-8, only head 5 set.
    const auto r28 = reading(28);
    EXPECT_EQ(m_peer->RicohTargets_Get(8, false), (std::array<uint8_t, 8>{r28.first, r28.second, 0, 0, 0, 0, 0, 0}));
}

// Another thread's serial exchange waits while a write holds the serial mutex: it never sees one
// frame of the two sent.
TEST_F(HeadMcuInfoStack, AWriteHoldsTheSerialMutexThroughout)
{
    UiTestKit::UiMachine machine("usb3-default", UiTestKit::UiMachine::ETier::Stack,
                                 [] { UiTestKit::UiMachine::Boards_Set({.headBoard = 165, .heads = 6}); });
    ASSERT_TRUE(machine.stackUp());
    Peer_Add();
    UiTestKit::HostWindow host;
    auto* page = new HeadSetting_U_McuInfoControl_3200_2_4(host.pmp(), 6);
    host.add(page);
    host.show();
    CEmuPrinter::Instance().Records_Clear();
    std::atomic<bool> stop{false};
    std::vector<size_t> seen;
    std::thread prober([&] {
        while (!stop)
        {
            {
                std::lock_guard<std::mutex> hold(DLM_Helper::SerMutex());
                seen.push_back(Wire_Get().size());
            }
            std::this_thread::yield();
        }
    });
    ASSERT_TRUE(UiTestKit::click(page->WriteTarget_Get()));
    stop = true;
    prober.join();
    EXPECT_EQ(Wire_Get().size(), 2u);
    for (size_t frames : seen)
        EXPECT_NE(frames, 1u);
}
