// The band-data writer over USB against the emulated printer's print-data ring: chunks, free space,
// the check after each band and its rewrites, refused chunks, lost links, the records handed on, the
// debug dump and the panel heartbeat that lives with the writer.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "BLW_Helper.h"
#include "CC_LocalString.h"
#include "CM_Helper.h"
#include "CRyxPtrQueueBuffer.h"
#include "CSerialize_PrinterProperty.h"
#include "CustomThreadBase.h"
#include "DravikUsbFixture.h"
#include "FileHelper.h"
#include "SendPrintData_U.h"
#include "SendSerTicktockCmd_U.h"

namespace draviktest
{
namespace
{
constexpr int MiB = 1 << 20;
constexpr uint32_t Bank = 0x4000000;  // words of one print-data memory bank

std::vector<uint8_t> Bytes_Make(int count, uint8_t seed)
{
    std::vector<uint8_t> bytes(static_cast<size_t>(count));
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i * 7 + i / 251 + seed);
    return bytes;
}

// A record of the kernel's pool: a band with data, or another type with whatever its buffer holds.
BandInfo_Base* Record_Make(EBandInfoType type, const std::vector<uint8_t>& bytes, int index)
{
    auto* record = new BandInfo_Base(type);
    ExpandBuffer buffer;
    EXPECT_TRUE(buffer.buffer(bytes.data(), static_cast<int>(bytes.size())));
    EXPECT_TRUE(record->expandBuffer(buffer));
    CBandData::SProperty_1 property = record->bandData_Property_1();
    property.Index = index;
    property.AccIndex = 100 + index;
    record->bandData_Property_1(property);
    record->FireCount_Set(10 + index);
    record->XStartPrintPos_Set(20 + index);
    record->distance(30 + index);
    return record;
}

// A sent record as the sender saw it.
struct SHandedOn
{
    EBandInfoType Type;
    int ValidLen;
    int BytesCarried;
    int Index;
    int AccIndex;
    int FireCount;
    int XStart;
    int Distance;
};

std::vector<std::u16string> Texts_Of(EBrannochId id)
{
    std::vector<std::u16string> texts;
    for (const auto& message : CM_Helper::Recorded_Get())
        if (message.id == id)
            texts.push_back(message.Text_Get());
    return texts;
}

std::u16string U16(const std::wstring& text)
{
    return {text.begin(), text.end()};
}

// Data transfers that reached the board, zero-length packets left out.
std::vector<std::vector<uint8_t>> Data_Get()
{
    std::vector<std::vector<uint8_t>> data;
    for (auto& transfer : Emu().BulkSink_Transfers())
        if (!transfer.empty())
            data.push_back(std::move(transfer));
    return data;
}

std::vector<size_t> Lengths_Of(const std::vector<std::vector<uint8_t>>& transfers)
{
    std::vector<size_t> lengths;
    for (const auto& t : transfers)
        lengths.push_back(t.size());
    return lengths;
}

std::vector<uint8_t> Joined(const std::vector<std::vector<uint8_t>>& transfers)
{
    std::vector<uint8_t> all;
    for (const auto& t : transfers)
        all.insert(all.end(), t.begin(), t.end());
    return all;
}

size_t Reads_Of(uint16_t address)
{
    size_t n = 0;
    for (const auto& access : Emu().RegisterAccess_Get())
        n += !access.Write && access.Address == address ? 1 : 0;
    return n;
}

class SendPrintDataUsbTest : public DravikUsbTest
{
protected:
    void SetUp() override { Start(ELcdMode::Panel_Serial); }

    void Start(ELcdMode panel)
    {
        SPrinterProperty_Board board = GC_Helper::PrinterProperty().Board();
        board.DDRNums = 1;
        ASSERT_TRUE(GC_Helper::PrinterProperty().Board_Set(board, false));
        ASSERT_TRUE(Usb_Start(ECommunicationType::USB3, panel));
        Panels_Add();
        CM_Helper::Recorder_Start();
    }

