// The operator-panel key thread of a USB link, over the emulated panels: key codes turned into the
// key-status word per panel mode, the connect message's first time, a failed serial key read retried,
// and the callback list reached through AutoReportValue_Help.
#include <atomic>
#include <mutex>
#include <vector>

#include "AutoReportValue_Help.h"
#include "DravikUsbFixture.h"
#include "LCDKey_UsbParser.h"

using namespace draviktest;

namespace
{
// What the callbacks saw, per user pointer.
struct SRecorder
{
    std::mutex mutex;
    std::vector<uint32_t> statuses;
    // Taken at each call when set (on the panel key thread).
    std::function<void()> atCall;

    std::vector<uint32_t> Get()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return statuses;
    }
    size_t Count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return statuses.size();
    }
};

bool Record(void* user, const SLcdKeyStatus& status)
{
    auto* recorder = static_cast<SRecorder*>(user);
    std::lock_guard<std::mutex> lock(recorder->mutex);
    recorder->statuses.push_back(status.value);
    if (recorder->atCall)
        recorder->atCall();
    return true;
}

bool Record_Other(void* user, const SLcdKeyStatus& status)
{
    return Record(user, status);
}

// The standard panel, noting the clock time of the first connect message it receives.
class CTimedPanelPeer : public CEmuPanelPeer
{
public:
    void Frame_Receive(const std::vector<uint8_t>& frame) override
    {
        if (frame.size() > 4 && frame[0] == 0x51 && frame[1] == 0x5A && frame[4] == 0x00)
        {
            int64_t unset = -1;
            m_firstConnect_ms.compare_exchange_strong(unset, CTiberonClock::Now_ms());
        }
        CEmuPanelPeer::Frame_Receive(frame);
    }
    std::atomic<int64_t> m_firstConnect_ms{-1};
};

size_t AltFrames_Count(const std::vector<std::vector<uint8_t>>& frames, uint8_t function, uint16_t reg)
{
    size_t n = 0;
    for (const auto& f : frames)
        n += f.size() > 3 && f[0] == 0x08 && f[1] == function && ((f[2] << 8) | f[3]) == reg ? 1 : 0;
    return n;
}

class UsbPanelTest : public DravikUsbTest
{
protected:
    void Start(ELcdMode mode)
    {
        ASSERT_TRUE(Usb_Start(ECommunicationType::USB3, mode));
        Panels_Add();
        ASSERT_TRUE(AutoReportValue_Help::LCDKeyStatusChanged_Callback_Add(&m_recorder, &Record));
    }
    // Waits for at least n reports.
    bool Reports_Wait(size_t n)
    {
        return Eventually([&] { return m_recorder.Count() >= n; });
    }
    void TearDown() override
    {
        Usb_Stop();  // joins the panel key thread before the recorder goes
        DravikUsbTest::TearDown();
    }

    // Everything the panel key thread may reach lives as long as the fixture, which stops the thread.
    SRecorder m_recorder;
    SRecorder m_other;
    size_t m_keyReadsAtReport = 0;
    size_t m_connectsAtReport = 0;
};
} // namespace

// Each key pressed on the panel is read once and then reads as released: one report for the press,
// one for the release, and nothing in between while the code stays the same.
TEST_F(UsbPanelTest, KeyCodesBecomeFlagsPerPanelMode)
{
    const struct
    {
        ELcdMode mode;
        uint8_t first, second;
        std::vector<uint32_t> reports;
    } cases[] = {
        {ELcdMode::Panel_1, 3, 7, {0x000FFEFF, 0x000FFFFF, 0x000FFFFE, 0x000FFFFF}},
        {ELcdMode::Panel_1, 14, 1, {0x000FFF7F, 0x000FFFFF, 0x000FF7FF, 0x000FFFFF}},
        {ELcdMode::Panel_3, 14, 15, {0x000FFFEF, 0x000FFFFF, 0x000FFFF7, 0x000FFFFF}},
        // A code outside the table changes nothing but is still a new code.
        {ELcdMode::Panel_4, 8, 2, {0x000FFFFF, 0x000FFFFF, 0x000FFDFF, 0x000FFFFF}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.mode) * 100 + c.first);
        m_recorder.statuses.clear();
        Start(c.mode);
        Panel_Connect();
        Emu().PanelKey_Press(c.first);
        ASSERT_TRUE(Reports_Wait(2));
        Emu().PanelKey_Press(c.second);
        ASSERT_TRUE(Reports_Wait(4));
        EXPECT_EQ(m_recorder.Get(), c.reports);
        EXPECT_EQ(AutoReportValue_Help::key_status_Get().value, 0x000FFFFFu);
        Usb_Stop();
    }
}

