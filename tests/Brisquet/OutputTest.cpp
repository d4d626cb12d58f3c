// Drive outputs, ink pumps, UV lamps and UV lamp offsets on the emulated main board: the registers'
// words, the lamp masks by X origin side, name lists, failed reads, and concurrent bit changes of one
// register from many threads.
#include <functional>
#include <thread>

#include "BrisquetFixture.h"
#include "CSerialize_MotorParam.h"
#include "DLL_Helper.h"
#include "ELocationType_X.h"
#include "Serialize_DeviceDrive.h"

using namespace brisquettest;

namespace outputtest
{
// Second argument of the emulator's register calls below; the board is picked by the channel
// before it, so the same value serves boards 0 and 1.
constexpr uint8_t Main = 1;

// Counts by source file name plus comma in the log text, so it depends on the log's line format
// and on that file keeping its name.
int Own_Failures(const std::string& log)
{
    return Count_Of(log, "DLL_Helper_Output.cpp,");
}

// Counts writes to any board and register since the records were last cleared; reads are left out,
// so a read that fails before its write counts 0.
size_t Writes_All()
{
    size_t n = 0;
    for (const auto& a : Emu().PacketRegAccess_Get())
        n += a.Write ? 1 : 0;
    return n;
}

// Takes the word from the emulator rather than through DLL_Helper, so the checks do not lean on
// the code under test.
uint32_t Reg(uint32_t reg, int channel = 0)
{
    return Emu().PacketReg_Get(channel, Main, 0, reg);
}

class OutputTest : public PacketLinkTest
{
protected:
    void SetUp() override
    {
        Link_Open(2);
        InkBag_Set(true);
        Origin_Set(ELocationType_X::Left);
        // Each name maps to a board and a mask. Mask bits 0-15 belong to register 12 and bits
        // 16-31 to the pumps in register 25, so Pump0's 0x10000 is bit 0 of register 25.
        ASSERT_TRUE(GC_Helper::DeviceDrive().Output_list_Set(
            {{"Heater", {0, 0x0004}}, {"Pump0", {0, 0x10000}}, {"Fan1", {1, 0x0020}}}, false));
    }
    // The settings are reached through static GC_Helper accessors, not fixture members, so without
    // this reset they would carry over into later tests.
    void TearDown() override
    {
        InkBag_Set(false);
        Origin_Set(ELocationType_X::Left);
        GC_Helper::DeviceDrive().Output_list_Set({}, false);
        PacketLinkTest::TearDown();
    }
    static void InkBag_Set(bool on)
    {
        // Replaces the whole common data: every field but InkBag goes back to its default.
        GC_Helper::DeviceDrive().DD_CommonData_Set([&] { SDD_CommonData d{}; d.InkBag = static_cast<uint8_t>(on ? 1 : 0); return d; }(), false);
    }
    static void Origin_Set(ELocationType_X side)
    {
        // Starts from the current origin so that only the X side changes.
        SMotorOriginType origin = GC_Helper::MotorParam().MotorOriginType();
        origin.X = side;
        GC_Helper::MotorParam().MotorOriginType_Set(origin, false);
    }
};

TEST_F(OutputTest, WordFormsSplitOutputsAndActiveLowPumps)
{
    // The whole-word form overwrites both registers. Pumps are active low, so the upper half is
    // stored inverted: 0x00010004 gives 0x0004 in register 12 and 0xFFFF & ~0x0001 = 0xFFFE in
    // register 25.
    ASSERT_TRUE(DLL_Helper::DriveOutput(0, 0));
    EXPECT_EQ(Reg(12), 0u);
    EXPECT_EQ(Reg(25), 0xFFFFu);  // all pumps off

    ASSERT_TRUE(DLL_Helper::DriveOutput(0, 0x00010004u));
    EXPECT_EQ(Reg(12), 0x0004u);
    EXPECT_EQ(Reg(25), 0xFFFEu);

    // Bits 0 and 11 are preset because the calls below do not name them: opening must give 0x0801
    // | 0x0004 = 0x0805, and closing must return to 0x0801.
    Emu().PacketReg_Set(0, Main, 0, 12, 0x0801);
    Emu().PacketReg_Set(0, Main, 0, 25, 0xFFFF);
    ASSERT_TRUE(DLL_Helper::DriveOutput_openCertain(0, 0x00010004u));
    EXPECT_EQ(Reg(12), 0x0805u);
    EXPECT_EQ(Reg(25), 0xFFFEu);
    ASSERT_TRUE(DLL_Helper::DriveOutput_closeCertain(0, 0x00010004u));
    EXPECT_EQ(Reg(12), 0x0801u);
    EXPECT_EQ(Reg(25), 0xFFFFu);

    // Pump bits 16-31 of register 25 keep their state in the certain forms.
    Emu().PacketReg_Set(0, Main, 0, 25, 0xABCD0000u | 0xFFFF);
    // This form takes pump bits from the lower half of its argument; the upper 0xFFFF must be
    // ignored, or 0xABCD would change.
    ASSERT_TRUE(DLL_Helper::DriveOutput_InkPump_openCertain(0, 0xFFFF0003u));
    EXPECT_EQ(Reg(25), 0xABCDFFFCu);

    // Without ink bags only register 12 is touched.
    InkBag_Set(false);
    Emu().PacketRecords_Clear();
    ASSERT_TRUE(DLL_Helper::DriveOutput(0, 0x00010004u));
    ASSERT_TRUE(DLL_Helper::DriveOutput_openCertain(0, 0x00010004u));
    ASSERT_TRUE(DLL_Helper::DriveOutput_closeCertain(0, 0x00010004u));
    EXPECT_TRUE(RegAccess_Of(Main, 25).empty());
    EXPECT_FALSE(RegAccess_Of(Main, 12).empty());

    // Every register-12 write logs its value at Info.
    const std::string marker = Log_Mark();
    // 7168 is 0x1C00, which checks the hexadecimal form. Closing every bit then leaves 0, and the
    // newline in the search text pins the value to a single digit.
    ASSERT_TRUE(DLL_Helper::DriveOutput_MB_set(0, 7168));
    ASSERT_TRUE(DLL_Helper::DriveOutput_MB_closeCertain(0, 0xFFFFFFFFu));
    const std::string info = Log_After(marker, "Info");
    EXPECT_NE(info.find("deviceBitCombineValue = 0x1C00"), std::string::npos);
    EXPECT_NE(info.find("deviceBitCombineValue = 0x0\n"), std::string::npos);
}

TEST_F(OutputTest, NameListsResolveThroughTheSettings)
{
    Emu().PacketReg_Set(0, Main, 0, 25, 0xFFFF);
    ASSERT_TRUE(DLL_Helper::DriveOutput_openCertain(std::vector<std::string>{"Heater", "Pump0", "Fan1"}));
    EXPECT_EQ(Reg(12, 0), 0x0004u);
    EXPECT_EQ(Reg(25, 0), 0xFFFFu & ~1u);
    EXPECT_EQ(Reg(12, 1), 0x0020u);
    ASSERT_TRUE(DLL_Helper::DriveOutput_closeCertain(std::vector<std::string>{"Heater"}));
    EXPECT_EQ(Reg(12, 0), 0u);

    // The whole-word form sets every named output of a board together, not only the last name's.
    ASSERT_TRUE(DLL_Helper::DriveOutput(std::vector<std::string>{"Heater", "Fan1", "Pump0"}));
    // Fan1 stands between board 0's two names, so masks are merged per board: 0x0004 | 0x10000 =
    // 0x10004. Writing one word per name would let Pump0 set register 12 back to 0.
    EXPECT_EQ(Reg(12, 0), 0x0004u);
    EXPECT_EQ(Reg(25, 0), 0xFFFFu & ~1u);
    EXPECT_EQ(Reg(12, 1), 0x0020u);

    // Empty list: nothing touched. Unknown name: refused before any access.
    Emu().PacketRecords_Clear();
    EXPECT_TRUE(DLL_Helper::DriveOutput(std::vector<std::string>{}));
    const std::string marker = Log_Mark();
    // The valid name comes first on purpose: no recorded access means all names are resolved
    // before the first write.
    EXPECT_FALSE(DLL_Helper::DriveOutput(std::vector<std::string>{"Heater", "NoSuchOutput"}));
    EXPECT_EQ(Own_Failures(Log_After(marker)), 1);
    EXPECT_TRUE(Emu().PacketRegAccess_Get().empty());

    // A failing record stops the list; the ones before it stay applied.
    Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::ReplyDropped, 1, -1, 1, 0});
    EXPECT_FALSE(DLL_Helper::DriveOutput(std::vector<std::string>{"Heater", "Fan1", "Pump0"}));
    EXPECT_EQ(Reg(12, 0), 0x0004u);
    // Register 12 already held 0x0004 from the earlier call, so this access is what shows that
    // board 0's record went out before board 1 failed.
    EXPECT_EQ(RegAccess_Of(Main, 25).size(), 1u);  // only the pump half of board 0's record
}

