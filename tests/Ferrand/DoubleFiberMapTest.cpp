// Double-fibre main board: its register map, sensor reads, memory pointers, flash and input lines.
#include <functional>
#include <string>

#include "DoubleFiberFixture.h"

using namespace dftest;

namespace
{
using MainFibreOp = std::function<bool(CMainBoardDoubleFiber&)>;

// One row of the register map test. The presets fix the state before the call, and the expected
// list is the complete write traffic of the call, in order.
struct SMainFibreMapCase
{
    const char* Name;
    // Starting bytes for operations that change only some bits. Rows that leave this empty write
    // whole bytes, so what an earlier row left behind does not matter to them.
    std::vector<std::pair<uint16_t, uint8_t>> Preset;
    MainFibreOp Action;
    // Order and repeats count: a pulse appears as several writes to one address, and a write that
    // changes nothing is still listed.
    Writes Expected;
};
} // namespace

// Every single-register operation of the board: which bytes reach which address.
TEST_F(DoubleFiberTest, RegisterMapWritesEachOperationToItsOwnRegister)
{
    // Presets carry bits the operation must keep. Auto ink on turns 0x01 into 0x11 by setting
    // 0x10, and off turns 0x13 into 0x03. Head board n writes 1 << n for 0 to 3, while 4 and -1
    // fall back to 0x01. White-ink cycling sends the low byte of its third argument to 0x409D and
    // its first argument low byte first, so 0x1234 becomes 0x34, 0x12; the second argument reaches
    // no register. Any non-zero direction or limit argument sets the bit, including 7 and -1.
    const SMainFibreMapCase cases[] = {
        {"auto ink on", {{0x4009, 0x01}}, [](auto& b) { return b.DeviceSetAutoOfferInk(true); }, {{0x4009, 0x11}}},
        {"auto ink off", {{0x4009, 0x13}}, [](auto& b) { return b.DeviceSetAutoOfferInk(false); }, {{0x4009, 0x03}}},
        {"UV lamp 0", {{0x409C, 0x20}}, [](auto& b) { return b.DeviceBreaker4SW_Uv0(true); }, {{0x409C, 0x30}}},
        {"UV lamp 1 off", {{0x409C, 0x30}}, [](auto& b) { return b.DeviceBreaker5SW_Uv1(false); }, {{0x409C, 0x10}}},
        {"UV output", {{0x400A, 0x20}}, [](auto& b) { return b.UVIOStatusSwitch(true); }, {{0x400A, 0x28}}},
        {"head board 0", {}, [](auto& b) { return b.HeadBoardExchang_doublefirber(0); }, {{0x409A, 0x01}}},
        {"head board 1", {}, [](auto& b) { return b.HeadBoardExchang_doublefirber(1); }, {{0x409A, 0x02}}},
        {"head board 2", {}, [](auto& b) { return b.HeadBoardExchang_doublefirber(2); }, {{0x409A, 0x04}}},
        {"head board 3", {}, [](auto& b) { return b.HeadBoardExchang_doublefirber(3); }, {{0x409A, 0x08}}},
        {"head board 4", {}, [](auto& b) { return b.HeadBoardExchang_doublefirber(4); }, {{0x409A, 0x01}}},
        {"head board -1", {}, [](auto& b) { return b.HeadBoardExchang_doublefirber(-1); }, {{0x409A, 0x01}}},
        {"white-ink cycling", {}, [](auto& b) { return b.SetWhiteInkCycling(0x1234, 0x5678, 0x0A9B); },
         {{0x409D, 0x9B}, {0x409E, 0x34}, {0x409F, 0x12}}},
        {"white-ink stir", {}, [](auto& b) { return b.DeviceWhiteInkstir(0x07, 0x0302); },
         {{0x409D, 0x07}, {0x409E, 0x02}, {0x409F, 0x03}}},
        {"UV range", {}, [](auto& b) { return b.UVEffectiveRange_Set(1, 2, 0x0300, 0x04000000); },
         {{0x4080, 1}, {0x4081, 0}, {0x4082, 0}, {0x4083, 0}, {0x4084, 2}, {0x4085, 0}, {0x4086, 0}, {0x4087, 0},
          {0x4088, 0}, {0x4089, 3}, {0x408A, 0}, {0x408B, 0}, {0x408C, 0}, {0x408D, 0}, {0x408E, 0}, {0x408F, 4}}},
        {"power-up index", {}, [](auto& b) { return b.SetPowerUpIndex(); }, {{0x4003, 0x01}}},
        {"Y total clear", {{0x4091, 0x30}}, [](auto& b) { return b.MotoYTotalPlusClear(); },
         {{0x4091, 0xB0}, {0x4091, 0x30}}},
        {"hit warning clear", {{0x4090, 0x41}}, [](auto& b) { return b.ClearXMotoHitWaring(); },
         {{0x4090, 0x61}, {0x4090, 0x41}}},
        {"hit warning close", {{0x4090, 0x41}}, [](auto& b) { return b.CloseXMotoHitWaring(); }, {{0x4090, 0x61}}},
        {"X dir", {{0x4090, 0x01}}, [](auto& b) { return b.MotoXSetRunDir(7); }, {{0x4090, 0x11}}},
        {"Y0 dir", {{0x4093, 0x11}}, [](auto& b) { return b.PB_MotoY0SetRunDir(0); }, {{0x4093, 0x01}}},
        {"Y1 dir", {{0x4095, 0x00}}, [](auto& b) { return b.PB_MotoY1SetRunDir(-1); }, {{0x4095, 0x10}}},
        {"Z dir", {{0x4097, 0x02}}, [](auto& b) { return b.PB_Olk_MotoZSetRunDir(1); }, {{0x4097, 0x12}}},
        {"tray dir", {{0x4091, 0x20}}, [](auto& b) { return b.PB_Olk_Moto0SetRunDir(1); }, {{0x4091, 0x30}}},
        {"wiper dir", {{0x4098, 0x30}}, [](auto& b) { return b.PB_Olk_Moto1SetRunDir(0); }, {{0x4098, 0x20}}},
        {"Y0 limit", {{0x4093, 0x10}}, [](auto& b) { return b.PB_MotoY0SetRunLimit(true); }, {{0x4093, 0x12}}},
        {"Y1 limit", {{0x4095, 0x12}}, [](auto& b) { return b.PB_MotoY1SetRunLimit(0, 1); }, {{0x4095, 0x10}}},
        {"Z limit", {{0x4097, 0x00}}, [](auto& b) { return b.PB_Olk_MotoZSetRunLimit(2, 0); }, {{0x4097, 0x02}}},
        {"select tray", {{0x4091, 0x11}}, [](auto& b) { return b.Moto_Olk_SetSelXN0(true); }, {{0x4091, 0x31}}},
        {"select X, already", {{0x4091, 0x11}}, [](auto& b) { return b.Moto_Olk_SetSelXN0(false); },
         {{0x4091, 0x11}}},
        {"select wiper", {{0x4098, 0x00}}, [](auto& b) { return b.Moto_Olk_SetSelZN1(true); }, {{0x4098, 0x20}}},
        {"select Z", {{0x4098, 0x31}}, [](auto& b) { return b.Moto_Olk_SetSelZN1(false); }, {{0x4098, 0x11}}},
        {"X length", {}, [](auto& b) { return b.MotoXSetRunLength(0x01020304); },
         {{0x40A4, 4}, {0x40A5, 3}, {0x40A6, 2}, {0x40A7, 1}}},
        {"tray length", {}, [](auto& b) { return b.PB_Olk_Moto0SetRunLength(0x0A); },
         {{0x40A4, 0x0A}, {0x40A5, 0}, {0x40A6, 0}, {0x40A7, 0}}},
        {"Y0 length", {}, [](auto& b) { return b.PB_MotoY0SetRunLength(0x0B); },
         {{0x40B4, 0x0B}, {0x40B5, 0}, {0x40B6, 0}, {0x40B7, 0}}},
        {"Y1 length", {}, [](auto& b) { return b.PB_MotoY1SetRunLength(0x0C); },
         {{0x40C4, 0x0C}, {0x40C5, 0}, {0x40C6, 0}, {0x40C7, 0}}},
        {"Z length", {}, [](auto& b) { return b.PB_Olk_MotoZSetRunLength(0x0D); },
         {{0x40D4, 0x0D}, {0x40D5, 0}, {0x40D6, 0}, {0x40D7, 0}}},
        {"wiper length", {}, [](auto& b) { return b.PB_Olk_Moto1SetRunLength(0x0E); },
         {{0x40D4, 0x0E}, {0x40D5, 0}, {0x40D6, 0}, {0x40D7, 0}}},
        // Stop signals: bit 6 of each control byte; the tray shares X's, the wiper Z's.
        {"X stop on", {{0x4090, 0x11}}, [](auto& b) { return b.MotoXSetStopSigh(); }, {{0x4090, 0x51}}},
        {"X stop off", {{0x4090, 0x51}}, [](auto& b) { return b.MotoXClrStopSigh(); }, {{0x4090, 0x11}}},
        {"tray stop on", {{0x4090, 0x11}}, [](auto& b) { return b.Moto0SetStopSigh(); }, {{0x4090, 0x51}}},
        {"tray stop off", {{0x4090, 0xC0}}, [](auto& b) { return b.Moto0ClrStopSigh(); }, {{0x4090, 0x80}}},
        {"wiper stop on", {{0x4097, 0x02}}, [](auto& b) { return b.Moto1SetStopSigh(); }, {{0x4097, 0x42}}},
        {"wiper stop off", {{0x4097, 0x42}}, [](auto& b) { return b.Moto1ClrStopSigh(); }, {{0x4097, 0x02}}},
        {"Y0 stop on", {{0x4093, 0x10}}, [](auto& b) { return b.PB_MotoY0SetStopSigh(); }, {{0x4093, 0x50}}},
        {"Y0 stop off", {{0x4093, 0x50}}, [](auto& b) { return b.PB_MotoY0ClrStopSigh(); }, {{0x4093, 0x10}}},
        {"Y1 stop on", {{0x4095, 0x01}}, [](auto& b) { return b.PB_MotoY1SetStopSigh(); }, {{0x4095, 0x41}}},
        {"Y1 stop off", {{0x4095, 0x41}}, [](auto& b) { return b.PB_MotoY1ClrStopSigh(); }, {{0x4095, 0x01}}},
        {"Z stop on", {{0x4097, 0x10}}, [](auto& b) { return b.PB_MotoZSetStopSigh(); }, {{0x4097, 0x50}}},
        {"Z stop off", {{0x4097, 0x50}}, [](auto& b) { return b.PB_MotoZClrStopSigh(); }, {{0x4097, 0x10}}},
        // Stop pulses.
        {"Z stop pulse", {{0x4097, 0x12}}, [](auto& b) { return b.PB_Olk_MotoZSetRunStop(); },
         {{0x4097, 0x52}, {0x4097, 0x12}}},
        {"tray stop pulse", {{0x4090, 0x41}}, [](auto& b) { return b.PB_Olk_Moto0SetRunStop(); },
         {{0x4090, 0x01}, {0x4090, 0x41}, {0x4090, 0x01}}},
        {"wiper stop pulse", {{0x4097, 0x02}}, [](auto& b) { return b.PB_Olk_Moto1SetRunStop(); },
         {{0x4097, 0x02}, {0x4097, 0x42}, {0x4097, 0x02}}},
        // Input polarity: line n in bit n of 0x4A0E (0-7) or bit n - 8 of 0x4A0F (8-12).
        {"polarity 3 high", {{0x4A0E, 0x00}}, [](auto& b) { return b.InPutIO_polar_set(3, ESensorTriggerType::High); },
         {{0x4A0E, 0x08}}},
        {"polarity 12 high", {{0x4A0F, 0x20}},
         [](auto& b) { return b.InPutIO_polar_set(12, ESensorTriggerType::High); }, {{0x4A0F, 0x30}}},
        {"polarity 12 none", {{0x4A0F, 0x30}},
         [](auto& b) { return b.InPutIO_polar_set(12, ESensorTriggerType::None); }, {{0x4A0F, 0x20}}},
        {"polarity 12 low", {{0x4A0F, 0x30}}, [](auto& b) { return b.InPutIO_polar_set(12, ESensorTriggerType::Low); },
         {{0x4A0F, 0x20}}},
        {"polarity 13 unchanged", {{0x4A0F, 0x5A}},
         [](auto& b) { return b.InPutIO_polar_set(13, ESensorTriggerType::High); }, {{0x4A0F, 0x5A}}},
        {"polarity -1 unchanged", {{0x4A0E, 0xA5}},
         [](auto& b) { return b.InPutIO_polar_set(-1, ESensorTriggerType::High); }, {{0x4A0E, 0xA5}}},
    };
    // All rows share one board and one emulator, and registers are not reset between rows. A new
    // read-modify-write row therefore needs its own preset, or its result depends on the rows
    // before it.
    for (const SMainFibreMapCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        for (const auto& [address, value] : c.Preset)
            Emu().Register_Set(address, value);
        // Cleared after the presets and before the action, so the comparison sees the traffic of
        // this row alone.
        Emu().Records_Clear();
        EXPECT_TRUE(c.Action(*m_board));
        // Compares the whole ordered list, so an extra write, a missing one or a swapped pair
        // fails the row. The Y total clear must give 0xB0 first and 0x30 second, which raises bit
        // 7 and drops it again.
        EXPECT_EQ(Writes_Get(), c.Expected);
    }
}

