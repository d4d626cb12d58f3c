// Waveform selection on the emulated head boards: modes and indexes in head register 3, the RAM-data
// flag, refused indexes, pulse width and high-voltage status, and the mode names.
#include <climits>
#include <functional>

#include <boost/numeric/conversion/cast.hpp>

#include "BrisquetFixture.h"
#include "DLL_Helper.h"

using namespace brisquettest;

namespace waveformselecttest
{
constexpr uint8_t Head = 3;

// Counts only log entries that name this source file, so a failure logged by another layer does
// not pass for the refusal under test.
int Own_Failures(const std::string& log)
{
    return Count_Of(log, "DLL_Helper_Waveform.cpp,");
}

// Counts register writes since the records were last cleared; the tests compare it with 0 to show
// that a refused call sent nothing.
size_t Writes_All()
{
    size_t n = 0;
    for (const auto& a : Emu().PacketRegAccess_Get())
        n += a.Write ? 1 : 0;
    return n;
}

class WaveformSelectTest : public PacketLinkTest
{
protected:
    void SetUp() override
    {
        // The link must offer board index 2 and device index 1, since Boards() names both.
        Link_Open(2, 3);
        ASSERT_TRUE(GC_Helper::DPOption().HeadBoardLocation_list_Set(Boards(), false));
    }
    void TearDown() override
    {
        GC_Helper::DPOption().HeadBoardLocation_list_Set({{0, 0}}, false);
        PacketLinkTest::TearDown();
    }
    // Each pair is device index, then board index. Device 0 has a gap at board 1, and device 1 has
    // only board 1, so code that counts boards instead of using the listed indexes misses one.
    static std::vector<SHeadBoardLocation> Boards() { return {{0, 0}, {0, 2}, {1, 1}}; }
    // Reads one register of every listed board straight from the emulator, in list order, without
    // going through the library under test.
    static std::vector<uint32_t> All(uint32_t reg)
    {
        std::vector<uint32_t> out;
        for (const auto& b : Boards())
            out.push_back(Emu().PacketReg_Get(b.DeviceIndex, Head, b.HeadBoardIndex, reg));
        return out;
    }
};

TEST_F(WaveformSelectTest, ModesAndIndexesInRegisterThree)
{
    ASSERT_TRUE(DLL_Helper::WaveformMode_Set(EWaveformMode::Custom));
    // Register 3 holds the ROM index in bits 0 to 2 and the RAM flag in bit 3, so Custom gives 8.
    EXPECT_EQ(All(3), std::vector<uint32_t>(3, 8));
    ASSERT_TRUE(DLL_Helper::WaveformMode_Set(EWaveformMode::_03));
    // A ROM mode is stored as its number minus one, _03 as 2, and clears the RAM flag left by
    // Custom.
    EXPECT_EQ(All(3), std::vector<uint32_t>(3, 2));
    Emu().PacketRecords_Clear();
    // _None is accepted as a request to change nothing: it succeeds without even a read.
    ASSERT_TRUE(DLL_Helper::WaveformMode_Set(EWaveformMode::_None));
    EXPECT_TRUE(Emu().PacketRegAccess_Get().empty());

    std::string marker = Log_Mark();
    // A value outside the enumeration is refused before any board is touched, and the log gives it
    // as a number because it has no name.
    EXPECT_FALSE(DLL_Helper::WaveformMode_Set(EWaveformMode(10)));
    std::string log = Log_After(marker);
    EXPECT_NE(log.find("waveform = 10\n"), std::string::npos);
    EXPECT_EQ(Writes_All(), 0u);

    marker = Log_Mark();
    ASSERT_TRUE(DLL_Helper::WaveformMode_Set(EWaveformMode::_05));
    EXPECT_NE(Log_After(marker, "Info").find("waveform = _05, waveformIndex_rom =4"), std::string::npos);

    // Examples of the decoding: 11 is 8 + 3, so the RAM flag is on with index 3 and the mode is
    // Custom. 0xFFFFFFF7 has bit 3 clear and the low bits at 7, which gives _08; the bits above
    // are ignored.
    const struct
    {
        uint32_t stored;
        EWaveformMode mode;
        bool ram;
        int index;
    } reads[] = {{11, EWaveformMode::Custom, true, 3}, {5, EWaveformMode::_06, false, 5}, {0, EWaveformMode::_01, false, 0},
                 {0xFFFFFFF7u, EWaveformMode::_08, false, 7}};
    for (const auto& r : reads)
    {
        Emu().PacketReg_Set(1, Head, 1, 3, r.stored);
        EWaveformMode mode = EWaveformMode::_None;
        ASSERT_TRUE(DLL_Helper::WaveformMode_Get(1, 1, mode));
        EXPECT_EQ(mode, r.mode) << r.stored;
        // Starting from the opposite flag and from index -1 makes a getter that reports success
        // without filling its outputs fail the checks.
        bool ram = !r.ram;
        int index = -1;
        ASSERT_TRUE(DLL_Helper::Epson_Waveform_Control_Get(1, 1, ram, index));
        EXPECT_EQ(ram, r.ram);
        EXPECT_EQ(index, r.index);
        ASSERT_TRUE(DLL_Helper::WaveData_UseRamFlag_Get(1, 1, ram));
        EXPECT_EQ(ram, r.ram);
        ASSERT_TRUE(DLL_Helper::WaveformIndex_Get(1, 1, index));
        EXPECT_EQ(index, r.index);
    }

    // The RAM flag of all boards takes board 0's index; one board keeps its own.
    Emu().PacketReg_Set(0, Head, 0, 3, 5);
    Emu().PacketReg_Set(0, Head, 2, 3, 1);
    ASSERT_TRUE(DLL_Helper::Epson_Waveform_UseRamData_Set(true));
    // 5 from board 0 plus the flag gives 13 everywhere. The 1 on board 2 is lost, and so are the
    // high bits the last read case left on device 1, as the whole register is written.
    EXPECT_EQ(All(3), std::vector<uint32_t>(3, 13));
    Emu().PacketReg_Set(0, Head, 2, 3, 6);
    ASSERT_TRUE(DLL_Helper::WaveData_UseRamFlag_Set(0, 2, true));
    // Here the board's own index is read first and kept: 6 with the flag is 14, and clearing the
    // flag brings back 6.
    EXPECT_EQ(Emu().PacketReg_Get(0, Head, 2, 3), 14u);
    ASSERT_TRUE(DLL_Helper::WaveData_UseRamFlag_Set(0, 2, false));
    EXPECT_EQ(Emu().PacketReg_Get(0, Head, 2, 3), 6u);

    // An empty list: nothing written, but the flag still reads board 0 first.
    ASSERT_TRUE(GC_Helper::DPOption().HeadBoardLocation_list_Set({}, false));
    Emu().PacketRecords_Clear();
    EXPECT_TRUE(DLL_Helper::WaveformMode_Set(EWaveformMode::Custom));
    EXPECT_TRUE(DLL_Helper::WaveformIndex_Set(3));
    EXPECT_TRUE(DLL_Helper::PulseWidth_percent_Set(50));
    EXPECT_TRUE(DLL_Helper::Epson_Waveform_UseRamData_Set(false));
    EXPECT_EQ(Writes_All(), 0u);
    // The single access is the read of board 0 by Epson_Waveform_UseRamData_Set. The three setters
    // before it do nothing for an empty list and still succeed.
    EXPECT_EQ(Emu().PacketRegAccess_Get().size(), 1u);
    Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::ReplyDropped, -1, -1, 1, 0});
    // Failing that one read fails the call, although there is no board to write.
    EXPECT_FALSE(DLL_Helper::Epson_Waveform_UseRamData_Set(false));
}