TEST_F(OutputTest, UvLampMasksFollowTheXOriginSide)
{
    // With the origin at Left the left lamp is 0x0C00 (bits 10 and 11) and the right one 0x1400
    // (bits 10 and 12); Right and None swap them. Closing clears the lamp's whole mask: 0x1C05 &
    // ~0x0C00 = 0x1005, with output bits 0 and 2 kept.
    const struct
    {
        ELocationType_X origin;
        bool (*operation)();
        uint32_t before;
        uint32_t after;
    } cases[] = {
        {ELocationType_X::Left, &DLL_Helper::UV_Left_Open, 0, 0x0C00},
        {ELocationType_X::Left, &DLL_Helper::UV_Right_Open, 0, 0x1400},
        {ELocationType_X::Right, &DLL_Helper::UV_Left_Open, 0, 0x1400},
        {ELocationType_X::Right, &DLL_Helper::UV_Right_Open, 0, 0x0C00},
        {ELocationType_X::None, &DLL_Helper::UV_Left_Open, 0, 0x1400},
        {ELocationType_X::Left, &DLL_Helper::UV_Right_Close, 0x1C00, 0x0800},  // bit 10 goes with either lamp
        {ELocationType_X::Left, &DLL_Helper::UV_Left_Close, 0x1C05, 0x1005},
        {ELocationType_X::Right, &DLL_Helper::UV_Left_Close, 0x1C00, 0x0800},
    };
    for (const auto& c : cases)
    {
        // The origin changes between calls, so the mask has to follow the setting at the time of
        // each call.
        Origin_Set(c.origin);
        Emu().PacketReg_Set(0, Main, 0, 12, c.before);
        ASSERT_TRUE(c.operation());
        EXPECT_EQ(Reg(12), c.after) << "origin " << static_cast<int>(c.origin) << " from 0x" << std::hex << c.before;
    }
    // A plain word without bits 10-12 switches both lamps off.
    ASSERT_TRUE(DLL_Helper::DriveOutput(0, 0x0001));
    // The last case left 0x0800, so bit 11 must be cleared by the plain word.
    EXPECT_EQ(Reg(12), 0x0001u);
}

