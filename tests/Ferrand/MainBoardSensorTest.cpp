// Sensors, warnings, automatic run, counters and the small Z/tray/Y getters of the default main board.
#include <functional>
#include <string>
#include <tuple>

#include "MainBoardFixture.h"

using namespace mbtest;

// Single-register operations: the register's value before, the call, the writes it makes and its answer.
TEST_F(MainBoardTest, BitOperationsWriteTheirRegisters)
{
    // One case holds a register's start value, the call, the bytes it must write there in order,
    // and its return value. Result and Written are independent: "trigger 4" writes nothing and
    // fails, while "X start clear, idle" writes nothing and succeeds.
    struct SCase
    {
        const char* Name;
        uint16_t Address;
        // Bits set here that the call does not own must reappear in the written bytes, which shows
        // that the call reads before it writes.
        uint8_t Before;
        std::function<bool(CMainBoardDefault&)> Run;
        std::vector<uint8_t> Written;
        bool Result;
    };
    // Two written bytes are a pulse or an ordered pair. "status clear" turns 0x01 into 0x05 and
    // back to 0x01: bit 0x04 goes up and down while bit 0x01 survives. "auto run off" starts at
    // 0x0F, first drops 0x08 (0x07), then 0x01 (0x06). "picture start" pulls bit 0x01 low before
    // raising it, so that an already set bit still gives an edge. "hit warning close" leaves the
    // bit high that "hit warning clear" lowers again. Arguments such as direction 4 or 5 count as
    // nonzero and set the same single bit, 0x02.
    const SCase cases[] = {
        {"sensor type 0", 0x40C1, 0x00, [](CMainBoardDefault& b) { return b.DeviceMotoZSensorType_Set(0); }, {0x40}, true},
        {"sensor type 1", 0x40C1, 0xFF, [](CMainBoardDefault& b) { return b.DeviceMotoZSensorType_Set(1); }, {0xBF}, true},
        {"sensor type 7", 0x40C1, 0x40, [](CMainBoardDefault& b) { return b.DeviceMotoZSensorType_Set(7); }, {0x00}, true},
        {"height sensor on", 0x40C1, 0x00, [](CMainBoardDefault& b) { return b.DeviceEnableZHeightSensor(true); }, {0x80}, true},
        {"trigger 0", 0x40A5, 0x00, [](CMainBoardDefault& b) { return b.SetTrigger(0, 9); }, {0x7C}, true},
        {"trigger 1", 0x40A5, 0x00, [](CMainBoardDefault& b) { return b.SetTrigger(1, 9); }, {0x81}, true},
        {"trigger 2", 0x40A5, 0x00, [](CMainBoardDefault& b) { return b.SetTrigger(2, 9); }, {0x7C}, true},
        {"trigger 3", 0x40A5, 0x00, [](CMainBoardDefault& b) { return b.SetTrigger(3, 9); }, {0x82}, true},
        {"trigger 4", 0x40A5, 0x00, [](CMainBoardDefault& b) { return b.SetTrigger(4, 9); }, {}, false},
        {"trigger 5", 0x40A5, 0x00, [](CMainBoardDefault& b) { return b.SetTrigger(5, 9); }, {}, false},
        {"print dir true", 0x40E4, 0xFF, [](CMainBoardDefault& b) { return b.SetDevAutoPrintDir(true); }, {0x7F}, true},
        {"print dir false", 0x40E4, 0x00, [](CMainBoardDefault& b) { return b.SetDevAutoPrintDir(false); }, {0x80}, true},
        {"counter clear", 0x40E4, 0x00, [](CMainBoardDefault& b) { return b.ClearDevCounter(true); }, {0x02}, true},
        {"auto run on", 0x40E4, 0x08, [](CMainBoardDefault& b) { return b.DeviceSetAutoRunCtrlMode(true, 0); }, {0x09}, true},
        {"auto run off", 0x40E4, 0x0F, [](CMainBoardDefault& b) { return b.DeviceSetAutoRunCtrlMode(false, 0); },
         {0x07, 0x06}, true},
        {"done clear", 0x40E4, 0x0F, [](CMainBoardDefault& b) { return b.DeviceClearAutoRunCtrlDoneStatus(); }, {0x07}, true},
        {"status clear", 0x40E4, 0x01, [](CMainBoardDefault& b) { return b.DeviceClearStatus(); }, {0x05, 0x01}, true},
        {"even flag clear", 0x40E4, 0x01, [](CMainBoardDefault& b) { return b.DevClearEvenFlag(); }, {0x05, 0x01}, true},
        {"picture start", 0x40E4, 0x01, [](CMainBoardDefault& b) { return b.HardwarePicStart(true); }, {0x00, 0x01}, true},
        {"picture stop", 0x40E4, 0x81, [](CMainBoardDefault& b) { return b.HardwarePicStart(false); }, {0x80}, true},
        {"Y auto run", 0x40A1, 0x00, [](CMainBoardDefault& b) { return b._MotoYSetAutoRun(true); }, {0x80}, true},
        {"Y hardware control", 0x400B, 0x00, [](CMainBoardDefault& b) { return b.MotoYHadrwareCtrl(true); }, {0x10}, true},
        {"hit warning clear", 0x40C0, 0x00, [](CMainBoardDefault& b) { return b.ClearXMotoHitWaring(); }, {0x01, 0x00}, true},
        {"hit warning close", 0x40C0, 0x00, [](CMainBoardDefault& b) { return b.CloseXMotoHitWaring(); }, {0x01}, true},
        {"Y total clear", 0x40C0, 0x01, [](CMainBoardDefault& b) { return b.MotoYTotalPlusClear(); }, {0x81, 0x01}, true},
        {"Z limit polarity", 0x400A, 0x00, [](CMainBoardDefault& b) { return b.PB_Olk_MotoZlimitPolarity_Set(3); }, {0x80}, true},
        {"Z run limit", 0x40C2, 0x00, [](CMainBoardDefault& b) { return b.PB_Olk_MotoZSetRunLimit(1, 0); }, {0x08}, true},
        {"Y1 run limit", 0x40A3, 0x08, [](CMainBoardDefault& b) { return b.PB_MotoY1SetRunLimit(0, 1); }, {0x00}, true},
        {"tray direction", 0x40C0, 0x00, [](CMainBoardDefault& b) { return b.PB_Olk_Moto0SetRunDir(4); }, {0x02}, true},
        {"wiper direction", 0x40C1, 0x00, [](CMainBoardDefault& b) { return b.PB_Olk_Moto1SetRunDir(4); }, {0x02}, true},
        {"X direction", 0x400B, 0x00, [](CMainBoardDefault& b) { return b.MotoXSetRunDir(5); }, {0x02}, true},
        {"X start clear, idle", 0x400B, 0x06, [](CMainBoardDefault& b) { return b.ClearXStartCmdIndex(); }, {}, true},
        {"Y start clear", 0x40A4, 0x05, [](CMainBoardDefault& b) { return b.ClearYStartCmdIndex(); }, {0x04}, true},
        {"white-ink start", 0x400B, 0x00, [](CMainBoardDefault& b) { return b.DeviceBeginWhiteInkLoopEx(1, 2, 3); }, {0x20}, true},
        {"UV lamp 1", 0x40E0, 0x00, [](CMainBoardDefault& b) { return b.DeviceBreaker5SW_Uv1(true); }, {0x20}, true},
        {"UV output", 0x400A, 0x00, [](CMainBoardDefault& b) { return b.UVIOStatusSwitch(true); }, {0x20}, true},
        {"power-up", 0x4004, 0x00, [](CMainBoardDefault& b) { return b.SetPowerUpIndex(); }, {0x01}, true},
    };
    // Registers keep what earlier cases wrote, as several cases share 0x40E4, 0x40C1 or 0x40C0, so
    // each case first stores its own start value.
    for (const SCase& c : cases)
    {
        Emu().Register_Set(c.Address, c.Before);
        // Cleared after the start value is set, so that the records hold nothing but the traffic
        // of the call.
        Emu().Records_Clear();
        EXPECT_EQ(c.Run(m_board), c.Result) << c.Name;
        Writes expected;
        for (uint8_t v : c.Written)
            expected.emplace_back(c.Address, v);
        // Compares the writes to this one address, in order. Some calls also write elsewhere: the
        // white-ink start writes 0x40D6 and 0x40D5 too, which another test checks with its full
        // write list.
        EXPECT_EQ(Writes_Get(c.Address), expected) << c.Name;
    }
}