// A ROM index beyond bits 0-2 would set the RAM bit or spill into the bits above: refused, unwritten.
TEST_F(WaveformSelectTest, RomIndexOutsideTheFieldIsRefused)
{
    // Taking 9 as an example: written unchecked it is 8 + 1, which a board would take as RAM data
    // on with index 1. The cases cover the one-board and the all-boards forms.
    const struct
    {
        const char* name;
        std::function<bool()> call;
    } cases[] = {
        {"control 9", [] { return DLL_Helper::Epson_Waveform_Control_Set(0, 0, false, 9); }},
        {"control 8 with RAM", [] { return DLL_Helper::Epson_Waveform_Control_Set(0, 0, true, 8); }},
        {"control -1", [] { return DLL_Helper::Epson_Waveform_Control_Set(0, 0, false, -1); }},
        {"control all 12", [] { return DLL_Helper::Epson_Waveform_Control_Set(false, 12); }},
        {"index 8", [] { return DLL_Helper::WaveformIndex_Set(0, 2, 8); }},
        {"index all -3", [] { return DLL_Helper::WaveformIndex_Set(-3); }},
    };
    for (const auto& c : cases)
    {
        // Clearing for each case keeps the write count tied to the case named in the message.
        Emu().PacketRecords_Clear();
        const std::string marker = Log_Mark();
        EXPECT_FALSE(c.call()) << c.name;
        EXPECT_EQ(Writes_All(), 0u) << c.name;
        EXPECT_GE(Own_Failures(Log_After(marker)), 1) << c.name;
    }
    // 7 is the largest index that fits.
    ASSERT_TRUE(DLL_Helper::Epson_Waveform_Control_Set(0, 0, false, 7));
    EXPECT_EQ(Emu().PacketReg_Get(0, Head, 0, 3), 7u);
    // The control setter replaces flag and index together, so index 0 overwrites the 7 and leaves
    // just the flag, 8.
    ASSERT_TRUE(DLL_Helper::Epson_Waveform_Control_Set(0, 0, true, 0));
    EXPECT_EQ(Emu().PacketReg_Get(0, Head, 0, 3), 8u);

    // A failing board stops the walk; those before it keep the new index.
    Emu().PacketReg_Set(1, Head, 1, 3, 1);
    Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::ReplyDropped, 0, -1, 2, 0});
    EXPECT_FALSE(DLL_Helper::WaveformIndex_Set(4));
    EXPECT_EQ(Emu().PacketReg_Get(1, Head, 1, 3), 1u);
}