// Reads of status bits and values, with the register contents that decide them.
TEST_F(DoubleFiberTest, StatusReadsTakeTheirBitsFromTheDoubleFiberRegisters)
{
    // One register byte and a predicate on what the board makes of it.
    struct SReadCase
    {
        const char* Name;
        uint16_t Address;
        uint8_t Value;
        // Answers true when the reading is the expected one, so rows for a clear bit negate the
        // board's answer inside the lambda.
        std::function<bool(CMainBoardDoubleFiber&)> Check;
    };
    // Many rows come as a lone bit or its complement, which shows that the neighbouring bits are
    // ignored: 0x20 at 0x40B3 means stopped, and 0xDF, every bit but that one, means running. In
    // 0x400E the link is bit 5 and the start signal bit 4, so 0x30 gives 1 and 1 while 0xE0 gives
    // 1 and 0.
    const SReadCase cases[] = {
        {"medium present", 0x400E, 0x40, [](auto& b) { return b.IsThePaperExist(); }},
        {"medium on the default bit only", 0x400E, 0x20, [](auto& b) { return !b.IsThePaperExist(); }},
        {"paper status follows", 0x400E, 0x40,
         [](auto& b) {
             bool present = false;
             return b.GetPaperStatus(&present) && present;
         }},
        {"link and start", 0x400E, 0x30,
         [](auto& b) {
             // 9 is neither possible answer, so a call that returns true without filling its
             // outputs fails the check.
             unsigned char link = 9, start = 9;
             return b.GetLinkAndStartPrintSignle(&link, &start) && link == 1 && start == 1;
         }},
        {"link only", 0x400E, 0xC0 | 0x20,
         [](auto& b) {
             unsigned char link = 9, start = 9;
             return b.GetLinkAndStartPrintSignle(&link, &start) && link == 1 && start == 0;
         }},
        {"Y hardware stop", 0x40B3, 0x20, [](auto& b) { return b.IsMotoYHardwareCtrlStop(); }},
        {"Y hardware running", 0x40B3, 0xDF, [](auto& b) { return !b.IsMotoYHardwareCtrlStop(); }},
        {"power-up marker kept", 0x4003, 0x55,
         [](auto& b) {
             // Marker 0x55 gives index 0, while the two rows below show that 0x00 and 0x01 both
             // give 1.
             unsigned char index = 9;
             return b.GetPowerUpIndex(index) && index == 0;
         }},
        {"power-up marker 0", 0x4003, 0x00,
         [](auto& b) {
             unsigned char index = 9;
             return b.GetPowerUpIndex(index) && index == 1;
         }},
        {"power-up marker 1", 0x4003, 0x01,
         [](auto& b) {
             unsigned char index = 9;
             return b.GetPowerUpIndex(index) && index == 1;
         }},
        {"Y0 limits", 0x4093, 0x02,
         [](auto& b) {
             // Back and front limit both come from bit 1 of the control byte, so the two always
             // agree: 0x02 gives 1 and 1, and 0xFD on Y1 gives 0 and 0.
             int back = 9, front = 9;
             return b.PB_MotoY0GetBackLimit(&back) && b.PB_MotoY0GetFrontLimit(&front) && back == 1 && front == 1;
         }},
        {"Y1 limits", 0x4095, 0xFD,
         [](auto& b) {
             int back = 9, front = 9;
             return b.PB_MotoY1GetBackLimit(&back) && b.PB_MotoY1GetFrontLimit(&front) && back == 0 && front == 0;
         }},
        {"selector XN0", 0x4091, 0x20,
         [](auto& b) {
             // Starts at the opposite of the expected answer, so only the call can make the check
             // pass. The wiper selector row below starts at true for the same reason.
             bool tray = false;
             return b.Moto_Olk_GetSelXN0(&tray) && tray;
         }},
        {"selector ZN1", 0x4098, 0xDF,
         [](auto& b) {
             bool wiper = true;
             return b.Moto_Olk_GetSelZN1(&wiper) && !wiper;
         }},
        {"tray polarity", 0x4091, 0x01, [](auto& b) { return b.PB_Olk_Moto0GetDirPol() == 1; }},
        {"status bit", 0x4098, 0xFE, [](auto& b) { return b.PB_Olk_Moto0GetStatusBit() == 0; }},
        {"Z control byte", 0x4097, 0x5A,
         [](auto& b) {
             unsigned char value = 0;
             return b.PB_Olk_MotoZGetRegCtrl(value) && value == 0x5A;
         }},
    };
    for (const SReadCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        Emu().Register_Set(c.Address, c.Value);
        EXPECT_TRUE(c.Check(*m_board));
    }
    // Bits 1-3 of the Y0 status byte (at rest) are the stop type.
    Emu().Register_Set(0x4094, 0x0B);
    // 0x0B is binary 1011: bit 0 is set, and bits 1 to 3 hold 101, so (0x0B >> 1) & 7 gives 5.
    int type = 9;
    ASSERT_TRUE(m_board->PB_MotoY0GetStopType(&type));
    EXPECT_EQ(type, 5);
    unsigned char y0 = 9, y1 = 9;
    // Polarity is bit 0 of each Y control byte. Y0 has only that bit set and Y1 has every bit but
    // that one, so swapped outputs or a wrong mask would show.
    Emu().Register_Set(0x4093, 0x01);
    Emu().Register_Set(0x4095, 0xFE);
    ASSERT_TRUE(m_board->Olk_GetY0AndY1DirPol(&y0, &y1));
    EXPECT_EQ(y0, 1);
    EXPECT_EQ(y1, 0);
}