    void TearDown() override
    {
        Writer_Delete();
        CM_Helper::Recorder_Stop();
        DebugMode_Set(false);
        std::error_code error;
        std::filesystem::remove_all(DumpFolder(), error);
        DravikUsbTest::TearDown();
    }

    static void DebugMode_Set(bool on)
    {
        SCB_CommonData data = Fendrake::CommonBasic().CommonData();
        data.IsDebugMode = on;
        EXPECT_TRUE(Fendrake::CommonBasic().CommonData(data, false));
    }

    static std::filesystem::path DumpFolder()
    {
        return FileHelper::fs_path(BLW_Helper::StartFolder_Get()) / "MyPassData";
    }

    // A new kernel's pool of these records, all in its empty list.
    void Input_Create(const std::vector<BandInfo_Base*>& records)
    {
        m_input = std::make_unique<CRyxPtrQueueBuffer<BandInfo_Base>>();
        ASSERT_TRUE(m_input->Create(records, "kernel", 0));
    }
    // The kernel's pool holding these records in its full list, in order.
    void Input_Fill(const std::vector<BandInfo_Base*>& records, bool complete)
    {
        Input_Create(records);
        Input_Push(records.size(), complete);
    }
    // Moves count records from the empty list to the full list (they were filled before Create).
    void Input_Push(size_t count, bool complete)
    {
        for (size_t i = 0; i < count; ++i)
        {
            BandInfo_Base* record = nullptr;
            ASSERT_TRUE(m_input->empty_pop(record, 0));
            ASSERT_TRUE(m_input->full_push(record, 0));
        }
        if (complete)
            m_input->complete_flag_set();
    }

    // Creates and starts the writer and a sender that takes every record handed on and returns it.
    void Writer_Start()
    {
        m_writer = std::make_unique<SendPrintData_U>();
        ASSERT_TRUE(m_writer->Create(m_input.get()));
        m_senderStop.store(false);
        CRyxPtrQueueBuffer<BandInfo_Base>* output = m_writer->GetProcessor_Output();
        ASSERT_NE(output, nullptr);
        m_sender = std::thread([this, output] {
            while (!m_senderStop.load())
            {
                BandInfo_Base* record = nullptr;
                if (!output->full_pop(record, 10))
                    continue;
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    const auto& p = record->bandData_Property_1();
                    m_handedOn.push_back({record->type(), record->Buffer_Valid_Len(), record->expandBuffer().m_validLen,
                                          p.Index, p.AccIndex, record->FireCount_Get(), record->XStartPrintPos_Get(),
                                          record->distance()});
                }
                EXPECT_TRUE(output->empty_push(record, 100));
            }
        });
        ASSERT_TRUE(m_writer->Start("SendPrintData_U"));
    }

    // The writer marked its output complete (after the input was complete and empty) and stopped, and
    // the sender has taken every record it handed on: a record goes back to the output's empty list only
    // after the sender noted it, so a whole empty list means nothing handed on is still unseen.
    bool Writer_Finished()
    {
        CRyxPtrQueueBuffer<BandInfo_Base>* output = m_writer->GetProcessor_Output();
        const bool complete = Eventually([output] { return output->complete_flag_get(); });
        EXPECT_TRUE(complete) << "the output was never marked complete";
        // 60 s of real time at the sped-up clock: the thread ends right after marking its output.
        const bool exited = complete && m_writer->Wait_Exit(600000);
        EXPECT_TRUE(!complete || exited) << "the writer did not stop";
        const bool taken = exited && Eventually([output] { return output->empty_element_count() == output->element_count(); });
        EXPECT_TRUE(!exited || taken) << "records handed on were never taken";
        return taken;
    }

    void Writer_Delete()
    {
        if (m_writer)
            m_writer->StopAndWaitExit(CTiberonClock::Infinite);
        m_senderStop.store(true);
        if (m_sender.joinable())
            m_sender.join();
        m_writer.reset();
    }
    // The writer goes before the pool it returns records to.
    ~SendPrintDataUsbTest() override { Writer_Delete(); }