// A key held down: the latch shows the same code at every read.
TEST_F(UsbPanelTest, SameCodeReadAgainIsReportedOnce)
{
    Start(ELcdMode::Panel_2);
    auto reads = std::make_shared<std::atomic<int>>(0);
    Emu().Register_HookRead_Set(0x400D, [reads](uint16_t, uint8_t) -> uint8_t {
        ++*reads;
        return 0x10 | 3;
    });
    Panel_Connect();
    ASSERT_TRUE(Eventually([&] { return reads->load() >= 6; }));
    Usb_Stop();
    EXPECT_EQ(m_recorder.Get(), (std::vector<uint32_t>{0x000FFEFF}));
}

TEST_F(UsbPanelTest, ExtendedPanelReportsEveryPassAndCodesTheFieldKeys)
{
    Start(ELcdMode::Panel_Extended);
    Panel_Connect();
    // Nothing pressed: the same word is reported pass after pass.
    ASSERT_TRUE(Reports_Wait(3));
    for (uint32_t status : m_recorder.Get())
        EXPECT_EQ(status, 0x000FFFFFu);
    Emu().PanelKey_Press(12);
    ASSERT_TRUE(Eventually([&] {
        const auto s = m_recorder.Get();
        return std::find(s.begin(), s.end(), 0x0000CFFFu) != s.end() && s.back() == 0x000FFFFFu;
    }));
    Emu().PanelKey_Press(8);  // acts as key 3 on this panel
    ASSERT_TRUE(Eventually([&] {
        const auto s = m_recorder.Get();
        return std::find(s.begin(), s.end(), 0x000FFEFFu) != s.end() && s.back() == 0x000FFFFFu;
    }));
}

TEST_F(UsbPanelTest, AlternativePanelKeyGoesIntoTheCodeField)
{
    Start(ELcdMode::Panel_Serial);
    m_altPanel->Key_Set(0x21);
    Panel_Connect();
    ASSERT_TRUE(Reports_Wait(2));
    // The key is acknowledged after its read, so the panel then reads no key (0xFF).
    const auto reports = m_recorder.Get();
    EXPECT_EQ(reports[0], 0x00021FFFu);
    EXPECT_EQ(reports[1], 0x000FFFFFu);
}

TEST_F(UsbPanelTest, PanelModeNoneStartsNoThreadAndReadsNoKey)
{
    ASSERT_TRUE(Usb_Start(ECommunicationType::USB3, ELcdMode::None));
    Panels_Add();
    LCDKey_UsbParser* parser = Dravik_Global::LCDKeyParser_Get();
    ASSERT_NE(parser, nullptr);
    EXPECT_FALSE(parser->joinable());
    EXPECT_TRUE(parser->Create());
    EXPECT_FALSE(parser->joinable());
    Panel_Connect();
    EXPECT_TRUE(AutoReportValue_Help::LCDKeyStatusChanged_Callback_Add(&m_recorder, &Record));
    Emu().PanelKey_Press(3);
    CTiberonClock::Sleep_ms(500);
    EXPECT_EQ(m_recorder.Count(), 0u);
    EXPECT_EQ(m_panel->Connect_Count(), 0u);
}

TEST_F(UsbPanelTest, FirstConnectMessageComesAfter3000ms)
{
    auto panel = std::make_shared<CTimedPanelPeer>();
    const int64_t before = CTiberonClock::Now_ms();
    ASSERT_TRUE(Usb_Start(ECommunicationType::USB3, ELcdMode::Panel_1));
    Emu().SerialPeer_Add(panel);
    Panel_Connect();
    ASSERT_TRUE(Eventually([&] { return panel->m_firstConnect_ms.load() >= 0; }));
    EXPECT_GE(panel->m_firstConnect_ms.load() - before, 3000);
}

// A connect message that no panel answered goes out again on the next pass, not 3000 ms later.
TEST_F(UsbPanelTest, FailedConnectMessageIsRetriedOnTheNextPass)
{
    ASSERT_TRUE(Usb_Start(ECommunicationType::USB3, ELcdMode::Panel_1));
    Panel_Connect();
    const auto connectsSent = [] {
        size_t n = 0;
        for (const auto& r : Emu().Wire_Get())
            n += r.Kind == EEmuWireKind::Control && r.Setup.Request == 0xEC && (r.Setup.RequestType & 0x80) == 0 &&
                         r.Data.size() > 4 && r.Data[0] == 0x51 && r.Data[1] == 0x5A && r.Data[4] == 0x00
                     ? 1
                     : 0;
        return n;
    };
    ASSERT_TRUE(Eventually([&] { return connectsSent() >= 1; }));
    // Real time from here, so a wait of another 3000 ms cannot pass unseen.
    CTiberonClock::SpeedFactor_Set(1.0);
    auto panel = std::make_shared<CTimedPanelPeer>();
    const int64_t added = CTiberonClock::Now_ms();
    Emu().SerialPeer_Add(panel);
    ASSERT_TRUE(Eventually([&] { return panel->m_firstConnect_ms.load() >= 0; }));
    EXPECT_LT(panel->m_firstConnect_ms.load() - added, 3000);
}