// Covers how the status byte decides whether a motor is at rest, and the one way in which X
// differs from the other motors.
TEST_F(DoubleFiberTest, AtRestReadsFollowTheStatusBytes)
{
    struct SCase
    {
        uint8_t Status;
        bool XAtRest;
        bool OthersAtRest;
        uint8_t TrayField;
    };
    // Bit 0 alone puts the other motors at rest, but X also needs a non-zero value in bits 1 to 3:
    // 0x01 is at rest for the others and not for X, while 0x03 is at rest for both. With 0x0E bit
    // 0 is clear, so nothing is at rest although the field is 7.
    const SCase cases[] = {
        {0x01, false, true, 0}, {0x03, true, true, 1}, {0x0E, false, false, 7}, {0x0F, true, true, 7}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.Status));
        // The same byte goes into all four status registers, so one row decides the answer of
        // every motor read below.
        for (uint16_t status : {0x4092, 0x4094, 0x4096, 0x4099})
            Emu().Register_Set(status, c.Status);
        // The answer is true when the motor is at rest, the reverse of what the method name
        // suggests. The Z read below works the same way.
        EXPECT_EQ(m_board->IsMotorBusy_X(), c.XAtRest);
        // 0xFF cannot come out of a three-bit field, so the check below proves the call stored a
        // value. It must do so even when it answers false, as in the 0x0E row with field 7.
        unsigned char field = 0xFF;
        EXPECT_EQ(m_board->PB_Olk_Moto0GetRunStatus(field), c.OthersAtRest);
        EXPECT_EQ(field, c.TrayField);
        EXPECT_EQ(m_board->PB_MotoY0GetRunStatus(), c.OthersAtRest);
        EXPECT_EQ(m_board->PB_MotoY1GetRunStatus(), c.OthersAtRest);
        EXPECT_EQ(m_board->IsMotorBusy_Z(), c.OthersAtRest);
        EXPECT_EQ(m_board->PB_Olk_Moto1GetRunStatus(), c.OthersAtRest);
    }
}

