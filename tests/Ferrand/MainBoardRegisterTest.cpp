// Status, panel, memory, flash and input operations of the default main board on the emulator.
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>

#include "MainBoardFixture.h"

using namespace mbtest;

// Writes and then reads back blocks of three lengths at one address. A transfer is split into
// chunks of at most 4096 bytes, and each chunk's command carries its start address and its length
// minus one: 10000 bytes give two chunks of 4096 (0x0FFF) and one of 1808 (1807).
TEST_F(MainBoardTest, FlashChunksCarryTheirAddressAndLength)
{
    struct SCase
    {
        int Length;
        std::vector<std::pair<uint32_t, uint16_t>> Commands;
    };
    const SCase cases[] = {
        {4096, {{0x1B0000, 0x0FFF}}},
        {4097, {{0x1B0000, 0x0FFF}, {0x1B1000, 0x0000}}},
        {10000, {{0x1B0000, 0x0FFF}, {0x1B1000, 0x0FFF}, {0x1B2000, 1807}}},
    };
    Emu().Flash_BusyTime_Set(20);
    for (const SCase& c : cases)
    {
        std::vector<uint8_t> data(static_cast<size_t>(c.Length));
        // The first byte is the length cut to 8 bits (0, 1, 16), so data left by the previous case
        // at the same address cannot pass for this one. The pattern repeats every 256 bytes, so
        // full chunks hold equal data and a swapped order would show only in the command
        // addresses.
        std::iota(data.begin(), data.end(), static_cast<uint8_t>(c.Length));
        Emu().Records_Clear();
        ASSERT_TRUE(m_board.Flash_Write(0xFF1B0000u, data.data(), c.Length, true)) << c.Length;  // bits 24-31 unsent
        EXPECT_EQ(FlashCommands_Get(Writes_Get(), 0x40D0), c.Commands) << c.Length;
        EXPECT_EQ(Emu().Register_Get(0x40D0), 0x1D);
        std::vector<uint8_t> back(data.size());
        // Drops the write's records, so the command list checked after the read holds the read's
        // commands alone.
        Emu().Records_Clear();
        // The read waits for the last write command and for each of its own before reading the window.
        ASSERT_TRUE(m_board.Flash_Read(0x1B0000, back.data(), c.Length)) << c.Length;
        EXPECT_EQ(back, data) << c.Length;
        EXPECT_EQ(FlashCommands_Get(Writes_Get(), 0x40D0), c.Commands) << c.Length;
        // Looks into the emulator's flash directly, so an error shared by the board's write and
        // read cannot cancel out.
        EXPECT_EQ(Emu().Flash_Get(0x1B0000, static_cast<uint32_t>(c.Length)), data);
    }
    EXPECT_EQ(Emu().Flash_Get(0x1B0000 + 10000, 4), std::vector<uint8_t>(4, 0xFF));  // erased beyond
}

TEST_F(MainBoardTest, FlashRefusesBadLengthsAndGivesUpOnABusyBoard)
{
    uint8_t buffer[16] = {};
    // For the smallest int, length - 1 is not representable, so the refusal has to come before the
    // chunk arithmetic.
    for (int length : {0, -1, std::numeric_limits<int>::min()})
    {
        EXPECT_FALSE(m_board.Flash_Read(0, buffer, length));
        EXPECT_FALSE(m_board.Flash_Write(0, buffer, length, true));
    }
    EXPECT_EQ(Accesses_Count(), 0u);
    // A board that stays busy: the read's command is sent, then the deadline ends the wait.
    Emu().Flash_BusyTime_Set(CTiberonClock::Infinite);
    EXPECT_FALSE(m_board.Flash_Read(0, buffer, 16));
    EXPECT_EQ(Emu().Flash_CommandCount(), 1u);
    // The flash is still busy from the read, so this write gives up in its wait before sending
    // anything and the command count stays at 1.
    EXPECT_FALSE(m_board.Flash_Write(0, buffer, 16, false));
    EXPECT_EQ(Emu().Flash_CommandCount(), 1u);
    // A link lost during the busy wait ends the transfer.
    Emu().Reset({EEmuController::Usb3, EEmuRegisterMap::Default});
    // After the emulator's reset the device is opened and its link raised again, and the command
    // count starts over.
    ASSERT_TRUE(m_device->USB_OpenDevice(0));
    m_device->USB_SetLinkStatus(true);
    Emu().Flash_BusyTime_Set(CTiberonClock::Infinite);
    ASSERT_TRUE(m_board.Flash_Write(0, buffer, 16, true));  // the first chunk needs no wait
    // 0x40D6 is the register polled during the busy wait. The hook hands back the stored value
    // unchanged, so the lost link is the one thing that differs from a normal poll.
    Emu().Register_HookRead_Set(0x40D6, [this](uint16_t, uint8_t stored) {
        m_device->USB_SetLinkStatus(false);
        return stored;
    });
    EXPECT_FALSE(m_board.Flash_Write(0, buffer, 16, true));
    EXPECT_EQ(Emu().Flash_CommandCount(), 1u);
}