    std::vector<SHandedOn> HandedOn()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_handedOn;
    }

    // Starts the writer on a pool of these records, none given yet, and waits until it has cleared the
    // board's print data (its three zero-length packets): the ring is then the test's to set.
    void Writer_StartIdle(const std::vector<BandInfo_Base*>& records)
    {
        Input_Create(records);
        Writer_Start();
        ASSERT_TRUE(Eventually([] { return Emu().BulkSink_ZeroLengthCount() >= 3; }));
    }

    // Connecting messages the alternative panel received: its register 0x0009 written with 1 at Modbus
    // address 0x08.
    size_t Heartbeats() const
    {
        size_t n = 0;
        for (const auto& frame : m_altPanel->Received_Get())
            n += frame.size() >= 6 && frame[0] == 0x08 && frame[1] == 0x06 && frame[2] == 0x00 && frame[3] == 0x09 &&
                         frame[5] == 0x01
                     ? 1
                     : 0;
        return n;
    }

    std::unique_ptr<CRyxPtrQueueBuffer<BandInfo_Base>> m_input;
    std::unique_ptr<SendPrintData_U> m_writer;
    std::thread m_sender;
    std::atomic<bool> m_senderStop{false};
    std::mutex m_mutex;
    std::vector<SHandedOn> m_handedOn;
};

// Whether a thread of this process bears the name.
bool SendPrintDataUsbTest_ThreadNamed(const std::string& name)
{
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error))
    {
        std::ifstream in(task.path() / "comm");
        std::string comm;
        std::getline(in, comm);
        if (comm == name)
            return true;
    }
    return false;
}

// The alternative panel's address for the heartbeat's frames (register 0x0009 written at Modbus
// address 0x08), ahead of the panel itself by the longer prefix. Once armed, it holds the next frame's
// send inside the exchange until the sending procedure's stop is asked, then stays silent.
class CHeartbeatHoldPeer : public IEmuSerialPeer
{
public:
    void Arm() { m_armed = true; }
    bool Held() const { return m_held.load(); }
    bool StopSeen() const { return m_stopSeen.load(); }

    size_t Frame_MatchLength(const std::vector<uint8_t>& frame) const override
    {
        return frame.size() >= 4 && frame[0] == 0x08 && frame[1] == 0x06 && frame[2] == 0x00 && frame[3] == 0x09 ? 4 : 0;
    }
    void Frame_Receive(const std::vector<uint8_t>&) override
    {
        if (!m_armed.exchange(false))
            return;
        m_held = true;
        // Bounded, in real time: a stop that never comes fails the test instead of hanging it.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!CustomThreadBase::CurrentLoop_StopAsked() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        m_stopSeen = CustomThreadBase::CurrentLoop_StopAsked();
    }
    std::optional<SEmuSerialReply> Reply_Take(uint32_t) override { return std::nullopt; }

private:
    std::atomic<bool> m_armed{false};
    std::atomic<bool> m_held{false};
    std::atomic<bool> m_stopSeen{false};
};

// Leaves n words of free space in the ring: the write address n words before the read address.
void Free_Set(uint32_t words)
{
    constexpr uint32_t write = 0x100000;
    Emu().PrintRing_Preset(write, write + words);
}
} // namespace