// Input line levels from the emulated machine, read through the polarities the board set.
TEST_F(DoubleFiberTest, InputLinesReadThroughTheirPolarities)
{
    struct SCase
    {
        const char* Name;
        int Line;
        uint16_t Levels;      // line n in bit n
        int HighPolarity;     // a line set to trigger high (-1: none)
        unsigned char State;  // 9: left untouched
    };
    const SCase cases[] = {
        {"input 9", 9, 1u << 9, -1, 1},
        {"input 0 among others", 0, 0x1FFE, -1, 0},
        {"input 12", 12, 1u << 12, -1, 1},
        {"input 3 triggers high", 3, 0x1FF7, 3, 1},
        {"input 13 untouched", 13, 0x1FFF, -1, 9},
        {"input -1 untouched", -1, 0x1FFF, -1, 9},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        Emu().Register_Set(0x4A0E, 0x00);
        Emu().Register_Set(0x4A0F, 0x00);
        // Drives all 13 lines in every row, so no level is left over from the previous one.
        for (int line = 0; line <= 12; ++line)
            Emu().Input_Set(line, (c.Levels >> line) & 1);
        if (c.HighPolarity >= 0)
        {
            ASSERT_TRUE(m_board->InPutIO_polar_set(c.HighPolarity, ESensorTriggerType::High));
        }
        unsigned char state = 9;
        EXPECT_TRUE(m_board->InPutIO_status_get(c.Line, state));
        EXPECT_EQ(state, c.State);
    }
}