TEST_F(WaveformSelectTest, PulseWidthHighVoltageAndNames)
{
    // The setter does not limit the percentage: -1 goes out as the bit pattern 0xFFFFFFFF.
    ASSERT_TRUE(DLL_Helper::PulseWidth_percent_Set(-1));
    EXPECT_EQ(All(4), std::vector<uint32_t>(3, 0xFFFFFFFFu));
    int percent = 5;
    // Read back, the register is the unsigned number 4294967295, too large for an int. The
    // conversion throws before the output is assigned, so percent keeps its 5.
    EXPECT_THROW(DLL_Helper::PulseWidth_percent_Get(0, percent), boost::numeric::positive_overflow);
    EXPECT_EQ(percent, 5);
    ASSERT_TRUE(DLL_Helper::PulseWidth_percent_Set(0, 2, 80));
    ASSERT_TRUE(DLL_Helper::PulseWidth_percent_Get(2, percent));
    EXPECT_EQ(percent, 80);
    // Only bit 0 decides, and inverted: 0 and 2 have it clear and mean true, 1 and 3 have it set
    // and mean false.
    for (const auto& [stored, status] : std::vector<std::pair<uint32_t, bool>>{{0, true}, {1, false}, {3, false}, {2, true}})
    {
        Emu().PacketReg_Set(0, Head, 2, 17, stored);
        bool value = !status;
        ASSERT_TRUE(DLL_Helper::High_Voltage_Status(2, value));
        EXPECT_EQ(value, status) << stored;
    }
    EXPECT_EQ(EnumHelper::Enum2String_Eng(EWaveformMode::Custom), "Custom");
    EXPECT_EQ(EnumHelper::Enum2String_Eng(EWaveformMode::_04), "_04");
    // Values outside an enumeration get the name of its none entry instead of failing, both above
    // and below the range.
    EXPECT_EQ(EnumHelper::Enum2String_Eng(EWaveformMode(12)), "_None");
    EXPECT_EQ(EnumHelper::Enum2String_Eng(EWaveformMode(-1)), "_None");
    EXPECT_EQ(EnumHelper::Enum2String_Eng(ELanguageType(6)), "None");
    EXPECT_EQ(EnumHelper::Enum2String_Eng(ELanguageType::Chinese_Traditional), "Chinese_Traditional");
}

} // namespace waveformselecttest