// The white-ink call stores its second argument in 0x40D6, the register the flash wait polls. With
// all bits of it set, the read must still go through, so the busy state cannot be taken from the
// byte last written there.
TEST_F(MainBoardTest, WhiteInkByteNeverMakesTheFlashBusy)
{
    ASSERT_TRUE(m_board.DeviceBeginWhiteInkLoopEx(7, 0xFF, 0));
    EXPECT_EQ(Emu().Register_Get(0x40D6), 0xFF);
    uint8_t buffer[4] = {};
    EXPECT_TRUE(m_board.Flash_Read(0x100, buffer, 4));
}

// Reads input lines as their level combined with a polarity bit: level 1 gives 1 through polarity
// 0 and 0 through polarity 1. Lines below 8 use the first register of a pair, the others the
// second. A line outside 0 to 12 still reads a register and returns true but leaves the caller's
// variable alone, so true does not prove that a state was delivered.
TEST_F(MainBoardTest, InputLinesThroughTheirPolarities)
{
    Emu().Input_Set(0, true);
    Emu().Input_Set(12, true);
    struct SCase
    {
        int Line;
        uint8_t Expected;  // 0x77: left untouched
    };
    const SCase cases[] = {{0, 1}, {1, 0}, {12, 1}, {11, 0}, {-1, 0x77}, {13, 0x77}};
    for (const SCase& c : cases)
    {
        unsigned char state = 0x77;
        Emu().Records_Clear();
        ASSERT_TRUE(m_board.InPutIO_status_get(c.Line, state)) << c.Line;
        EXPECT_EQ(state, c.Expected) << c.Line;
        const auto accesses = Emu().RegisterAccess_Get();
        ASSERT_FALSE(accesses.empty());
        EXPECT_EQ(accesses[0].Address, c.Line < 8 ? 0x4A0C : 0x4A0D) << c.Line;
    }
    // Polarity bits count the other way; a line beyond 12 rewrites its byte unchanged.
    ASSERT_TRUE(m_board.InPutIO_polar_set(12, ESensorTriggerType::High));
    EXPECT_EQ(Emu().Register_Get(0x4A0F), 0x10);
    unsigned char state = 0;
    ASSERT_TRUE(m_board.InPutIO_status_get(12, state));
    EXPECT_EQ(state, 0);  // level 1 seen through polarity 1
    Emu().Register_Set(0x4A0E, 0x08);
    ASSERT_TRUE(m_board.InPutIO_polar_set(3, ESensorTriggerType::Low));
    EXPECT_EQ(Emu().Register_Get(0x4A0E), 0x00);
    Emu().Records_Clear();
    ASSERT_TRUE(m_board.InPutIO_polar_set(20, ESensorTriggerType::High));
    EXPECT_EQ(Writes_Get(), (Writes{{0x4A0F, 0x10}}));
}