// Checks which 32-bit register each counter uses. X and the tray share 0x40A8, and Z and the wiper
// share 0x40D8, so their counts can only be told apart by knowing which motor is selected.
TEST_F(DoubleFiberTest, CountersAndPointersComeFromTheirWideRegisters)
{
    // The value is stored low byte first, 0x44 at 0x40A8 up to 0x11 at 0x40AB. Four different
    // bytes reveal a wrong byte order, which the small values below could not do as clearly.
    Dword_Set(0x40A8, 0x11223344);
    Dword_Set(0x40B8, 0x55);
    Dword_Set(0x40C8, 0x66);
    Dword_Set(0x40D8, 0x77);
    Dword_Set(0x40EC, 0x88);
    unsigned int value = 0;
    // Passed as the second output of the Z count, which the board must leave as it is.
    unsigned int untouched = 12345;
    EXPECT_TRUE(m_board->MotoXGetRunCount(&value) && value == 0x11223344);
    EXPECT_TRUE(m_board->PB_Olk_Moto0GetRunCount(&value) && value == 0x11223344);
    EXPECT_TRUE(m_board->PB_MotoY0GetRunCount(&value) && value == 0x55);
    EXPECT_TRUE(m_board->PB_MotoY1GetRunCount(&value) && value == 0x66);
    EXPECT_TRUE(m_board->PB_Olk_MotoZGetRunCount(&value, &untouched) && value == 0x77);
    EXPECT_EQ(untouched, 12345u);
    EXPECT_TRUE(m_board->PB_Olk_Moto1GetRunCount(&value) && value == 0x77);
    // This pulse count has its own register, 0x40EC, apart from the Y0 run count at 0x40B8.
    EXPECT_TRUE(m_board->MotoY0GetRunPluseCount(&value) && value == 0x88);
}

TEST_F(DoubleFiberTest, FreeMemoryComesFromTheDoubleFiberPointers)
{
    struct SCase
    {
        uint32_t Write;
        uint32_t Read;
        unsigned int Memories;
        uint32_t Free;
    };
    // Each memory adds 0x4000000 to the total. Equal pointers mean everything is free. With the
    // write pointer ahead, the distance is taken off: 0x4000000 - (0x3000 - 0x1000) = 0x3FFE000.
    // With the read pointer ahead, only the gap up to it is free: 0x3000 - 0x1000 = 0x2000.
    const SCase cases[] = {
        {0x1000, 0x1000, 1, 0x4000000},
        {0x1000, 0x1000, 2, 0x8000000},
        {0x3000, 0x1000, 1, 0x3FFE000},
        {0x1000, 0x3000, 1, 0x2000},
    };
    for (const SCase& c : cases)
    {
        // The write pointer lives at 0x404C and the read pointer at 0x405C. The pointer read
        // further down would catch the two being swapped.
        Dword_Set(0x404C, c.Write);
        Dword_Set(0x405C, c.Read);
        unsigned int free = 0;
        ASSERT_TRUE(m_board->GetSDRAMAvailableMemory(&free, c.Memories));
        EXPECT_EQ(free, c.Free);
        unsigned int w = 0, r = 0;
        ASSERT_TRUE(m_board->GetDDrDataReadWriteAddr(&w, &r));
        EXPECT_EQ(w, c.Write);
        EXPECT_EQ(r, c.Read);
    }
    // The default board's pointers are not looked at.
    Dword_Set(0x4040, 0xDEAD);
    Dword_Set(0x4044, 0xBEEF);
    unsigned int r = 0;
    ASSERT_TRUE(m_board->GetSDRAMReadAddr(&r));
    // 0x3000 is the read pointer left at 0x405C by the last row of the table, so this check
    // depends on that row staying last.
    EXPECT_EQ(r, 0x3000u);
}