// The key read over the extended serial channel gets a reply whose length byte is not the count: the
// read fails, the key stays unacknowledged and the next pass reads it.
TEST_F(UsbPanelTest, SerialKeyReadWithAWrongLengthByteIsRetried)
{
    Start(ELcdMode::Panel_Serial);
    // Real time from here: the first connect message is 3000 ms away, the key reads 60 ms apart.
    CTiberonClock::SpeedFactor_Set(1.0);
    m_altPanel->Key_Set(0x21);
    {
        std::lock_guard<std::mutex> lock(m_recorder.mutex);
        m_recorder.atCall = [this] {
            if (m_keyReadsAtReport != 0)
                return;
            const auto frames = m_altPanel->Received_Get();
            m_keyReadsAtReport = AltFrames_Count(frames, 0x04, 0x0001);
            m_connectsAtReport = AltFrames_Count(frames, 0x06, 0x0009);
        };
    }
    Emu().Fault_Inject({EEmuFaultKind::ShortReply, EEmuFaultTarget::Control});
    const std::string marker = Log_Mark();
    Panel_Connect();
    ASSERT_TRUE(Reports_Wait(1));
    EXPECT_EQ(m_recorder.Get().front(), 0x00021FFFu);
    Usb_Stop();
    EXPECT_EQ(m_keyReadsAtReport, 2u);
    EXPECT_EQ(m_connectsAtReport, 0u);  // the fault met the key read, not a connect message
    EXPECT_NE(Log_After(marker).find("failure: serial reply length 6, expected 7"), std::string::npos);
}

TEST_F(UsbPanelTest, DuplicateAndMissingCallbacks)
{
    Start(ELcdMode::Panel_1);
    std::string marker = Log_Mark();
    // The same function again, with another user pointer: kept once.
    EXPECT_TRUE(AutoReportValue_Help::LCDKeyStatusChanged_Callback_Add(&m_other, &Record));
    EXPECT_TRUE(AutoReportValue_Help::LCDKeyStatusChanged_Callback_Add(&m_other, &Record_Other));
    EXPECT_FALSE(AutoReportValue_Help::LCDKeyStatusChanged_Callback_Add(&m_other, nullptr));
    // Not listed (the user pointer differs): nothing removed, still true.
    EXPECT_TRUE(AutoReportValue_Help::LCDKeyStatusChanged_Callback_Remove(&m_other, &Record));
    std::string log = Log_After(marker);
    EXPECT_EQ(Count_Of(log, "duplicate hook sensor data"), 1);
    EXPECT_EQ(Count_Of(log, "can not find the callback"), 1);
    EXPECT_EQ(Count_Of(log, "failure"), 2);  // the null callback, in the thread and in the facade

    Panel_Connect();
    Emu().PanelKey_Press(3);
    ASSERT_TRUE(Reports_Wait(2));
    ASSERT_TRUE(Eventually([&] { return m_other.Count() >= 2; }));
    EXPECT_EQ(m_recorder.Get(), (std::vector<uint32_t>{0x000FFEFF, 0x000FFFFF}));
    EXPECT_EQ(m_other.Get(), (std::vector<uint32_t>{0x000FFEFF, 0x000FFFFF}));

    EXPECT_TRUE(AutoReportValue_Help::LCDKeyStatusChanged_Callback_Remove(&m_recorder, &Record));
    EXPECT_TRUE(AutoReportValue_Help::LCDKeyStatusChanged_Callback_Remove(&m_other, &Record_Other));
    Emu().PanelKey_Press(7);
    CTiberonClock::Sleep_ms(500);
    EXPECT_EQ(m_recorder.Count(), 2u);
    EXPECT_EQ(m_other.Count(), 2u);
}

TEST_F(UsbPanelTest, RegistrationNeedsTheStartedStack)
{
    SCB_CommonData data = Fendrake::CommonBasic().CommonData();
    data.CommunicationType = ECommunicationType::USB3;
    ASSERT_TRUE(Fendrake::CommonBasic().CommonData(data, false));
    EXPECT_FALSE(AutoReportValue_Help::LCDKeyStatusChanged_Callback_Add(&m_recorder, &Record));
    EXPECT_FALSE(AutoReportValue_Help::LCDKeyStatusChanged_Callback_Remove(&m_recorder, &Record));
    EXPECT_EQ(AutoReportValue_Help::key_status_Get().value, 0x000FFFFFu);
}
