// The watch that turns a board plugged in or out into bus messages 51 and 52: on the emulated printer
// without the stack, both links, foreign device broadcasts, a replug within one sample, and the
// watch's end with the window.
#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <thread>

#include "CEmuPrinter.h"
#include "CM_Helper.h"
#include "CyAPI.h"
#include "CyPresenceWatch.h"
#include "FrameFixture.h"

namespace corvantatest
{
namespace
{
// Bus messages 51 and 52 with their payloads and whether they came on the UI thread.
struct SDeviceWatch_Seen
{
    EBrannochId id;
    uint64_t event;
    bool uiThread;
};
std::mutex g_deviceWatchMutex;
std::vector<SDeviceWatch_Seen> g_deviceWatchSeen;
std::thread::id g_deviceWatchUiThread;

bool deviceWatch_proc(void*, EBrannochId id, const unsigned char* data, unsigned int length)
{
    if (id != EBrannochId::UsbDevice_Arrival && id != EBrannochId::UsbDevice_Removal)
        return true;
    uint64_t event = 0;
    if (data && length == 8)
        std::memcpy(&event, data, 8);
    const std::lock_guard<std::mutex> lock(g_deviceWatchMutex);
    g_deviceWatchSeen.push_back({id, length == 8 ? event : UINT64_MAX, std::this_thread::get_id() == g_deviceWatchUiThread});
    return true;
}

class DeviceWatch : public FrameTest
{
protected:
    void SetUp() override
    {
        CyBackend_Select(ECyBackendKind::Emulator);
        g_deviceWatchUiThread = std::this_thread::get_id();
        ASSERT_TRUE(CM_Helper::Callback_Add(&g_deviceWatchSeen, &deviceWatch_proc));
    }
    void TearDown() override
    {
        FrameTest::TearDown();
        CM_Helper::Callback_Remove(&g_deviceWatchSeen, &deviceWatch_proc);
        CEmuPrinter::Instance().Device_Plug();
    }
    static std::vector<SDeviceWatch_Seen> seen()
    {
        const std::lock_guard<std::mutex> lock(g_deviceWatchMutex);
        return g_deviceWatchSeen;
    }
    static void seen_clear()
    {
        const std::lock_guard<std::mutex> lock(g_deviceWatchMutex);
        g_deviceWatchSeen.clear();
    }
    // Waits until the window's watch has taken n more samples.
    bool samples_more(uint64_t n)
    {
        const uint64_t from = m_frame->PresenceWatch_Get()->Samples_Get();
        return UiTestKit::waitUntil([&] { return m_frame->PresenceWatch_Get()->Samples_Get() >= from + n; });
    }
};
} // namespace

TEST_F(DeviceWatch, UnplugThenPlugPostsFiftyTwoThenFiftyOneOnTheUiThreadWithTheEvent)
{
    CEmuPrinter::Instance().Reset({EEmuController::Usb3, EEmuRegisterMap::Default});
    ASSERT_NE(Frame_Open("usb3-default"), nullptr);
    ASSERT_TRUE(samples_more(2));
    UiTestKit::pump();
    seen_clear();
    CEmuPrinter::Instance().Device_Unplug();
    ASSERT_TRUE(UiTestKit::waitUntil([] { return seen().size() == 1; }));
    CEmuPrinter::Instance().Device_Plug();
    ASSERT_TRUE(UiTestKit::waitUntil([] { return seen().size() == 2; }));
    const std::vector<SDeviceWatch_Seen> got = seen();
    EXPECT_EQ(got[0].id, EBrannochId::UsbDevice_Removal);
    EXPECT_EQ(got[0].event, DBT_DEVICEREMOVECOMPLETE);
    EXPECT_EQ(got[1].id, EBrannochId::UsbDevice_Arrival);
    EXPECT_EQ(got[1].event, DBT_DEVICEARRIVAL);
    EXPECT_TRUE(got[0].uiThread && got[1].uiThread);
}

TEST_F(DeviceWatch, TheWatchPostsNothingAtStartTheUsbMachinesOneArrivalComesFromTheStart)
{
    const struct
    {
        const char* profile;
        EEmuController controller;
        size_t arrivals;
    } cases[] = {{"usb3-default", EEmuController::Usb3, 1}, {"packet-link", EEmuController::PacketLink, 0}};
    for (const auto& c : cases)
    {
        CEmuPrinter::Instance().Reset({c.controller, EEmuRegisterMap::Default});
        seen_clear();
        ASSERT_NE(Frame_Open(c.profile), nullptr);
        ASSERT_TRUE(samples_more(3));
        UiTestKit::pump();
        const std::vector<SDeviceWatch_Seen> got = seen();
        ASSERT_EQ(got.size(), c.arrivals) << c.profile;
        // The start's arrival carries no payload; the watch's would carry the event.
        for (const SDeviceWatch_Seen& s : got)
            EXPECT_EQ(s.event, UINT64_MAX) << c.profile;
        Frame_Close();
    }
}

TEST_F(DeviceWatch, BroadcastsOfAnotherDeviceTypeOrClassPostNothingTheBoardsClassDoes)
{
    ASSERT_NE(Frame_Open("packet-link"), nullptr);
    UiTestKit::pump();
    seen_clear();
    DEV_BROADCAST_DEVICEINTERFACE_W volume = MainFrameWnd::DeviceInterface_Record();
    volume.dbcc_devicetype = 2;
    DEV_BROADCAST_DEVICEINTERFACE_W otherClass = MainFrameWnd::DeviceInterface_Record();
    otherClass.dbcc_classguid.Data1 ^= 1;
    const HWND window = m_frame->GetHWND();
    PostMessageW(window, WM_DEVICECHANGE, DBT_DEVICEARRIVAL, reinterpret_cast<LPARAM>(&volume));
    PostMessageW(window, WM_DEVICECHANGE, DBT_DEVICEREMOVECOMPLETE, reinterpret_cast<LPARAM>(&otherClass));
    PostMessageW(window, WM_DEVICECHANGE, DBT_DEVICEARRIVAL, 0);
    // Another event of the boards' class.
    PostMessageW(window, WM_DEVICECHANGE, 0x0007, reinterpret_cast<LPARAM>(&MainFrameWnd::DeviceInterface_Record()));
    UiTestKit::pump();
    EXPECT_TRUE(seen().empty());
    PostMessageW(window, WM_DEVICECHANGE, DBT_DEVICEARRIVAL, reinterpret_cast<LPARAM>(&MainFrameWnd::DeviceInterface_Record()));
    UiTestKit::pump();
    ASSERT_EQ(seen().size(), 1u);
    EXPECT_EQ(seen()[0].id, EBrannochId::UsbDevice_Arrival);
}

TEST_F(DeviceWatch, TheWatchStopsWithTheWindow)
{
    CEmuPrinter::Instance().Reset({EEmuController::Usb3, EEmuRegisterMap::Default});
    ASSERT_NE(Frame_Open("usb3-default"), nullptr);
    ASSERT_TRUE(samples_more(1));
    EXPECT_EQ(CyPresenceWatch::Running_Count(), 1);
    Frame_Close();
    EXPECT_TRUE(UiTestKit::waitUntil([] { return CyPresenceWatch::Running_Count() == 0; }));
    // Nothing is posted for a board that comes and goes after the window.
    seen_clear();
    CEmuPrinter::Instance().Device_Unplug();
    CEmuPrinter::Instance().Device_Plug();
    UiTestKit::advance(1500);
    EXPECT_TRUE(seen().empty());
}

// The watch on its own: changes of the count from the second sample on, and the documented limit of
// a board unplugged and plugged again between two samples.
TEST(PresenceWatch, ReportsEachChangeOfPresenceNotTheFirstSampleNorAReplugWithinOneSample)
{
    CyBackend_Select(ECyBackendKind::Emulator);
    CEmuPrinter::Instance().Reset({EEmuController::Usb3, EEmuRegisterMap::Default});
    std::mutex mutex;
    std::vector<CyPresenceWatch::EChange> changes;
    CyPresenceWatch watch;
    uint32_t error = 0;
    // A period no test waits for: each sample is asked for.
    ASSERT_TRUE(watch.Start(
        [&](CyPresenceWatch::EChange change) {
            const std::lock_guard<std::mutex> lock(mutex);
            changes.push_back(change);
        },
        3600000, error));
    const auto sample = [&watch] {
        const uint64_t from = watch.Samples_Get();
        watch.Sample_Request();
        return UiTestKit::waitUntil([&] { return watch.Samples_Get() > from; });
    };
    const auto changes_get = [&] {
        const std::lock_guard<std::mutex> lock(mutex);
        return changes;
    };
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return watch.Samples_Get() >= 1; }));
    CEmuPrinter::Instance().Device_Unplug();
    CEmuPrinter::Instance().Device_Plug();
    ASSERT_TRUE(sample());
    EXPECT_TRUE(changes_get().empty());
    CEmuPrinter::Instance().Device_Unplug();
    ASSERT_TRUE(sample());
    ASSERT_TRUE(sample());
    CEmuPrinter::Instance().Device_Plug();
    ASSERT_TRUE(sample());
    using C = CyPresenceWatch::EChange;
    EXPECT_EQ(changes_get(), (std::vector<C>{C::Removal, C::Arrival}));
    uint32_t again = 0;
    EXPECT_FALSE(watch.Start({}, again));
    EXPECT_NE(again, 0u);
    watch.Stop();
    EXPECT_EQ(CyPresenceWatch::Running_Count(), 0);
}
} // namespace corvantatest