TEST_F(SendPrintDataUsbTest, AFiveMiBBandGoesOutAsTwoTwoAndOneMiBThenItsTail)
{
    const std::vector<uint8_t> band = Bytes_Make(5 * MiB, 1);
    Input_Fill({Record_Make(EBandInfoType::PrintData, band, 4)}, true);
    Writer_Start();
    ASSERT_TRUE(Writer_Finished());

    // The start's data clear, the three chunks, the end of the band, the end of the job.
    std::vector<size_t> lengths;
    for (const auto& transfer : Emu().BulkSink_Transfers())
        lengths.push_back(transfer.size());
    const std::vector<size_t> expected = {0, 0, 0, 2 * MiB, 2 * MiB, MiB, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(lengths, expected);
    EXPECT_TRUE(Joined(Data_Get()) == band);
    EXPECT_EQ(Emu().PrintRing_Write_Get(), 5u * MiB / 2);
    EXPECT_EQ(Emu().PrintRing_ClearCount(), 1u);
    EXPECT_TRUE(Texts_Of(EBrannochId::PrintData_Cleared).empty());

    // The record goes on without its bytes; the kernel's record is back in its pool.
    const auto handedOn = HandedOn();
    ASSERT_EQ(handedOn.size(), 1u);
    EXPECT_EQ(handedOn[0].Type, EBandInfoType::PrintData);
    EXPECT_EQ(handedOn[0].ValidLen, 5 * MiB);
    EXPECT_EQ(handedOn[0].BytesCarried, 0);
    EXPECT_EQ(handedOn[0].Index, 4);
    EXPECT_EQ(handedOn[0].AccIndex, 104);
    EXPECT_EQ(handedOn[0].FireCount, 14);
    EXPECT_EQ(handedOn[0].XStart, 24);
    EXPECT_EQ(handedOn[0].Distance, 34);
    EXPECT_EQ(m_input->empty_element_count(), 1);
}

TEST_F(SendPrintDataUsbTest, RecordsQueuedBeforeTheInputCompletedAreAllHandedOnInOrderThenTheJobEnds)
{
    const std::vector<uint8_t> first = Bytes_Make(1000, 2);
    const std::vector<uint8_t> move = Bytes_Make(10, 3);
    const std::vector<uint8_t> second = Bytes_Make(3000, 4);
    Input_Fill({Record_Make(EBandInfoType::PrintData, first, 0), Record_Make(EBandInfoType::Move, move, 1),
                Record_Make(EBandInfoType::PrintData, second, 2)},
               true);
    Writer_Start();
    ASSERT_TRUE(Writer_Finished());

    const auto handedOn = HandedOn();
    ASSERT_EQ(handedOn.size(), 3u);
    EXPECT_EQ(handedOn[0].Type, EBandInfoType::PrintData);
    EXPECT_EQ(handedOn[1].Type, EBandInfoType::Move);
    EXPECT_EQ(handedOn[1].ValidLen, 10);  // whatever its buffer holds, never written to the board
    EXPECT_EQ(handedOn[2].ValidLen, 3000);
    const auto data = Data_Get();
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(data[0], first);
    EXPECT_EQ(data[1], second);
    EXPECT_EQ(Emu().PrintRing_Write_Get(), 2000u);
    // The job's end follows the last band's end.
    const auto all = Emu().BulkSink_Transfers();
    ASSERT_GE(all.size(), 6u);
    for (size_t i = all.size() - 6; i < all.size(); ++i)
        EXPECT_TRUE(all[i].empty());
    EXPECT_EQ(m_input->empty_element_count(), 3);
}

TEST_F(SendPrintDataUsbTest, WithOneFreeBlockOneChunkGoesOutThenTheWriterWaitsForRoom)
{
    const std::vector<uint8_t> band = Bytes_Make(3 * MiB, 5);
    Writer_StartIdle({Record_Make(EBandInfoType::PrintData, band, 0)});
    Free_Set((1u << 21) + 100);
    Input_Push(1, true);

    ASSERT_TRUE(Eventually([] { return Emu().BulkSink_Bytes() >= 2u * MiB; }));
    const size_t reads = Reads_Of(0x4044);
    ASSERT_TRUE(Eventually([reads] { return Reads_Of(0x4044) >= reads + 5; }));  // it reads the ring again
    EXPECT_EQ(Emu().BulkSink_Bytes(), 2u * MiB);
    Emu().PrintRing_ReadRate_Set(CEmuPrinter::PrintRing_ReadAtOnce);
    ASSERT_TRUE(Writer_Finished());
    EXPECT_EQ(Lengths_Of(Data_Get()), (std::vector<size_t>{2 * MiB, MiB}));
    EXPECT_TRUE(Joined(Data_Get()) == band);
}

TEST_F(SendPrintDataUsbTest, InDebugModeTheWriterNeitherWaitsForRoomNorComparesTheWrittenSize)
{
    DebugMode_Set(true);
    const std::vector<uint8_t> band = Bytes_Make(MiB, 6);
    Writer_StartIdle({Record_Make(EBandInfoType::PrintData, band, 0)});
    Free_Set(1);  // one word free: no whole block
    Emu().PrintRing_WriteLag_Set(10);
    Input_Push(1, true);
    ASSERT_TRUE(Writer_Finished());
    EXPECT_TRUE(Joined(Data_Get()) == band);
    EXPECT_EQ(Emu().PrintRing_ClearCount(), 1u);
    EXPECT_TRUE(Texts_Of(EBrannochId::PrintData_Cleared).empty());
    EXPECT_EQ(HandedOn().size(), 1u);
}

TEST_F(SendPrintDataUsbTest, AWriteAddressLaggingBehindTheBandRewritesItAfterThreeSeconds)
{
    std::atomic<int64_t> clearedAt{0};
    static std::atomic<int64_t>* s_clearedAt = nullptr;
    s_clearedAt = &clearedAt;
    const BrannochCallback onCleared = [](void*, EBrannochId id, const unsigned char*, unsigned int) {
        if (id == EBrannochId::PrintData_Cleared)
            s_clearedAt->store(CTiberonClock::Now_ms());
        return true;
    };
    ASSERT_TRUE(CM_Helper::Callback_Add(nullptr, onCleared));
    const std::string marker = Log_Mark();
    const int64_t start = CTiberonClock::Now_ms();

    const std::vector<uint8_t> band = Bytes_Make(4000, 7);
    Writer_StartIdle({Record_Make(EBandInfoType::PrintData, band, 0)});
    Emu().PrintRing_WriteLag_Set(3);
    Input_Push(1, true);
    ASSERT_TRUE(Writer_Finished());
    EXPECT_TRUE(CM_Helper::Callback_Remove(nullptr, onCleared));

    EXPECT_EQ(Texts_Of(EBrannochId::Step_Info),
              (std::vector<std::u16string>{u"S_U:Waiting to rewrite ddr data!", u"S_U:Prepare to rewrite ddr data!"}));
    EXPECT_EQ(Texts_Of(EBrannochId::PrintData_Cleared).size(), 1u);
    EXPECT_GE(clearedAt.load() - start, 3000);
    EXPECT_EQ(Emu().PrintRing_ClearCount(), 2u);
    const auto data = Data_Get();
    ASSERT_EQ(data.size(), 2u);  // the band, then the band again after the clear
    EXPECT_EQ(data[0], band);
    EXPECT_EQ(data[1], band);
    EXPECT_EQ(Emu().PrintRing_Write_Get(), 2000u);
    EXPECT_EQ(HandedOn().size(), 1u);
    const std::string errors = Log_After(marker);
    EXPECT_NE(errors.find("相差=4 GetSdromValidSize more than 3s"), std::string::npos) << errors;
}

TEST_F(SendPrintDataUsbTest, ABandLargerThanTheWholeRingAsksTheOperatorToCancelThePrint)
{
    Emu().BulkSink_CountOnly_Set(true);
    const int length = 2 * static_cast<int>(Bank) + 2;
    ExpandBuffer big;
    ASSERT_TRUE(big.buffer_valid_len(length, true, false));
    auto* record = new BandInfo_Base(EBandInfoType::PrintData);
    ASSERT_TRUE(record->expandBuffer(big));
    big = ExpandBuffer();
    Input_Fill({record}, true);
    Writer_Start();

    ASSERT_TRUE(Eventually([] { return !Texts_Of(EBrannochId::Print_Cancel).empty(); }));
    Writer_Delete();
    const auto recorded = CM_Helper::Recorded_Get();
    std::vector<EBrannochId> ids;
    for (const auto& message : recorded)
        if (message.id == EBrannochId::Text_Message || message.id == EBrannochId::Print_Cancel)
            ids.push_back(message.id);
    EXPECT_EQ(ids, (std::vector<EBrannochId>{EBrannochId::Text_Message, EBrannochId::Print_Cancel}));
    EXPECT_EQ(Texts_Of(EBrannochId::Text_Message).at(0), U16(CC_LocalString().StringResource(437)));
    EXPECT_EQ(m_input->empty_element_count(), 1);  // the record held at the stop went back
}

TEST_F(SendPrintDataUsbTest, ALinkLostInsideABandRewritesItFromItsStart)
{
    const std::vector<uint8_t> band = Bytes_Make(5 * MiB, 8);
    Writer_StartIdle({Record_Make(EBandInfoType::PrintData, band, 0)});
    Free_Set((1u << 21) + 100);
    Input_Push(1, true);
    ASSERT_TRUE(Eventually([] { return Emu().BulkSink_Bytes() >= 2u * MiB; }));
    const size_t reads = Reads_Of(0x4044);
    ASSERT_TRUE(Eventually([reads] { return Reads_Of(0x4044) >= reads + 2; }));  // waiting for room

    DLM_Helper::SetUsbLinkStatus(false);
    ASSERT_TRUE(Eventually([this] { return m_writer->IsRelinking(); }));
    Emu().PrintRing_ReadRate_Set(CEmuPrinter::PrintRing_ReadAtOnce);
    DLM_Helper::SetUsbLinkStatus(true);
    ASSERT_TRUE(Writer_Finished());

    EXPECT_EQ(Lengths_Of(Data_Get()), (std::vector<size_t>{2 * MiB, 2 * MiB, 2 * MiB, MiB}));
    std::vector<std::vector<uint8_t>> rewritten = Data_Get();
    rewritten.erase(rewritten.begin());
    EXPECT_TRUE(Joined(rewritten) == band);
    EXPECT_EQ(Emu().PrintRing_ClearCount(), 2u);
    EXPECT_EQ(Texts_Of(EBrannochId::PrintData_Cleared).size(), 1u);
    EXPECT_EQ(Texts_Of(EBrannochId::Step_Info), (std::vector<std::u16string>{u"S_U:Prepare to rewrite ddr data!"}));
    EXPECT_EQ(HandedOn().size(), 1u);
}

TEST_F(SendPrintDataUsbTest, ARelinkBetweenBandsGoesOnWithoutClearingTheBoard)
{
    Writer_StartIdle({Record_Make(EBandInfoType::PrintData, Bytes_Make(1000, 9), 0)});

    DLM_Helper::MachReadyStatus_set(0);
    ASSERT_TRUE(Eventually([this] { return m_writer->IsRelinking(); }));
    DLM_Helper::MachReadyStatus_set(1);
    ASSERT_TRUE(Eventually([this] { return !m_writer->IsRelinking(); }));
    Input_Push(1, true);
    ASSERT_TRUE(Writer_Finished());

    EXPECT_EQ(Emu().PrintRing_ClearCount(), 1u);
    EXPECT_TRUE(Texts_Of(EBrannochId::PrintData_Cleared).empty());
    EXPECT_TRUE(Texts_Of(EBrannochId::Step_Info).empty());
    EXPECT_EQ(Data_Get().size(), 1u);
    EXPECT_EQ(HandedOn().size(), 1u);
}

TEST_F(SendPrintDataUsbTest, TheHeartbeatSendsOnlyWhileTheLinkIsUp)
{
    DLM_Helper::SetUsbLinkStatus(false);
    SendSerTicktockCmd_U heartbeat;
    EXPECT_TRUE(heartbeat.Create());
    ASSERT_TRUE(heartbeat.Wait_PrepareComplete(20000));
    CTiberonClock::Sleep_ms(300);
    EXPECT_EQ(Heartbeats(), 0u);
    DLM_Helper::SetUsbLinkStatus(true);
    ASSERT_TRUE(Eventually([this] { return Heartbeats() >= 3; }));
    EXPECT_TRUE(heartbeat.StopAndWaitExit(20000));
}

// Chunks that stop after some bytes: the writer reads the ring and writes exactly the missing rest,
// counted from the band's start, so the band is whole without a clear.
struct SRefusedCase
{
    const char* Name;
    int BandBytes;
    std::vector<uint32_t> StopAfter;  // one refused chunk per entry
    std::vector<size_t> Expected;     // data transfers the board received
    uint32_t Resets;  // USB restart requests
};

void PrintTo(const SRefusedCase& c, std::ostream* os)
{
    *os << c.Name;
}

class RefusedChunkTest : public SendPrintDataUsbTest, public ::testing::WithParamInterface<SRefusedCase>
{
};

TEST_P(RefusedChunkTest, TheMissingRestIsWrittenAndTheBandCompletesWithoutARewrite)
{
    const SRefusedCase& c = GetParam();
    const std::vector<uint8_t> band = Bytes_Make(c.BandBytes, 10);
    Writer_StartIdle({Record_Make(EBandInfoType::PrintData, band, 0)});
    for (uint32_t bytes : c.StopAfter)
        Emu().Fault_Inject({EEmuFaultKind::PartialWrite, EEmuFaultTarget::Endpoint, 0x01, 1, 0, bytes});
    Input_Push(1, true);
    ASSERT_TRUE(Writer_Finished());

    EXPECT_EQ(Lengths_Of(Data_Get()), c.Expected);
    EXPECT_TRUE(Joined(Data_Get()) == band);
    EXPECT_EQ(Emu().PrintRing_Write_Get(), static_cast<uint32_t>(c.BandBytes / 2));
    EXPECT_EQ(Emu().PrintRing_ClearCount(), 1u);
    EXPECT_TRUE(Texts_Of(EBrannochId::PrintData_Cleared).empty());
    EXPECT_EQ(Emu().Reset_Count(), c.Resets);
    EXPECT_EQ(HandedOn().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Chunks, RefusedChunkTest,
    ::testing::Values(SRefusedCase{"TheLast120BytesOfA200ByteBandFromByte80", 200, {80}, {80, 120}, 0},
                      SRefusedCase{"OneIn5MiB", 5 * MiB, {1000}, {1000, 2 * MiB, 2 * MiB, MiB - 1000}, 0},
                      SRefusedCase{"TwoIn5MiB", 5 * MiB, {1000, 2000}, {1000, 2000, 2 * MiB, 2 * MiB, MiB - 3000}, 0},
                      SRefusedCase{"FiveRestartTheUsbDevice",
                                   5 * MiB,
                                   {100, 100, 100, 100, 100},
                                   {100, 100, 100, 100, 100, 2 * MiB, 2 * MiB, MiB - 500},
                                   1}),
    [](const ::testing::TestParamInfo<SRefusedCase>& info) { return std::string(info.param.Name); });

// The dump: one file per band with data while the folder "MyPassData" below the start folder exists.
TEST_F(SendPrintDataUsbTest, BandsAreDumpedOnlyWhileTheDumpFolderExists)
{
    for (const char* folder : {"absent", "a file", "present"})
    {
        SCOPED_TRACE(folder);
        std::error_code error;
        std::filesystem::remove_all(DumpFolder(), error);
        if (std::string(folder) == "a file")
            std::ofstream(DumpFolder()) << "x";
        if (std::string(folder) == "present")
        {
            ASSERT_TRUE(std::filesystem::create_directories(DumpFolder()));
        }
        const std::vector<uint8_t> first = Bytes_Make(600, 11);
        const std::vector<uint8_t> second = Bytes_Make(800, 12);
        Input_Fill({Record_Make(EBandInfoType::PrintData, first, 0), Record_Make(EBandInfoType::Move, {}, 1),
                    Record_Make(EBandInfoType::PrintData, second, 2)},
                   true);
        Writer_Start();
        ASSERT_TRUE(Writer_Finished());
        Writer_Delete();

        if (std::string(folder) == "absent")
        {
            EXPECT_FALSE(std::filesystem::exists(DumpFolder()));
        }
        if (std::string(folder) == "a file")
        {
            EXPECT_TRUE(std::filesystem::is_regular_file(DumpFolder()));
        }
        if (std::string(folder) != "present")
            continue;
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(DumpFolder()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"_0.bin", "_1.bin"}));
        for (const auto& [name, bytes] : {std::pair{"_0.bin", first}, std::pair{"_1.bin", second}})
        {
            std::ifstream in(DumpFolder() / name, std::ios::binary);
            EXPECT_EQ(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}), bytes) << name;
        }
    }
}