TEST_F(OutputTest, FailedReadsWriteNothing)
{
    const struct
    {
        const char* name;
        std::function<bool()> call;
    } cases[] = {
        {"outputs open", [] { return DLL_Helper::DriveOutput_MB_openCertain(0, 1); }},
        {"outputs close", [] { return DLL_Helper::DriveOutput_MB_closeCertain(0, 1); }},
        {"pumps open", [] { return DLL_Helper::DriveOutput_InkPump_openCertain(0, 1); }},
        {"lamp", [] { return DLL_Helper::UV_Left_Open(); }},
        {"word, outputs half", [] { return DLL_Helper::DriveOutput_openCertain(0, 0x10001); }},
    };
    for (const auto& c : cases)
    {
        Emu().PacketRecords_Clear();
        // Only one reply is dropped, so a write attempted after the failed read would get through
        // and be counted.
        Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::ReplyDropped, -1, -1, 1, 0});
        const std::string marker = Log_Mark();
        EXPECT_FALSE(c.call()) << c.name;
        EXPECT_EQ(Writes_All(), 0u) << c.name;
        EXPECT_GE(Own_Failures(Log_After(marker)), 1) << c.name;
    }
}

// Many threads changing their own bits of one register: every change survives.
TEST_F(OutputTest, ConcurrentBitChangesOfOneRegisterAreNotLost)
{
    Emu().PacketReg_Set(0, Main, 0, 12, 0);
    Emu().PacketReg_Set(0, Main, 0, 25, 0xFFFF);
    constexpr int Threads = 8;
    constexpr int Rounds = 10;
    std::vector<std::thread> workers;
    for (int t = 0; t < Threads; ++t)
    {
        // Thread t owns bit t of both registers. A read and write back that another thread could
        // interleave would restore a stale word and lose that thread's bit. Each thread ends with
        // an open, so the result does not depend on scheduling: 0x00FF, and 0xFFFF & ~0x00FF =
        // 0xFF00.
        workers.emplace_back([t] {
            const unsigned bit = 1u << t;
            for (int r = 0; r < Rounds; ++r)
            {
                EXPECT_TRUE(DLL_Helper::DriveOutput_openCertain(0, bit | (bit << 16)));
                EXPECT_TRUE(DLL_Helper::DriveOutput_closeCertain(0, bit | (bit << 16)));
            }
            EXPECT_TRUE(DLL_Helper::DriveOutput_openCertain(0, bit | (bit << 16)));
        });
    }
    for (auto& w : workers)
        w.join();
    EXPECT_EQ(Reg(12), 0xFFu);
    EXPECT_EQ(Reg(25), 0xFF00u);
    // The lamps share register 12 with the outputs.
    std::thread lamps([] {
        for (int r = 0; r < Rounds; ++r)
            EXPECT_TRUE(DLL_Helper::UV_Right_Open());
    });
    // Alternates bits 8 and 9 while the other thread sets the right lamp's 0x1400; together with
    // the earlier 0xFF this gives 0x17FF.
    for (int r = 0; r < Rounds; ++r)
        EXPECT_TRUE(DLL_Helper::DriveOutput_MB_openCertain(0, 0x100u << (r % 2)));
    lamps.join();
    EXPECT_EQ(Reg(12), 0x14FFu | 0x300u);
}