// A read that failed gives no free-memory answer, no pointers and no second write.
TEST_F(DoubleFiberTest, FailedStepsAreReportedAsFailures)
{
    // Refuses one pointer at a time, so a failure of either the first or the second read has to be
    // noticed.
    for (uint16_t refused : {uint16_t{0x404C}, uint16_t{0x405C}})
    {
        SCOPED_TRACE(refused);
        m_device->RefusedReads = {refused};
        const std::string mark = ErrorLog_Mark();
        // A recognisable value that must survive: after a failed read the caller's free-memory
        // variable stays at 77 instead of holding a partial result.
        unsigned int free = 77, w = 77, r = 77;
        EXPECT_FALSE(m_board->GetSDRAMAvailableMemory(&free, 1));
        EXPECT_EQ(free, 77u);
        EXPECT_FALSE(m_board->GetDDrDataReadWriteAddr(&w, &r));
        EXPECT_TRUE(ErrorLog_FailureAfter(mark));
    }
    // Lifts the read refusal so that the next part can fail only through the refused write.
    m_device->RefusedReads.clear();
    // 0x409D is the first of the three registers that white-ink cycling writes. Once it is
    // refused, 0x409E and 0x409F must not be written either.
    m_device->RefusedWrites = {0x409D};
    Emu().Records_Clear();
    EXPECT_FALSE(m_board->SetWhiteInkCycling(1, 2, 3));
    EXPECT_TRUE(Writes_Get().empty());
}

// Every read-modify-write stops at a failed read: nothing is written from a guessed byte.
TEST_F(DoubleFiberTest, ReadModifyWriteNeverWritesAfterAFailedRead)
{
    struct SCase
    {
        const char* Name;
        uint16_t Register;
        MainFibreOp Action;
    };
    const SCase cases[] = {
        {"auto ink", 0x4009, [](auto& b) { return b.DeviceSetAutoOfferInk(true); }},
        {"UV lamp 0", 0x409C, [](auto& b) { return b.DeviceBreaker4SW_Uv0(false); }},
        {"X stop signal", 0x4090, [](auto& b) { return b.MotoXSetStopSigh(); }},
        {"Z stop signal", 0x4097, [](auto& b) { return b.PB_MotoZClrStopSigh(); }},
        {"Y1 stop signal", 0x4095, [](auto& b) { return b.PB_MotoY1SetStopSigh(); }},
        {"wiper selector", 0x4098, [](auto& b) { return b.Moto_Olk_SetSelZN1(true); }},
        {"Y0 direction", 0x4093, [](auto& b) { return b.PB_MotoY0SetRunDir(1); }},
        {"Y total clear", 0x4091, [](auto& b) { return b.MotoYTotalPlusClear(); }},
        {"tray stop pulse", 0x4090, [](auto& b) { return b.PB_Olk_Moto0SetRunStop(); }},
        {"polarity", 0x4A0F, [](auto& b) { return b.InPutIO_polar_set(9, ESensorTriggerType::High); }},
        {"input status", 0x4A0C, [](auto& b) {
             unsigned char state = 0;
             return b.InPutIO_status_get(2, state);
         }},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // The assignment replaces the previous list, so just this row's register is refused.
        m_device->RefusedReads = {c.Register};
        Refused_Expect(c.Action);
    }
}

TEST_F(DoubleFiberTest, UnsupportedOperationsAnswerTrueWithoutTouchingTheBoard)
{
    // A caller may run these on this board as on any other and carry on, because true here means
    // accepted, not that anything happened.
    const MainFibreOp cases[] = {
        [](auto& b) { return b.DeviceEnableZHeightSensor(true); },
        [](auto& b) { return b.DeviceMotoZSensorType_Set(3); },
        [](auto& b) { return b._MotoYSetAutoRun(true); },
        [](auto& b) { return b.DeviceClearStatus(); },
        [](auto& b) { return b.DeviceSetAutoRunCtrlMode(true, 2); },
        [](auto& b) { return b.DeviceClearAutoRunCtrlDoneStatus(); },
        [](auto& b) { return b.SetOsimulWidth(100); },
        [](auto& b) { return b.DevClearEvenFlag(); },
        [](auto& b) { return b.SetDevAutoPrintDir(true); },
        [](auto& b) { return b.ClearDevCounter(true); },
        [](auto& b) { return b.HardwarePicStart(true); },
        [](auto& b) { return b.EnableZHeightSensor(true); },
        [](auto& b) { return b.DeviceBeginWhiteInkLoopEx(1, 2, 3); },
        [](auto& b) { return b.ClearXStartCmdIndex(); },
        [](auto& b) { return b.ClearYStartCmdIndex(); },
        [](auto& b) { return b.PB_MotoY0PosClear(true); },
        [](auto& b) { return b.MotoYHadrwareCtrl(true); },
        [](auto& b) { return b.IsDoubleFiber(); },
    };
    for (const MainFibreOp& op : cases)
        EXPECT_TRUE(op(*m_board));
    // The outputs start with distinct values because these getters answer true without storing
    // anything. Callers must therefore initialise their variables before the call.
    unsigned int height = 4242, value = 4242;
    // The two flags start with opposite values, so a getter that stored the same default in both
    // would be caught.
    bool first = true, second = false, io = true;
    long p1 = -5, p2 = 6;
    unsigned char status = 0x5A;
    EXPECT_TRUE(m_board->GetZHeightFromHardware(&height));
    EXPECT_TRUE(m_board->GetIaroundTimesAndEvenFlag(&value));
    EXPECT_TRUE(m_board->GetSimulStatus(&first, &second));
    EXPECT_TRUE(m_board->GetSimulIOStatus(&io));
    EXPECT_TRUE(m_board->MotoYGetJetPosi(&p1, &p2));
    EXPECT_TRUE(m_board->DeviceGetAutoRunCtrlStatus(&status));
    EXPECT_EQ(height, 4242u);
    EXPECT_EQ(value, 4242u);
    EXPECT_TRUE(first && !second && io);
    EXPECT_EQ(p1, -5);
    EXPECT_EQ(p2, 6);
    EXPECT_EQ(status, 0x5A);
    // The access record holds reads as well as writes, and SetUp cleared it after binding the
    // device, so empty means that none of the calls above reached the board.
    EXPECT_TRUE(Emu().RegisterAccess_Get().empty());
}