// The heartbeat lives with the writer in every panel mode but the alternative panel's own.
class HeartbeatTest : public SendPrintDataUsbTest, public ::testing::WithParamInterface<ELcdMode>
{
protected:
    void SetUp() override { Start(GetParam()); }

    static bool ThreadNamed(const std::string& name) { return SendPrintDataUsbTest_ThreadNamed(name); }
};

TEST_P(HeartbeatTest, RunsForTheLifeOfTheWriterUnlessThePanelIsTheAlternativeOne)
{
    const bool expected = GetParam() != ELcdMode::Panel_Serial;
    Input_Create({});
    Writer_Start();
    EXPECT_EQ(m_writer->Heartbeat_Exists(), expected);
    if (expected)
    {
        ASSERT_TRUE(Eventually([this] { return Heartbeats() >= 2; }));
        ASSERT_TRUE(Eventually([] { return ThreadNamed("SendSerTicktock"); }));
    }
    Writer_Delete();
    const size_t sent = Heartbeats();
    // A joined thread leaves the task list a moment after the join returns; one still running would
    // also go on sending, which the count below shows.
    EXPECT_TRUE(Eventually([] { return !ThreadNamed("SendSerTicktock"); }));
    CTiberonClock::Sleep_ms(300);
    EXPECT_EQ(Heartbeats(), sent);
    if (!expected)
    {
        EXPECT_EQ(sent, 0u);
    }
}