// Puts a value into a status register and checks the yes or no drawn from it. The values are
// chosen to isolate bits: 0x20 means medium present and its complement 0xDF means none, so no bit
// but 0x20 can decide. In the same way 0x7F and 0x80 tie the print end to bit 7 being clear.
TEST_F(MainBoardTest, StatusReadsTakeTheirBits)
{
    struct SCase
    {
        const char* Name;
        uint16_t Address;
        uint8_t Value;
        std::function<bool(CMainBoardDefault&)> Run;
        // The sense follows the register bit and not the method's name: IsMotorBusy_Z returns true
        // for 0x01, the value its case calls at rest, whereas PB_MotoY1GetRunStatus returns false
        // for 0xFE, where bit 0 alone is clear.
        bool Expected;
    };
    // The X hit warning is true for 0x23 and false for 0x1F. Both have the two lowest bits set, so
    // bit 0x20 makes the difference and the low bits must not raise the warning. For 0x40B3, 0x21
    // has bits on both sides of 0x10 and still gives no height trigger.
    const SCase cases[] = {
        {"print end 0x7F", 0x4010, 0x7F, [](CMainBoardDefault& b) { return b.Check4010PrintEnd(); }, true},
        {"print end 0x80", 0x4010, 0x80, [](CMainBoardDefault& b) { return b.Check4010PrintEnd(); }, false},
        {"height check", 0x40B3, 0x10, [](CMainBoardDefault& b) { return b.IsTheCheckHighSensorTriggerOn(); }, true},
        {"height check off", 0x40B3, 0x21, [](CMainBoardDefault& b) { return b.IsTheCheckHighSensorTriggerOn(); }, false},
        {"Y hardware stop", 0x40B3, 0x20, [](CMainBoardDefault& b) { return b.IsMotoYHardwareCtrlStop(); }, true},
        {"X hit warning", 0x400F, 0x23, [](CMainBoardDefault& b) { return b.IsXMotoHitWaring(); }, true},
        {"X hit warning off", 0x400F, 0x1F, [](CMainBoardDefault& b) { return b.IsXMotoHitWaring(); }, false},
        {"medium", 0x400E, 0x20, [](CMainBoardDefault& b) { return b.IsThePaperExist(); }, true},
        {"medium off", 0x400E, 0xDF, [](CMainBoardDefault& b) { return b.IsThePaperExist(); }, false},
        {"Z at rest", 0x40B3, 0x01, [](CMainBoardDefault& b) { return b.IsMotorBusy_Z(); }, true},
        {"Y1 at rest", 0x40A2, 0xFE, [](CMainBoardDefault& b) { return b.PB_MotoY1GetRunStatus(); }, false},
        {"white-ink loop", 0x4A0F, 0x20, [](CMainBoardDefault& b) { return b.WhiteInkloop_get(); }, true},
    };
    for (const SCase& c : cases)
    {
        Emu().Register_Set(c.Address, c.Value);
        EXPECT_EQ(c.Run(m_board), c.Expected) << c.Name;
    }
}