// Uses no fixture, because the fixture binds a device in SetUp. The clock speed, backend and
// emulator are therefore set up here by hand.
TEST(DoubleFiberUnbound, OperationsWithoutADeviceFailAndTouchNothing)
{
    CTiberonClock::SpeedFactor_Set(1000.0);
    CyBackend_Select(ECyBackendKind::Emulator);
    Emu().Reset({EEmuController::Usb3, EEmuRegisterMap::DoubleFiber});
    CMainBoardDoubleFiber board;
    unsigned char link = 9, start = 9;
    const std::string mark = ErrorLog_Mark();
    EXPECT_FALSE(board.GetLinkAndStartPrintSignle(&link, &start));
    // The output keeps its 9, so a failed call does not pass off a default as a reading.
    EXPECT_EQ(link, 9);
    EXPECT_FALSE(board.HeadBoardExchang_doublefirber(1));
    // False is also the answer for a Y axis that is still running, so a caller cannot tell the two
    // apart from the result alone.
    EXPECT_FALSE(board.IsMotoYHardwareCtrlStop());
    EXPECT_TRUE(ErrorLog_FailureAfter(mark));
    // With a device bound this operation answers true and does nothing; without one it fails,
    // unlike the three operations at the end of this test.
    EXPECT_FALSE(board.DeviceEnableZHeightSensor(true));
    EXPECT_FALSE(board.PB_Olk_MotoZRunStart(1, 10, 1000, 100));
    EXPECT_FALSE(board.PB_MotoYSetRunStart(0, 1, 10, 1000, 100, false));
    // The polarity is returned directly, so a missing device looks the same as polarity 0.
    EXPECT_EQ(board.PB_Olk_Moto0GetDirPol(), 0);
    unsigned char buffer[4] = {};
    EXPECT_FALSE(board.Flash_Read(0, buffer, 4));
    // Three operations answer true whatever is bound.
    EXPECT_TRUE(board.IsDoubleFiber());
    EXPECT_TRUE(board.MotoYHadrwareCtrl(false));
    EXPECT_TRUE(board.DeviceGetAutoRunCtrlStatus(&link));
    EXPECT_TRUE(Emu().RegisterAccess_Get().empty());
    // The speed factor is a static setting that outlives this test, so it is put back for the
    // tests that follow. The checks above are all EXPECTs, which do not return early and skip this
    // line.
    CTiberonClock::SpeedFactor_Set(1.0);
}

// ---- flash -------------------------------------------------------------------------------------------------

TEST_F(DoubleFiberTest, FlashReadGoesInChunksOfTheWindowSize)
{
    struct SCase
    {
        int Length;
        std::vector<uint16_t> LengthFields;
    };
    // The length field holds the chunk size minus one. 4096 bytes give a single 0x0FFF; 4097 leave
    // one byte over, which gives 0x0000; 10000 split into 4096 + 4096 + 1808, and 1807 is 0x070F.
    const SCase cases[] = {{4096, {0x0FFF}}, {4097, {0x0FFF, 0x0000}}, {10000, {0x0FFF, 0x0FFF, 0x070F}}};
    const uint32_t base = 0x1B0000;
    std::vector<uint8_t> stored(10000);
    // 13 is odd, so any 256 bytes in a row are all different, and data shifted by a few bytes
    // cannot match.
    for (uint32_t i = 0; i < stored.size(); ++i)
        stored[i] = static_cast<uint8_t>(i * 13 + 5);
    Emu().Flash_Set(base, stored);
    // The window fills only when the busy time is over.
    Emu().Flash_BusyTime_Set(20);
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.Length);
        Emu().Records_Clear();
        std::vector<uint8_t> buffer(static_cast<size_t>(c.Length), 0);
        ASSERT_TRUE(m_board->Flash_Read(base, buffer.data(), c.Length));
        const auto commands = FlashCommands_Get(Writes_Get(), 0x40E0);
        // An ASSERT, because the loop below indexes the commands by the expected count.
        ASSERT_EQ(commands.size(), c.LengthFields.size());
        for (size_t k = 0; k < c.LengthFields.size(); ++k)
        {
            // Every chunk starts 4096 bytes after the one before, so the third one of the longest
            // read is at 0x1B2000.
            EXPECT_EQ(commands[k].first, base + 4096 * k);
            EXPECT_EQ(commands[k].second, c.LengthFields[k]);
        }
        // Builds one {0x40E0, 0x01} entry per chunk: each chunk takes exactly one read command.
        EXPECT_EQ(Writes_Get(0x40E0), Writes(c.LengthFields.size(), {0x40E0, 0x01}));
        // The window is read only once the board has filled it.
        for (int i = 0; i < c.Length; ++i)
            ASSERT_EQ(buffer[i], stored[i]) << i;
    }
    // The first address goes out low byte first.
    std::vector<uint8_t> address;
    // Looks at the records of the last row only, since each row clears them. The size limit keeps
    // the first three address bytes and leaves out those of later chunks.
    for (const auto& [a, v] : Writes_Get())
        if (a >= 0x40E3 && a <= 0x40E5 && address.size() < 3)
            address.push_back(v);
    EXPECT_EQ(address, (std::vector<uint8_t>{0x00, 0x00, 0x1B}));
}