TEST_F(MainBoardTest, TrayLimitPolarityAndInkBag)
{
    ASSERT_TRUE(m_board.InPutIO_polar_set(6, ESensorTriggerType::High));
    EXPECT_EQ(m_board.TrayLimit_polar_get(), ESensorTriggerType::Low);
    Emu().Register_Set(0x40C0, 0x20);
    EXPECT_EQ(m_board.TrayLimit_polar_get(), ESensorTriggerType::High);
    CMainBoardDefault unbound;
    // Without a device the answer is High, which a caller cannot tell from a real High.
    EXPECT_EQ(unbound.TrayLimit_polar_get(), ESensorTriggerType::High);

    Emu().InkBag_Set(0x5678);
    unsigned short status = 0;
    ASSERT_TRUE(m_board.InPutIO_inkbagstatus_get(status));
    EXPECT_EQ(status, 0x5678);
    ASSERT_TRUE(m_board.InPutIO_inkbagAlarm_clear());
    EXPECT_EQ(Emu().InkBagAlarm_ClearCount(), 1u);
    // Clearing the alarm is a pulse: it is counted once, and bit 0x08 is low again afterwards.
    EXPECT_EQ(Emu().Register_Get(0x4008) & 0x08, 0);
}

// A key code stays latched until it is acknowledged. Reading a key returns its code and releases
// the latch; reading without a key returns 0xFF, still with valid at 1, so callers must test the
// code itself.
TEST_F(MainBoardTest, PanelKeyLatchIsAcknowledged)
{
    Emu().PanelKey_Press(0x0A);
    unsigned char key = 0;
    unsigned char valid = 0;
    ASSERT_TRUE(m_board.GetControlPanelKeyCode(&key, &valid));
    EXPECT_EQ(key, 0x0A);
    EXPECT_EQ(valid, 1);
    // The acknowledgement raises bit 0x04 and lowers it again, while bit 0x10 stays set in both
    // writes.
    EXPECT_EQ(Writes_Get(0x4008), (Writes{{0x4008, 0x14}, {0x4008, 0x10}}));
    EXPECT_EQ(Emu().Register_Get(0x400D) & 0x10, 0);  // latch released
    Emu().Records_Clear();
    ASSERT_TRUE(m_board.GetControlPanelKeyCode(&key, &valid));
    EXPECT_EQ(key, 0xFF);
    EXPECT_EQ(valid, 1);
    // With no key latched there is no pulse, just the write that leaves bit 0x04 low.
    EXPECT_EQ(Writes_Get(0x4008), (Writes{{0x4008, 0x10}}));
    Emu().PanelKey_Press(3);
    ASSERT_TRUE(m_board.ControlPanelKeyCode_clear());
    EXPECT_EQ(Emu().Register_Get(0x400D) & 0x10, 0);
}

// Each operation changes some bits of a register and must keep the others, which it knows only
// from reading first. If that read is refused, a write would put made-up values into the
// neighbouring bits, so the call must return false with no write to any register.
TEST_F(MainBoardTest, ReadModifyWriteNeverWritesAfterAFailedRead)
{
    struct SCase
    {
        uint16_t Address;
        std::function<bool(CMainBoardDefault&)> Run;
    };
    const SCase cases[] = {
        {0x4009, [](CMainBoardDefault& b) { return b.DeviceSetAutoOfferInk(true); }},
        {0x4008, [](CMainBoardDefault& b) { return b.SetUSBLoopback(0); }},
        {0x4008, [](CMainBoardDefault& b) { return b.DataClear(); }},
        {0x400B, [](CMainBoardDefault& b) { return b.MotoXClrStopSigh(); }},
        {0x40A4, [](CMainBoardDefault& b) { return b.PB_MotoY1SetStopSigh(); }},
        {0x40D4, [](CMainBoardDefault& b) { return b.PB_MotoZSetStopSigh(); }},
        {0x4A0F, [](CMainBoardDefault& b) { return b.DeviceWhiteInkloop(1, 2, true); }},
        {0x400D, [](CMainBoardDefault& b) {
             unsigned char k = 0, v = 0;
             return b.GetControlPanelKeyCode(&k, &v);
         }},
        {0x400A, [](CMainBoardDefault& b) { return b.DeviceEnableTestMode(true, 1000.0f); }},
    };
    for (const SCase& c : cases)
    {
        // Assigning a new set lifts the previous case's refusal.
        m_device->RefusedReads = {c.Address};
        Emu().Records_Clear();
        EXPECT_FALSE(c.Run(m_board)) << std::hex << c.Address;
        EXPECT_TRUE(Writes_Get().empty()) << std::hex << c.Address;
    }
}