// Checks how values are cut out of shared registers: which bits belong to a field, whether it is
// shifted down, and what happens to the output when the read fails. Output variables start with a
// value other than the expected one wherever a forgotten assignment could go unnoticed.
TEST_F(MainBoardTest, FieldGettersAndMarkers)
{
    // The high half of 0xF3 is not part of the index, which comes out as 3.
    Emu().Register_Set(0x4004, 0xF3);
    unsigned char index = 0;
    ASSERT_TRUE(m_board.GetPowerUpIndex(index));
    EXPECT_EQ(index, 3);

    // The stop type is the lowest three bits: 0x0F & 0x07 = 7, so bit 3 belongs to something else.
    Emu().Register_Set(0x40A0, 0x0F);
    int type = -1;
    ASSERT_TRUE(m_board.PB_MotoY0GetStopType(&type));
    EXPECT_EQ(type, 7);
    // A refused read must return false and leave the caller's variable as it was, here -1.
    m_device->RefusedReads = {0x40A0};
    type = -1;
    EXPECT_FALSE(m_board.PB_MotoY0GetStopType(&type));
    EXPECT_EQ(type, -1);
    // The refusal has to be lifted here, because the Y0 limits further down come from the same
    // register, 0x40A0.
    m_device->RefusedReads.clear();

    // 0x50 has bits 0x40 and 0x10 set and gives both Y1 limits as 1, not as the bare mask values.
    Emu().Register_Set(0x40A2, 0x50);
    int back = 0, front = 0;
    ASSERT_TRUE(m_board.PB_MotoY1GetBackLimit(&back));
    ASSERT_TRUE(m_board.PB_MotoY1GetFrontLimit(&front));
    EXPECT_EQ(back, 1);
    EXPECT_EQ(front, 1);
    // With bit 0x10 alone, the front limit is 1 and the back limit 0. The back variable still
    // holds 1 from the Y1 call, so the 0 has to be written by this one.
    Emu().Register_Set(0x40A0, 0x10);
    ASSERT_TRUE(m_board.PB_MotoY0GetBackLimit(&back));
    ASSERT_TRUE(m_board.PB_MotoY0GetFrontLimit(&front));
    EXPECT_EQ(back, 0);
    EXPECT_EQ(front, 1);

    Emu().Register_Set(0x400A, 0x80);
    unsigned char polarity = 0;
    ASSERT_TRUE(m_board.PB_Olk_MotoZlimitPolarity_Get(polarity));
    // This getter hands over the masked bit where it stands, 0x80 and not 1, so callers should
    // test for nonzero.
    EXPECT_EQ(polarity, 0x80);

    Emu().Register_Set(0x400F, 0x0D);
    unsigned char field = 0;
    EXPECT_TRUE(m_board.PB_Olk_Moto0GetRunStatus(field));
    // The field starts at bit 1: 0x0D is binary 1101, and shifted right once it gives 110, which
    // is 6. Bit 0 does not enter it.
    EXPECT_EQ(field, 6);
    // The register next to it is filled with ones to show that no other bits come through: both
    // getters must answer 0x10, again an unshifted bit.
    Emu().Register_Set(0x40C0, 0xFF);
    Emu().Register_Set(0x40C1, 0x10);
    EXPECT_EQ(m_board.PB_Olk_Moto0GetDirPol(), 0x10);
    EXPECT_EQ(m_board.PB_Olk_Moto0GetStatusBit(), 0x10);

    // The counter is four bytes, low byte first from 0x40B8: 0x11, 0x22, 0x33, 0x44 give
    // 0x44332211. The second pointer is accepted but not written, so its 42 must survive.
    unsigned int count = 0, untouched = 42;
    for (int i = 0; i < 4; ++i)
        Emu().Register_Set(static_cast<uint16_t>(0x40B8 + i), static_cast<uint8_t>(0x11 * (i + 1)));
    ASSERT_TRUE(m_board.PB_Olk_MotoZGetRunCount(&count, &untouched));
    EXPECT_EQ(count, 0x44332211u);
    EXPECT_EQ(untouched, 42u);

    // Bits 7 and 6 are the two flags, and each is reduced to 1.
    Emu().Register_Set(0x400E, 0xC0);
    unsigned char link = 0, start = 0;
    ASSERT_TRUE(m_board.GetLinkAndStartPrintSignle(&link, &start));
    EXPECT_EQ(link, 1);
    EXPECT_EQ(start, 1);

    Emu().Register_Set(0x40E6, 0x06);
    // Each flag starts as the opposite of its expected value, so all three have to be assigned.
    // 0x06 sets bits 1 and 2 and yields true for the first flag and the I/O flag but false for the
    // second, which therefore depends on another bit.
    bool first = false, second = true, io = false;
    ASSERT_TRUE(m_board.GetSimulStatus(&first, &second));
    ASSERT_TRUE(m_board.GetSimulIOStatus(&io));
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(io);

    // Both simulated-printing markers must read 0xAB.
    Emu().Register_Set(0x4ACA, 0xAB);
    Emu().Register_Set(0x4ACB, 0x00);
    EXPECT_FALSE(m_board.IsMacSimulatePrinting());
}

