/*
 * Runs the serial calls of both USB device classes against scripted peers on the emulated board
 * and checks the bytes sent, the answers accepted and the log records written. One table of reply
 * cases goes through a shared template, so both devices are held to the same framing. The other
 * tests use the USB3 device alone: one separates transfer failures, which are retried, from a
 * wrong answer, which is not, and one runs each exchange on a procedure thread to see what a stop
 * request changes. The emulator is shared state, so replies are queued before the read that takes
 * them, and faults go in after any setup traffic.
 */
#include "UlvaneFixture.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <vector>

#include "CustomThreadBase.h"
#include "LogAfter.h"

using namespace ulvanetest;

namespace
{
// One reply script and what the read must make of it. ok is the read's return value, frameFilled
// whether the caller's buffer was written. They differ for a wrong check value: the read fails,
// yet the bytes are already in the buffer.
struct SSerialCase
{
    const char* name;
    bool zvk;
    EEmuChecksum replyCheck;
    // Set only where the length itself has to be refused: 15 against a frame of 16, 7 against a
    // frame of 8.
    std::optional<uint8_t> lengthByte;
    bool silent;
    bool ok;
    bool frameFilled;
};

const SSerialCase SerialCases[] = {
    {"good sum", false, EEmuChecksum::Sum, std::nullopt, false, true, true},
    {"bad sum", false, EEmuChecksum::BadSum, std::nullopt, false, false, true},
    {"length byte not count", false, EEmuChecksum::Sum, 15, false, false, false},
    {"silent peer", false, EEmuChecksum::Sum, std::nullopt, true, false, false},
    {"good crc", true, EEmuChecksum::Crc, std::nullopt, false, true, true},
    {"bad crc", true, EEmuChecksum::BadCrc, std::nullopt, false, false, true},
    {"crc length byte not count", true, EEmuChecksum::Crc, 7, false, false, false},
};

// Sends a frame to a scripted head controller and reads its answer, as the manager's exchanges do.
template <class Device>
void SerialExchanges_Check(Device& device)
{
    // The same three bytes open each frame built below; change them together.
    auto peer = std::make_shared<CEmuScriptedSerialPeer>(std::vector<uint8_t>{'Q', 'Z', 'N'});
    Emu().SerialPeer_Add(peer);
    // Runs on over all cases because the peer is kept, so each send must add exactly one frame to
    // its list.
    size_t received = 0;
    for (const SSerialCase& c : SerialCases)
    {
        SCOPED_TRACE(c.name);
        const int count = c.zvk ? 8 : 16;
        std::vector<uint8_t> reply(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            reply[i] = static_cast<uint8_t>(0xA0 + i);
        if (c.silent)
            peer->Silence_Queue();
        else
            peer->Reply_Queue(reply, c.replyCheck, c.lengthByte);

        // The places of the check bytes start as zero; the send has to fill them in.
        std::vector<uint8_t> frame(static_cast<size_t>(count), 0);
        frame[0] = 'Q', frame[1] = 'Z', frame[2] = 'N', frame[3] = '7', frame[4] = 0x13;
        ASSERT_TRUE(c.zvk ? device.USB_SerialSend_EX_Zvk(frame.data(), count)
                          : device.USB_SerialSend(frame.data(), count));
        ASSERT_EQ(peer->Received_Get().size(), ++received);
        const auto sent = peer->Received_Get().back();
        EXPECT_EQ(sent, frame);  // check bytes completed in the caller's buffer too
        if (c.zvk)
        {
            // For a frame of 8 the CRC covers bytes 0 to 4 and is stored low byte first at 5 and
            // 6. The other frames carry a one-byte sum over everything before their last byte.
            const uint16_t crc = CUSBDeviceVirtual::CRC(frame.data(), count - 3);
            EXPECT_EQ(sent[count - 3], crc & 0xFF);
            EXPECT_EQ(sent[count - 2], crc >> 8);
        }
        else
            EXPECT_EQ(sent[count - 1], CUSBDeviceVirtual::CalSum(frame.data(), count - 1));

        // 0xEE does not occur in the replies (0xA0 to 0xAF), so a buffer still full of it shows
        // that the read wrote nothing.
        std::vector<uint8_t> answer(static_cast<size_t>(count), 0xEE);
        const bool ok = c.zvk ? device.USB_SerialRead_EX_Zvk(answer.data(), count, 1000)
                              : device.USB_SerialRead(answer.data(), count, 30);
        EXPECT_EQ(ok, c.ok);
        if (c.frameFilled)
            EXPECT_EQ(answer[0], 0xA0);
        else
            EXPECT_EQ(answer, std::vector<uint8_t>(static_cast<size_t>(count), 0xEE));
    }
}
} // namespace

TEST_F(Usb3Test, SerialExchangesThroughScriptedPeers)
{
    SerialExchanges_Check(*m_device);
    const auto controls = Controls();
    ASSERT_FALSE(controls.empty());
    EXPECT_EQ(controls[0].Setup.Request, 0xEC);
    EXPECT_EQ(controls[0].Setup.Index, 16);
    // The second record is the read of the first case: timeout in wValue, frame length in the high
    // byte of wIndex, and 17 bytes requested, one more than the frame.
    EXPECT_EQ(controls[1].Setup.Request, 0xED);
    EXPECT_EQ(controls[1].Setup.Value, 30);
    EXPECT_EQ(controls[1].Setup.Index, 16 << 8);
    EXPECT_EQ(controls[1].Setup.Length, 17);
}

TEST_F(Usb2Test, SerialExchangesThroughScriptedPeers)
{
    SerialExchanges_Check(*m_device);
}

TEST_F(Usb3Test, SerialReadRetriesFailedTransfersButNotAWrongAnswer)
{
    auto peer = std::make_shared<CEmuScriptedSerialPeer>(std::vector<uint8_t>{0x08});
    Emu().SerialPeer_Add(peer);
    uint8_t frame[16] = {0x08, 0x04};
    ASSERT_TRUE(m_device->USB_SerialSend_EX_Pordex(frame, 16));
    // Queued once, before the faults: the 21st attempt still has to find this reply after 20
    // failed ones.
    peer->Reply_Queue(std::vector<uint8_t>(16, 0x01));
    // Each request makes two transfers; 40 failed transfers are 20 failed attempts of 31.
    Emu().Fault_Inject({EEmuFaultKind::Fail, EEmuFaultTarget::Control, 0, 40});
    uint8_t answer[16] = {};
    EXPECT_TRUE(m_device->USB_SerialRead_EX_Pordex(answer, 16, 30));
    // A garbled answer is read once and refused; the caller repeats the whole exchange.
    peer->Reply_Queue(std::vector<uint8_t>(16, 0x01));
    Emu().Fault_Inject({EEmuFaultKind::GarbledReply, EEmuFaultTarget::Control, 0, 1});
    // Leaves only the refused read in the records, so a count of one proves that there was no
    // second attempt.
    Emu().Records_Clear();
    EXPECT_FALSE(m_device->USB_SerialRead_EX_Pordex(answer, 16, 30));
    EXPECT_EQ(Controls().size(), 1u);
}

namespace serialtest_stop
{
// Runs one exchange in the Prepare of a procedure thread, its stop asked first when told to.
class CExchangeProcedure : public CustomThreadBase
{
public:
    CExchangeProcedure(bool stopFirst, std::function<bool()> exchange)
        : m_stopFirst(stopFirst), m_exchange(std::move(exchange))
    {
    }
    // Waits here and not in a base destructor, which would run after m_exchange and m_result are
    // destroyed while Prepare may still be using them.
    ~CExchangeProcedure() override { Wait_Exit(CTiberonClock::Infinite); }
    bool Result() const { return m_result.load(); }

protected:
    // Stop() comes before the exchange and on the same thread, so the serial call meets the stop
    // of the very procedure it runs in. The return value is false either way; the outcome travels
    // through m_result.
    bool Prepare() override
    {
        if (m_stopFirst)
            Stop();
        m_result = m_exchange();
        return false;
    }
    bool OneLoop() override { return false; }

private:
    bool m_stopFirst;
    std::function<bool()> m_exchange;
    std::atomic<bool> m_result{false};
};

// The record holding needle: its heading line (time, thread, "<severity>", scope) and its text;
// empty when no record holds it.
std::string Record_Of(const std::string& text, const std::string& needle)
{
    const size_t at = text.find(needle);
    if (at == std::string::npos)
        return {};
    // The text line starts behind the heading line, which starts behind the record before.
    const size_t lineStart = text.rfind('\n', at);
    // The test for 0 matters because lineStart - 1 would wrap round and search the whole text.
    // With the lines h1, t1, h2, t2 and needle t2, at is 9, lineStart 8 and headStart 5, so begin
    // is 6 and the result is h2 and t2.
    const size_t headStart =
        lineStart == std::string::npos || lineStart == 0 ? std::string::npos : text.rfind('\n', lineStart - 1);
    const size_t begin = headStart == std::string::npos ? 0 : headStart + 1;
    const size_t end = text.find('\n', at);
    return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

size_t Requests_Of(uint8_t request)
{
    size_t n = 0;
    for (const auto& r : Emu().Wire_Get())
        n += r.Kind == EEmuWireKind::Control && r.Setup.Request == request ? 1 : 0;
    return n;
}
} // namespace serialtest_stop

// Only a skip for the calling procedure's own stop is logged as the procedure's ending (Info); a
// refused length stays a failure, and the board's answer or silence adds no line of these functions.
TEST_F(Usb3Test, SerialExchangeSkippedForTheProceduresStopIsInfoNotAFailure)
{
    using namespace serialtest_stop;
    enum class ECase { StopAsked, Answering, Silent, LengthRefused };
    struct SRow
    {
        const char* name;
        bool read;
        ECase kind;
        bool made, result;
        const char* info;   // the function's Info line, or null
        const char* error;  // the function's Error line, or null
    } rows[] = {
        {"send, stop asked", false, ECase::StopAsked, false, false, "serial send skipped: the procedure is stopping",
         nullptr},
        {"send, board answering", false, ECase::Answering, true, true, nullptr, nullptr},
        {"send, board silent", false, ECase::Silent, true, false, nullptr, nullptr},
        {"send, 200 bytes", false, ECase::LengthRefused, false, false, nullptr,
         "failure: serial frame of 200 bytes refused"},
        {"read, stop asked", true, ECase::StopAsked, false, false, "serial read skipped: the procedure is stopping",
         nullptr},
        {"read, board answering", true, ECase::Answering, true, true, nullptr, nullptr},
        {"read, board silent", true, ECase::Silent, true, false, nullptr, nullptr},
        {"read, 200 bytes", true, ECase::LengthRefused, false, false, nullptr, "failure: serial read of 200 bytes refused"},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        // The silent rows queue a million timeouts, so each row starts on a reset board with a new
        // device.
        Emu().Reset({EEmuController::Usb3, EEmuRegisterMap::Default});
        m_device = std::make_unique<CUSBDevice3>();
        ASSERT_TRUE(m_device->USB_OpenDevice(0));
        auto peer = std::make_shared<CEmuScriptedSerialPeer>(std::vector<uint8_t>{'Q', 'Z'});
        Emu().SerialPeer_Add(peer);
        std::vector<uint8_t> frame(16, 0);
        frame[0] = 'Q', frame[1] = 'Z';
        if (row.read)
        {
            // The board's serial target is set by a send made before the row.
            ASSERT_TRUE(m_device->USB_SerialSend(frame.data(), 16));
            peer->Reply_Queue(std::vector<uint8_t>(16, 0x21));
        }
        // Injected after the setup send of the read rows, which must succeed. The count is large
        // enough that no retry gets through.
        if (row.kind == ECase::Silent)
            Emu().Fault_Inject({EEmuFaultKind::Timeout, EEmuFaultTarget::Any, 0, 1000000});
        Emu().Records_Clear();
        const std::string mark = ErrorLog_Mark();

        const int length = row.kind == ECase::LengthRefused ? 200 : 16;
        // Larger than the refused length of 200, so the pointer would cover the range even if the
        // call accepted it.
        std::vector<uint8_t> buffer(256, 0);
        std::copy(frame.begin(), frame.end(), buffer.begin());
        // The lambda holds buffer and length by reference. procedure is declared after them, so
        // its destructor waits for the thread before they go.
        CExchangeProcedure procedure(row.kind == ECase::StopAsked, [&] {
            return row.read ? m_device->USB_SerialRead(buffer.data(), length, 30)
                            : m_device->USB_SerialSend(buffer.data(), length);
        });
        ASSERT_TRUE(procedure.Start("SerialExchange"));
        ASSERT_TRUE(procedure.Wait_Exit(CTiberonClock::Infinite));

        EXPECT_EQ(Requests_Of(row.read ? 0xED : 0xEC) > 0, row.made);
        EXPECT_EQ(procedure.Result(), row.result);
        const std::string error = testlog::Log_After(mark, "Error");
        const std::string info = testlog::Log_After(mark, "Info");
        // The Info channel also holds every Error record; a record's severity is its "<...>" mark.
        EXPECT_EQ(Record_Of(info, "skipped"), row.info ? Record_Of(info, row.info) : std::string()) << info;
        if (row.info)
        {
            EXPECT_NE(Record_Of(info, row.info).find("<Info> "), std::string::npos) << info;
        }
        // With no expected error the right side is empty, which demands that no Error record
        // behind the mark contains "serial". Otherwise the first such record must be the expected
        // one.
        EXPECT_EQ(Record_Of(error, "serial"), row.error ? Record_Of(error, row.error) : std::string()) << error;
        if (row.error)
        {
            EXPECT_NE(Record_Of(error, row.error).find("<Error> "), std::string::npos) << error;
        }
    }
}