TEST_F(DoubleFiberTest, FlashWriteSendsTheFlagCommandAndDoesNotWaitAfterTheLast)
{
    // The programming command (flag clear) only clears bits, so it goes first, onto erased flash.
    for (bool flag : {false, true})
    {
        SCOPED_TRACE(flag);
        Emu().Records_Clear();
        std::vector<uint8_t> data(5000);
        // 0x3C and 0xC3 are complements, so the second pass flips every bit the first one stored.
        // Its data can only come out right if the command sent with the flag set can also raise
        // bits that were cleared.
        for (size_t i = 0; i < data.size(); ++i)
            data[i] = static_cast<uint8_t>(i ^ (flag ? 0x3C : 0xC3));
        // Bits above the 24th never reach the board.
        ASSERT_TRUE(m_board->Flash_Write(0x7F100000, data.data(), 5000, flag));
        const uint8_t command = flag ? 0x1D : 0x11;
        // 5000 bytes need two chunks, and both must carry the command chosen by the flag.
        EXPECT_EQ(Writes_Get(0x40E0), (Writes{{0x40E0, command}, {0x40E0, command}}));
        const auto commands = FlashCommands_Get(Writes_Get(), 0x40E0);
        ASSERT_EQ(commands.size(), 2u);
        // 0x7F100000 loses its top byte and becomes 0x100000. The second length field is 5000 -
        // 4096 - 1 = 903.
        EXPECT_EQ(commands[0].first, 0x100000u);
        EXPECT_EQ(commands[1].second, 5000 - 4096 - 1);
        EXPECT_EQ(Emu().Flash_Get(0x100000, 5000), data);
        // The last command's busy time is left to the next transfer: nothing follows it.
        const auto accesses = Emu().RegisterAccess_Get();
        // Guards the calls to back() below, which are undefined on an empty vector.
        ASSERT_FALSE(accesses.empty());
        // Writing the command register is the very last access, so there is no busy poll after it.
        // A transfer must therefore wait for the busy bit before its own first command, as the
        // stuck-bit test below relies on.
        EXPECT_TRUE(accesses.back().Write);
        EXPECT_EQ(accesses.back().Address, 0x40E0);
    }
}

TEST_F(DoubleFiberTest, FlashRefusesEmptyLengthsAndGivesUpOnAStuckBusyBit)
{
    std::vector<uint8_t> buffer(16);
    for (int length : {0, -1, -4096})
    {
        SCOPED_TRACE(length);
        const std::string mark = ErrorLog_Mark();
        EXPECT_FALSE(m_board->Flash_Read(0, buffer.data(), length));
        EXPECT_FALSE(m_board->Flash_Write(0, buffer.data(), length, true));
        // Not even the busy bit is read: the length is checked before any traffic. The record is
        // still empty from SetUp, so this covers both calls in every round.
        EXPECT_TRUE(Emu().RegisterAccess_Get().empty());
        EXPECT_TRUE(ErrorLog_FailureAfter(mark));
    }
    // A command the board never finishes keeps the busy bit up before the board's first chunk.
    Emu().Flash_BusyTime_Set(CTiberonClock::Infinite);
    // Starts a read command directly on the device, past the board class, so that the busy bit is
    // already up when the board's own transfer begins.
    ASSERT_TRUE(m_device->USB_RegByteWrite(0x40E0, 0x01));
    // The command just sent went to 0x40E0 as well, and would make the check for an empty command
    // list fail.
    Emu().Records_Clear();
    const std::string mark = ErrorLog_Mark();
    // Both transfers must give up and answer false although the bit never drops. Sending a command
    // anyway would show up in the writes to 0x40E0.
    EXPECT_FALSE(m_board->Flash_Read(0, buffer.data(), 16));
    EXPECT_FALSE(m_board->Flash_Write(0, buffer.data(), 16, true));
    EXPECT_TRUE(Writes_Get(0x40E0).empty());
    EXPECT_TRUE(ErrorLog_FailureAfter(mark));
}