// Values wider than a byte are written as one register write per byte, from the given address
// upwards. The comparison covers all writes of a call, so an additional write to any register
// fails the case as well.
TEST_F(MainBoardTest, WideRegistersLandAtTheirAddresses)
{
    struct SCase
    {
        const char* Name;
        std::function<bool(CMainBoardDefault&)> Run;
        uint16_t Address;
        uint32_t Value;
        // The number of bytes also decides what is cut off: trigger 8 gets 0x7FFFABCD but has two
        // bytes, so just 0xABCD is written.
        int Width;
    };
    // Some names share registers. The X and tray lengths both go to 0x4054, the Z and wiper
    // lengths both to 0x40B4, so setting one replaces the other. The X length 0xA0B0C0D0 has its
    // top bit set and must pass as an unsigned number. Triggers 6 to 8 write their value here,
    // while triggers 0 to 3 write a fixed byte to 0x40A5 and ignore it.
    const SCase cases[] = {
        {"simulation width", [](CMainBoardDefault& b) { return b.SetOsimulWidth(0x1234); }, 0x401C, 0x1234, 2},
        {"pass number", [](CMainBoardDefault& b) { return b.WriteCurPassNumToHardware(0xBEEF); }, 0x40CC, 0xBEEF, 2},
        {"trigger 6", [](CMainBoardDefault& b) { return b.SetTrigger(6, 0x01020304); }, 0x40A8, 0x01020304, 4},
        {"trigger 7", [](CMainBoardDefault& b) { return b.SetTrigger(7, 0x05060708); }, 0x40AC, 0x05060708, 4},
        {"trigger 8", [](CMainBoardDefault& b) { return b.SetTrigger(8, 0x7FFFABCD); }, 0x40A6, 0xABCD, 2},
        {"X length", [](CMainBoardDefault& b) { return b.MotoXSetRunLength(0xA0B0C0D0); }, 0x4054, 0xA0B0C0D0, 4},
        {"Y1 length", [](CMainBoardDefault& b) { return b.PB_MotoY1SetRunLength(0x10203040); }, 0x4094, 0x10203040, 4},
        {"Z length", [](CMainBoardDefault& b) { return b.PB_Olk_MotoZSetRunLength(77); }, 0x40B4, 77, 4},
        {"tray length", [](CMainBoardDefault& b) { return b.PB_Olk_Moto0SetRunLength(88); }, 0x4054, 88, 4},
        {"wiper length", [](CMainBoardDefault& b) { return b.PB_Olk_Moto1SetRunLength(99); }, 0x40B4, 99, 4},
        {"panel on-line", [](CMainBoardDefault& b) { return b.SetControlPanelOnLineOrOffLine(0x5A); }, 0x4001, 0x5A, 1},
    };
    for (const SCase& c : cases)
    {
        Emu().Records_Clear();
        ASSERT_TRUE(c.Run(m_board)) << c.Name;
        Writes expected;
        Bytes_Append(expected, c.Address, c.Value, c.Width);
        EXPECT_EQ(Writes_Get(), expected) << c.Name;
    }
}