// A print whose writer goes while the heartbeat is inside an exchange (its send held by the panel's
// line until the stop is asked): the exchange's read is skipped as the procedure's own ending, the job's
// end writes nothing into the Error log, and the heartbeat's thread ends.
TEST_F(SendPrintDataUsbTest, AWriterThatGoesDuringAHeartbeatExchangeEndsItWithoutAFailure)
{
    Writer_Delete();
    Start(ELcdMode::None);
    auto hold = std::make_shared<CHeartbeatHoldPeer>();
    Emu().SerialPeer_Add(hold);
    const std::vector<uint8_t> band = Bytes_Make(2000, 5);
    Input_Fill({Record_Make(EBandInfoType::PrintData, band, 0)}, true);
    Writer_Start();
    ASSERT_TRUE(m_writer->Heartbeat_Exists());
    ASSERT_TRUE(Writer_Finished());
    EXPECT_EQ(Data_Get(), std::vector<std::vector<uint8_t>>{band});

    hold->Arm();
    ASSERT_TRUE(Eventually([&] { return hold->Held(); }));
    const std::string mark = Log_Mark();
    Writer_Delete();
    EXPECT_TRUE(hold->StopSeen());
    const std::string errors = Log_After(mark, "Error");
    EXPECT_EQ(errors.find("<Error>"), std::string::npos) << errors;
    EXPECT_NE(Log_After(mark, "Info").find("serial read skipped: the procedure is stopping"), std::string::npos)
        << Log_After(mark, "Info");
    // A joined thread leaves the task list a moment after the join returns.
    EXPECT_TRUE(Eventually([] { return !SendPrintDataUsbTest_ThreadNamed("SendSerTicktock"); }));
}

INSTANTIATE_TEST_SUITE_P(PanelModes, HeartbeatTest,
                         ::testing::Values(ELcdMode::None, ELcdMode::Panel_3, ELcdMode::Panel_Serial,
                                           ELcdMode::Panel_Extended),
                         [](const ::testing::TestParamInfo<ELcdMode>& info) {
                             return "Mode" + std::to_string(static_cast<int>(info.param));
                         });
} // namespace draviktest