// Refuses one access inside an operation and expects the whole call to fail. In the divider case
// the write to 0x400A has already gone through when 0x40A4 is refused, so an earlier success must
// not cover a later failure.
TEST_F(MainBoardTest, FailedStepsAreNotReportedAsSuccess)
{
    struct SCase
    {
        const char* Name;
        std::set<uint16_t> Reads, Writes;
        std::function<bool(CMainBoardDefault&)> Run;
    };
    unsigned int a = 0, b = 0;
    unsigned char group[300] = {};
    const SCase cases[] = {
        {"test mode divider", {}, {0x40A4}, [](CMainBoardDefault& m) { return m.DeviceEnableTestMode(true, 1000.0f); }},
        {"test mode switch", {}, {0x400A}, [](CMainBoardDefault& m) { return m.DeviceEnableTestMode(false, 0.0f); }},
        {"register group", {0x4000}, {}, [&](CMainBoardDefault& m) { return m.GetMBRegGroupInfo(group, 300); }},
        {"free memory", {0x4040}, {}, [&](CMainBoardDefault& m) { return m.GetSDRAMAvailableMemory(&a, 1); }},
        {"memory pointers", {0x4040}, {}, [&](CMainBoardDefault& m) { return m.GetDDrDataReadWriteAddr(&a, &b); }},
        {"white-ink cycling", {}, {0x40C3}, [](CMainBoardDefault& m) { return m.SetWhiteInkCycling(1, 2, 3); }},
    };
    for (const SCase& c : cases)
    {
        m_device->RefusedReads = c.Reads;
        m_device->RefusedWrites = c.Writes;
        EXPECT_FALSE(c.Run(m_board)) << c.Name;
    }
}

TEST_F(MainBoardTest, TestModeDividerAndRefusedFrequencies)
{
    // NaN compares false with everything, so a plain "not above zero" test would let it through.
    // At 1000 the divider is 0xC350 = 50000; at 0.001 an inversely scaled one would be
    // 50,000,000,000, far beyond its two bytes.
    for (float frequency : {std::nanf(""), 0.0f, -5.0f, 0.001f})
    {
        EXPECT_FALSE(m_board.DeviceEnableTestMode(true, frequency)) << frequency;
        EXPECT_EQ(Accesses_Count(), 0u) << frequency;
    }
    ASSERT_TRUE(m_board.DeviceEnableTestMode(true, 1000.0f));
    EXPECT_EQ(Writes_Get(), (Writes{{0x400A, 0x0C}, {0x40A4, 0x50}, {0x40A5, 0xC3}}));
    // The divider's low byte lands in the Y command register without starting a Y motor.
    EXPECT_EQ(Emu().Motor_StartCount(EEmuMotor::Y1), 0u);
}

TEST_F(MainBoardTest, FreeMemoryWrapsAroundTheDdr)
{
    struct SCase
    {
        uint32_t Write, Read, Count, Free;
    };
    // Equal pointers mean empty memory: a count of 2 gives 2 * 0x4000000. With the write pointer
    // 0x2000 ahead, 0x4000000 - 0x2000 = 0x3FFE000 is free; with it behind, just the gap of
    // 0x2000.
    const SCase cases[] = {{0x1000, 0x1000, 2, 0x8000000}, {0x3000, 0x1000, 1, 0x3FFE000}, {0x1000, 0x3000, 1, 0x2000}};
    for (const SCase& c : cases)
    {
        // Both pointers are stored low byte first, the write pointer from 0x4040 and the read
        // pointer from 0x4044.
        for (int i = 0; i < 4; ++i)
        {
            Emu().Register_Set(static_cast<uint16_t>(0x4040 + i), static_cast<uint8_t>(c.Write >> (8 * i)));
            Emu().Register_Set(static_cast<uint16_t>(0x4044 + i), static_cast<uint8_t>(c.Read >> (8 * i)));
        }
        unsigned int free = 0;
        ASSERT_TRUE(m_board.GetSDRAMAvailableMemory(&free, c.Count));
        EXPECT_EQ(free, c.Free);
    }
}