// Each motor gets its acceleration as a two-byte word and then a four-byte rate, in that order.
// The rate grows with the square root of the acceleration: 16134865 / 16062745 is about 1.0045,
// which is sqrt(100.9 / 100).
TEST_F(MainBoardTest, RateRegistersOfEachMotor)
{
    struct SCase
    {
        const char* Name;
        std::function<bool(CMainBoardDefault&)> Run;
        // The rate register lies 0x0C above the word register in each case. X and tray have the
        // same pair, as have Z and wiper, so the address alone cannot tell X from tray and the
        // check below also compares the name.
        uint16_t Word, Rate;
    };
    const SCase cases[] = {
        {"X", [](CMainBoardDefault& b) { return b.MotoXSetRunRate(8000.0, 100.9); }, 0x4050, 0x405C},
        {"Y0", [](CMainBoardDefault& b) { return b.PB_MotoY0SetRunRate(8000, 100); }, 0x4080, 0x408C},
        {"Y1", [](CMainBoardDefault& b) { return b.PB_MotoY1SetRunRate(8000, 100); }, 0x4090, 0x409C},
        {"Z", [](CMainBoardDefault& b) { return b.PB_Olk_MotoZSetRunRate(8000, 100); }, 0x40B0, 0x40BC},
        {"tray", [](CMainBoardDefault& b) { return b.PB_Olk_Moto0SetRunRate(8000, 100); }, 0x4050, 0x405C},
        {"wiper", [](CMainBoardDefault& b) { return b.PB_Olk_Moto1SetRunRate(8000, 100); }, 0x40B0, 0x40BC},
    };
    for (const SCase& c : cases)
    {
        Emu().Records_Clear();
        ASSERT_TRUE(c.Run(m_board)) << c.Name;
        Writes expected;
        // The word is 100 for X as well, since the fraction of 100.9 is dropped here and not
        // rounded up to 101.
        Bytes_Append(expected, c.Word, 100, 2);
        // X takes the acceleration as a double: its rate uses sqrt(100.9), the word the integer part.
        Bytes_Append(expected, c.Rate, c.Word == 0x4050 && std::string(c.Name) == "X" ? 16134865u : 16062745u, 4);
        EXPECT_EQ(Writes_Get(), expected) << c.Name;
    }
}