TEST_F(OutputTest, UvOffsetsAreSignMagnitude)
{
    // Bit 15 is the sign and bits 0-14 the magnitude, so -5 is 0x8005, not the two's complement
    // 0xFFFB.
    const struct
    {
        int offset;
        uint32_t stored;
    } sets[] = {{5, 0x0005}, {-5, 0x8005}, {0, 0}, {32767, 0x7FFF}, {-32767, 0xFFFF}};
    for (const auto& s : sets)
    {
        ASSERT_TRUE(DLL_Helper::UVOffset_E2O_End_Close_set(s.offset)) << s.offset;
        EXPECT_EQ(Reg(135), s.stored) << s.offset;
        // A value outside the table, so the getter must really store its result, also for 0.
        int back = 12345;
        ASSERT_TRUE(DLL_Helper::UVOffset_E2O_End_Close_get(back));
        EXPECT_EQ(back, s.offset);
    }
    // The magnitude has 15 bits, so 32767 is the limit on both sides; -32768 is refused although a
    // 16-bit two's complement word could hold it.
    for (int refused : {32768, -32768, 70000, -70000})
    {
        Emu().PacketRecords_Clear();
        const std::string marker = Log_Mark();
        EXPECT_FALSE(DLL_Helper::UVOffset_O2E_Origin_Open_set(refused)) << refused;
        EXPECT_EQ(Writes_All(), 0u);
        EXPECT_EQ(Own_Failures(Log_After(marker)), 1);
    }
    const struct
    {
        // Negative zero reads as 0, and bits above 15 are ignored: 0x17FFF has bit 15 clear and
        // gives 32767.
        uint32_t stored;
        int offset;
    } gets[] = {{0x8005, -5}, {0x8000, 0}, {0x17FFF, 32767}};
    for (const auto& g : gets)
    {
        Emu().PacketReg_Set(0, Main, 0, 128, g.stored);
        int value = 1;
        ASSERT_TRUE(DLL_Helper::UVOffset_O2E_Origin_Open_get(value));
        EXPECT_EQ(value, g.offset) << std::hex << g.stored;
    }
    // Each offset has its own register.
    bool (*setters[])(int) = {&DLL_Helper::UVOffset_O2E_Origin_Open_set, &DLL_Helper::UVOffset_O2E_End_Open_set,
                              &DLL_Helper::UVOffset_O2E_Origin_Close_set, &DLL_Helper::UVOffset_O2E_End_Close_set,
                              &DLL_Helper::UVOffset_E2O_Origin_Open_set, &DLL_Helper::UVOffset_E2O_End_Open_set,
                              &DLL_Helper::UVOffset_E2O_Origin_Close_set, &DLL_Helper::UVOffset_E2O_End_Close_set};
    // The setters stand in register order, 128 to 135, each with its own value: i = 4 writes -5,
    // so register 132 must hold 0x8005.
    for (int i = 0; i < 8; ++i)
    {
        ASSERT_TRUE(setters[i](-(i + 1)));
        EXPECT_EQ(Reg(128 + i), 0x8000u | (i + 1));
    }
    Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::ReplyDropped, -1, -1, 1, 0});
    int kept = 77;
    // A failed read must leave the caller's variable as it was.
    EXPECT_FALSE(DLL_Helper::UVOffset_E2O_Origin_Open_get(kept));
    EXPECT_EQ(kept, 77);
}

} // namespace outputtest