TEST_F(MainBoardTest, OutputsMarkersAndPowerUp)
{
    ASSERT_TRUE(m_board.MB_DeviceIOControl(12, 1));
    ASSERT_TRUE(m_board.MB_DeviceIOControl(1, 1));
    EXPECT_EQ(Emu().Register_Get(0x401F), 0x20);
    EXPECT_EQ(Emu().Register_Get(0x401E), 0x80);
    Emu().Records_Clear();
    ASSERT_TRUE(m_board.MB_DeviceIOControl(15, 1));
    // Output 15 is accepted but changes nothing: both registers are written back with the bits of
    // outputs 1 and 12 intact.
    EXPECT_EQ(Writes_Get(), (Writes{{0x401E, 0x80}, {0x401F, 0x20}}));

    EXPECT_FALSE(m_board.IsMacSimulatePrinting());
    Emu().Markers_Set(true, true);
    EXPECT_TRUE(m_board.IsMacSimulatePrinting());
    EXPECT_TRUE(m_board.IsNeglectMacInitialing());

    unsigned char index = 9;
    ASSERT_TRUE(m_board.GetPowerUpIndex(index));
    EXPECT_EQ(index, 0);
    ASSERT_TRUE(m_board.SetPowerUpIndex());
    ASSERT_TRUE(m_board.GetPowerUpIndex(index));
    EXPECT_EQ(index, 1);
}

TEST_F(MainBoardTest, ReadSideRegistersKeepWhatWasWritten)
{
    ASSERT_TRUE(m_board.SetYMarginPos(0x11223344));
    Emu().Register_ReadSide_Set(0x40AC, 0x00);
    Emu().Register_ReadSide_Set(0x40AF, 0x80);
    Emu().Register_ReadSide_Set(0x40DC, 0xFF);
    for (uint16_t a : {0x40DD, 0x40DE})
        Emu().Register_Set(a, 0xFF);
    Emu().Register_Set(0x40DF, 0x7F);
    long first = 5;
    long second = 5;
    ASSERT_TRUE(m_board.MotoYGetJetPosi(&first, &second));
    EXPECT_EQ(first, 0);
    // The positions behave as 31-bit signed numbers: 0x7FFFFFFF is -1, while the top bit set in
    // the first position does not count.
    EXPECT_EQ(second, -1);
    EXPECT_EQ(Emu().Register_Get(0x40AC), 0x44);  // the written side
}

// Without a device, operations answer false or 0 and reach no register.
// HeadBoardExchang_doublefirber is the exception: it returns true here, so its result says nothing
// about a binding.
TEST_F(MainBoardTest, UnboundBoardTouchesNothing)
{
    CMainBoardDefault board;
    unsigned int value = 0;
    unsigned char byte = 0;
    EXPECT_FALSE(board.IsDeviceInitializeDone());
    EXPECT_FALSE(board.UVEffectiveRange_Set(1, 2, 3, 4));
    EXPECT_FALSE(board.MotoXSetRunStart(0, 1, 1000.0, 100.0));
    EXPECT_FALSE(board.GetSDRAMAvailableMemory(&value, 1));
    EXPECT_FALSE(board.Flash_Read(0, &byte, 1));
    EXPECT_FALSE(board.InPutIO_status_get(0, byte));
    EXPECT_EQ(board.PB_Olk_Moto0GetStatusBit(), 0);
    EXPECT_FALSE(board.SetUsbDriver(nullptr));
    EXPECT_TRUE(board.HeadBoardExchang_doublefirber(1));
    EXPECT_EQ(Accesses_Count(), 0u);
    // A null device keeps the previous binding.
    EXPECT_FALSE(m_board.SetUsbDriver(nullptr));
    EXPECT_TRUE(m_board.IsDeviceInitializeDone());
}