// Compares the complete write sequence of calls that fill several registers. Order counts: the
// loop bit goes out before its values, and the circulation start sets its start bit before 0x40D6
// and 0x40D5.
TEST_F(MainBoardTest, WhiteInkAndUvBlocksInOrder)
{
    struct SCase
    {
        const char* Name;
        std::function<bool(CMainBoardDefault&)> Run;
        Writes Expected;
    };
    // Flattens (address, value, width) fields into the byte writes they produce, keeping the order
    // of the fields.
    auto bytes = [](std::initializer_list<std::tuple<uint16_t, uint32_t, int>> fields) {
        Writes w;
        for (const auto& [address, value, width] : fields)
            Bytes_Append(w, address, value, width);
        return w;
    };
    // Arguments wider than their register lose the upper part: 0x105 and 0x206 become 0x05 and
    // 0x06, and the third cycling argument 0x3344 becomes 0x44, which is written first although it
    // is passed last. The third circulation argument, 9, appears in no write. Stirring and cycling
    // share 0x40C3 and 0x40C4, so the later call replaces the values of the earlier one.
    const SCase cases[] = {
        {"loop on", [](CMainBoardDefault& b) { return b.DeviceWhiteInkloop(0x12, 0x3456, true); },
         bytes({{0x4A0F, 0x21, 1}, {0x4078, 0x12, 1}, {0x4079, 0x3456, 2}})},
        // Switched off, the values are 0 whatever the arguments.
        {"loop off", [](CMainBoardDefault& b) { return b.DeviceWhiteInkloop(0x12, 0x3456, false); },
         bytes({{0x4A0F, 0x01, 1}, {0x4078, 0, 1}, {0x4079, 0, 2}})},
        {"stir", [](CMainBoardDefault& b) { return b.DeviceWhiteInkstir(0x7, 0x1234); },
         bytes({{0x40C3, 0x07, 1}, {0x40C4, 0x1234, 2}})},
        {"cycling", [](CMainBoardDefault& b) { return b.SetWhiteInkCycling(0x1111, 0x2222, 0x3344); },
         bytes({{0x40C3, 0x44, 1}, {0x40C4, 0x1111, 2}, {0x40C6, 0x2222, 2}})},
        {"circulation start", [](CMainBoardDefault& b) { return b.DeviceBeginWhiteInkLoopEx(0x105, 0x206, 9); },
         bytes({{0x400B, 0x20, 1}, {0x40D6, 0x06, 1}, {0x40D5, 0x05, 1}})},
        {"UV range", [](CMainBoardDefault& b) { return b.UVEffectiveRange_Set(1, 2, 3, 0x04050607); },
         bytes({{0x4060, 1, 4}, {0x4064, 2, 4}, {0x4068, 3, 4}, {0x406C, 0x04050607, 4}})},
    };
    for (const SCase& c : cases)
    {
        // Stored again for each case because "loop on" leaves 0x21 behind. Bit 0x01 must survive
        // in both loop cases, giving 0x21 and 0x01.
        Emu().Register_Set(0x4A0F, 0x01);  // an input polarity beside the loop bit
        // Starts from 0 so that the circulation start writes exactly its own bit, 0x20.
        Emu().Register_Set(0x400B, 0x00);
        Emu().Records_Clear();
        ASSERT_TRUE(c.Run(m_board)) << c.Name;
        EXPECT_EQ(Writes_Get(), c.Expected) << c.Name;
    }
}
