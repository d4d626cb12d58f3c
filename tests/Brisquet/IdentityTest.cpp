// Identity, versions, language, MAC selector, print-data log, Y job origin, the emulation marker and
// the developer operations on the emulated boards.
#include <atomic>
#include <functional>
#include <map>
#include <mutex>

#include "BrisquetFixture.h"
#include "DLL_Helper.h"
#include "Serialize_DeviceDrive.h"

using namespace brisquettest;

namespace identitytest
{
// Board type numbers as the emulator's register calls take them.
constexpr uint8_t Main = 1;
constexpr uint8_t Head = 3;
// Main board register that tells an emulated board from a real one: 0x12345678 in it means
// emulated, and any other value tried here does not.
constexpr uint32_t Marker = 0x8000040Bu;

// Counts the log entries that name the identity source file. Lower layers log failures too, so
// counting the word alone would not show how many came from the operation under test.
int Own_Failures(const std::string& log)
{
    return Count_Of(log, "DLL_Helper_Identity.cpp,");
}

// Counts writes only, because the check for an emulated board leaves a read in the record even
// when the operation then does nothing.
size_t Writes_All()
{
    size_t n = 0;
    for (const auto& a : Emu().PacketRegAccess_Get())
        n += a.Write ? 1 : 0;
    return n;
}

// Arms a single fault with no channel or command code given. It hits whatever reply comes next, so
// it has to be armed right before the call meant to fail.
void Drop_Next_Reply()
{
    Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::ReplyDropped, -1, -1, 1, 0});
}

// Three channels with two head boards let the tests address device 1 or 2 and head board 1, where
// a call that ignores its index would read the wrong register.
class IdentityThreeChannelTest : public PacketLinkTest
{
protected:
    void SetUp() override { Link_Open(3, 2); }
};

// Needs no link, as these functions only decode a word. The argument type picks the overload: an
// unsigned is taken as the version word itself, while an int, as in the board test below, is a
// device number to read the word from.
TEST(BrisquetVersionText, WordsPrintAsVersionAndHardwareTexts)
{
    // One byte per part, printed in hexadecimal: 0x23091402 gives 2023, 09, 14 and (02). The
    // hardware text uses the same bytes without leading zeros, hence 23.9, 14 and (2).
    const struct
    {
        unsigned word;
        const wchar_t* version;
        const wchar_t* hardware;
    } cases[] = {
        {0x23091402u, L"2023-09-14 (02)", L"HW_V23.9-FW_V14(2)"},
        {0x1A0B0CFFu, L"201A-0B-0C (FF)", L"HW_V1A.B-FW_VC(FF)"},
        {0x00000000u, L"2000-00-00 (00)", L"HW_V0.0-FW_V0(0)"},
        {0x0203100Au, L"2002-03-10 (0A)", L"HW_V2.3-FW_V10(A)"},
        {0xFF00AB01u, L"20FF-00-AB (01)", L"HW_VFF.0-FW_VAB(1)"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(DLL_Helper::RegValue_2_VersionStr(c.word), c.version);
        EXPECT_EQ(DLL_Helper::RegValue_2_VersionStr_Hardware(c.word), c.hardware);
        std::wstring text;
        EXPECT_TRUE(DLL_Helper::Version_Main(c.word, text));
        EXPECT_EQ(text, c.version);
    }
    // Feature bits in the low byte of the main board word: 0x10 is UV, 0x40 the wiper and 0x80 the
    // tray, so 0xD8 has all three. The head count is not simply the number in the low bits, since
    // 0x0C stands for 6 and 0x08 for 8.
    const struct
    {
        unsigned word;
        int heads;
        bool uv, wiper, tray;
    } features[] = {
        {0x0C, 6, false, false, false}, {0x08, 8, false, false, false}, {0x10, 0, true, false, false},
        {0xD8, 8, true, true, true},    {0x40, 0, false, true, false},
    };
    for (const auto& f : features)
    {
        // Starts at -1 so that the rows expecting 0 heads prove that the value was written.
        int heads = -1;
        EXPECT_TRUE(DLL_Helper::Version_Main_HeadCount(f.word, heads));
        EXPECT_EQ(heads, f.heads) << f.word;
        EXPECT_EQ(DLL_Helper::Version_Main_Exist_UV(f.word), f.uv) << f.word;
        EXPECT_EQ(DLL_Helper::Version_Main_Exist_Wiper(f.word), f.wiper) << f.word;
        EXPECT_EQ(DLL_Helper::Version_Main_Exist_Tray(f.word), f.tray) << f.word;
    }
}

TEST_F(IdentityThreeChannelTest, VersionsAndStatusWordsFromTheBoards)
{
    // Each word goes to one particular device and board index and differs from the others, so an
    // answer from a wrong board or register shows in the comparison.
    Emu().PacketReg_Set(1, Main, 0, 0, 0x230914D8u);
    Emu().PacketReg_Set(0, Head, 1, 0, 0x2401021Fu);
    Emu().PacketReg_Set(2, Main, 0, 0x80000033u, 0x0203100Au);
    Emu().PacketReg_Set(0, Head, 1, 51, 0xFF00AB01u);
    Emu().PacketReg_Set(1, Main, 0, 20, 0xE1);
    Emu().PacketReg_Set(0, Head, 1, 5, 0xE2);
    Emu().PacketReg_Set(0, Main, 0, 8, 0x5);
    Emu().PacketReg_Set(0, Main, 0, 9, 0x3);

    std::wstring text;
    ASSERT_TRUE(DLL_Helper::Version_Main(1, text));
    EXPECT_EQ(text, L"2023-09-14 (D8)");
    int heads = 0;
    ASSERT_TRUE(DLL_Helper::Version_Main_HeadCount(1, heads));
    EXPECT_EQ(heads, 8);
    // The int argument selects the form that reads device 1. Its word ends in D8, so all three
    // features are present.
    EXPECT_TRUE(DLL_Helper::Version_Main_Exist_UV(1));
    EXPECT_TRUE(DLL_Helper::Version_Main_Exist_Wiper(1));
    EXPECT_TRUE(DLL_Helper::Version_Main_Exist_Tray(1));
    ASSERT_TRUE(DLL_Helper::Version_Head(0, 1, text, 2000));
    EXPECT_EQ(text, L"2024-01-02 (1F)");
    ASSERT_TRUE(DLL_Helper::Version_Head_HeadCount(0, 1, heads));
    // The head board word ends in 1F, and the count of 15 equals its low four bits.
    EXPECT_EQ(heads, 15);
    unsigned word = 0;
    ASSERT_TRUE(DLL_Helper::Version_Hardware_Main(2, word));
    EXPECT_EQ(DLL_Helper::RegValue_2_VersionStr_Hardware(word), L"HW_V2.3-FW_V10(A)");
    ASSERT_TRUE(DLL_Helper::Version_Hardware_Head(0, 1, word, 2000));
    EXPECT_EQ(word, 0xFF00AB01u);
    ASSERT_TRUE(DLL_Helper::ErrorCode_MainBoard(1, word));
    EXPECT_EQ(word, 0xE1u);
    ASSERT_TRUE(DLL_Helper::ErrorCode_HeadBoard(0, 1, word));
    EXPECT_EQ(word, 0xE2u);
    ASSERT_TRUE(DLL_Helper::EmergencyStop_Get(word));
    EXPECT_EQ(word, 5u);
    bool done = false;
    // Register 9 of device 0 holds 3, and the call reports the initialization as done.
    ASSERT_TRUE(DLL_Helper::BoardInit_Get(done));
    EXPECT_TRUE(done);
    // The index is stored as a 32-bit pattern, so -1 arrives as 0xFFFFFFFF.
    ASSERT_TRUE(DLL_Helper::FWUpdate_HeadBoardIndex_Set(2, -1));
    EXPECT_EQ(Emu().PacketReg_Get(2, Main, 0, 22), 0xFFFFFFFFu);

    // Failed reads: silent in the hardware word of the main board and the head count, logged elsewhere.
    const struct
    {
        const char* name;
        std::function<bool()> call;
        int own;
    } failures[] = {
        {"hardware main", [] { unsigned w = 0; return DLL_Helper::Version_Hardware_Main(0, w); }, 0},
        {"head count", [] { int h = 0; return DLL_Helper::Version_Head_HeadCount(0, 0, h); }, 0},
        {"hardware head", [] { unsigned w = 0; return DLL_Helper::Version_Hardware_Head(0, 0, w, 2000); }, 1},
        {"head text", [] { std::wstring t; return DLL_Helper::Version_Head(0, 0, t, 2000); }, 1},
        {"main UV", [] { return DLL_Helper::Version_Main_Exist_UV(0); }, 2},
    };
    for (const auto& f : failures)
    {
        Drop_Next_Reply();
        const std::string marker = Log_Mark();
        EXPECT_FALSE(f.call()) << f.name;
        EXPECT_EQ(Own_Failures(Log_After(marker)), f.own) << f.name;
    }
}

// Both settings are small codes in main board registers. The test covers what is stored, how
// unknown stored values are read, and that refused values cause no traffic.
TEST_F(IdentityThreeChannelTest, LanguageAndMacSelector)
{
    // Storing loses detail: Japanese is kept as 0 and reads back as English, and Traditional
    // Chinese is kept as 1 and reads back as Simplified.
    const struct
    {
        ELanguageType set;
        uint32_t stored;
        ELanguageType read;
    } languages[] = {
        {ELanguageType::English, 0, ELanguageType::English},
        {ELanguageType::Japanese, 0, ELanguageType::English},
        {ELanguageType::Chinese_Simplified, 1, ELanguageType::Chinese_Simplified},
        {ELanguageType::Chinese_Traditional, 1, ELanguageType::Chinese_Simplified},
    };
    for (const auto& l : languages)
    {
        ASSERT_TRUE(DLL_Helper::Language_Set(l.set));
        EXPECT_EQ(Emu().PacketReg_Get(0, Main, 0, 5), l.stored);
        ELanguageType back = ELanguageType::None;
        ASSERT_TRUE(DLL_Helper::Language_Get(back));
        EXPECT_EQ(back, l.read);
    }
    // Values that none of the languages set above leaves in the register. 2 reads as Traditional
    // Chinese, and the unknown 7 falls back to Simplified.
    for (const auto& [stored, read] : std::map<uint32_t, ELanguageType>{
             {2, ELanguageType::Chinese_Traditional}, {7, ELanguageType::Chinese_Simplified}})
    {
        Emu().PacketReg_Set(0, Main, 0, 5, stored);
        ELanguageType back = ELanguageType::None;
        ASSERT_TRUE(DLL_Helper::Language_Get(back));
        EXPECT_EQ(back, read);
    }
    // Turkish is a named language and still refused, just like None and the number 9. Each refusal
    // logs two entries of its own and reaches no register.
    for (ELanguageType refused : {ELanguageType::Turkish, ELanguageType::None, ELanguageType(9)})
    {
        Emu().PacketRecords_Clear();
        const std::string marker = Log_Mark();
        EXPECT_FALSE(DLL_Helper::Language_Set(refused));
        const std::string log = Log_After(marker);
        EXPECT_TRUE(Emu().PacketRegAccess_Get().empty());
        EXPECT_EQ(Own_Failures(log), 2);
    }
    std::string marker = Log_Mark();
    EXPECT_FALSE(DLL_Helper::Language_Set(ELanguageType::Turkish));
    EXPECT_NE(Log_After(marker).find("languageType = Turkish"), std::string::npos);

    ASSERT_TRUE(DLL_Helper::BoardMac_Set(2, EMacAddress::Mac_3));
    EXPECT_EQ(Emu().PacketReg_Get(2, Main, 0, 0x80000005u), 3u);
    EMacAddress mac = EMacAddress::None;
    ASSERT_TRUE(DLL_Helper::BoardMac_Get(2, mac));
    EXPECT_EQ(mac, EMacAddress::Mac_3);
    Emu().PacketRecords_Clear();
    marker = Log_Mark();
    // None and 10 are turned away before the register is written, with one log entry each.
    EXPECT_FALSE(DLL_Helper::BoardMac_Set(0, EMacAddress::None));
    EXPECT_FALSE(DLL_Helper::BoardMac_Set(0, EMacAddress(10)));
    EXPECT_TRUE(Emu().PacketRegAccess_Get().empty());
    EXPECT_EQ(Own_Failures(Log_After(marker)), 2);
    // 0x0A is one past Mac_9. 0x100 does not fit a byte and would become 0 if it were merely cut
    // down, so the conversion has to check the range.
    for (uint32_t stored : {0x100u, 0x0Au})
    {
        Emu().PacketReg_Set(1, Main, 0, 0x80000005u, stored);
        // A value that neither stored word could produce; finding it unchanged afterwards shows
        // that a failed read leaves the caller's variable alone.
        mac = EMacAddress::Mac_9;
        marker = Log_Mark();
        EXPECT_FALSE(DLL_Helper::BoardMac_Get(1, mac));
        EXPECT_EQ(mac, EMacAddress::Mac_9);
        const std::string log = Log_After(marker);
        EXPECT_EQ(Own_Failures(log), 1);
        EXPECT_EQ(Count_Of(log, "failure"), 2);  // the conversion's, then this one's
    }
}

TEST_F(PacketLinkTest, PrintDataLogWalksTheAreaThroughRegistersNineAndTen)
{
    // The head board's print-data area: register 9 selects, register 10 answers the word there.
    static std::mutex lock;
    // Static, because the hooks below capture nothing. The hooks and the test body share this
    // state, so each access takes the lock.
    static std::map<uint32_t, uint32_t> area;
    static uint32_t selected = 0;
    {
        std::lock_guard<std::mutex> hold(lock);
        area = {{0x41000010u, 0xABCD0001u}, {0x41000011u, 0}, {0x41000012u, 0x12u}};
    }
    Link_Open(1, 2);  // a second head board
    Emu().PacketReg_HookWrite_Set(Head, 9, [](int, uint8_t, uint32_t value) {
        std::lock_guard<std::mutex> hold(lock);
        selected = value;
    });
    Emu().PacketReg_HookRead_Set(Head, 10, [](int, uint8_t, uint32_t) {
        std::lock_guard<std::mutex> hold(lock);
        const auto at = area.find(selected);
        // An address outside the area answers 0xDEAD, which would appear in the log as wrong data
        // if the walk strayed.
        return at == area.end() ? 0xDEADu : at->second;
    });

    const std::string refused = Log_Mark();
    // 67 is 0x43 and is refused before any register access; 0x41 below is accepted.
    EXPECT_FALSE(DLL_Helper::PrintData_Prepare(1, 67));
    EXPECT_TRUE(Emu().PacketRegAccess_Get().empty());
    EXPECT_EQ(Own_Failures(Log_After(refused)), 1);

    ASSERT_TRUE(DLL_Helper::PrintData_Prepare(1, 0x41));
    // The area number moves to the top byte: 0x41 selects the base address 0x41000000.
    EXPECT_EQ(Emu().PacketReg_Get(0, Head, 1, 9), 0x41000000u);
    std::string marker = Log_Mark();
    // Start 16 is 0x10, so three words are read from 0x41000010 to 0x41000012. The log shows each
    // offset in decimal as well, 0016 to 0018.
    ASSERT_TRUE(DLL_Helper::PrintData_Log(1, 16, 3));
    std::string info = Log_After(marker, "Info");
    EXPECT_NE(info.find("HeadBoardIndex = 1,address = 0x41000010(0016),data = 0xabcd0001"), std::string::npos) << info;
    // A zero word is printed as a bare 0x0, without the padding that 0x12 gets. The line end in
    // the search text keeps 0x00000000 from passing.
    EXPECT_NE(info.find("HeadBoardIndex = 1,address = 0x41000011(0017),data = 0x0\n"), std::string::npos) << info;
    EXPECT_NE(info.find("HeadBoardIndex = 1,address = 0x41000012(0018),data = 0x00000012"), std::string::npos) << info;

    // Count 0: register 9 read once, no line.
    Emu().PacketRecords_Clear();
    marker = Log_Mark();
    ASSERT_TRUE(DLL_Helper::PrintData_Log(1, 16, 0));
    EXPECT_EQ(Emu().PacketRegAccess_Get().size(), 1u);
    EXPECT_EQ(Count_Of(Log_After(marker, "Info"), "HeadBoardIndex"), 0);

    // A failing read stops the walk after the lines before it.
    Emu().PacketReg_HookRead_Set(Head, 10, [](int, uint8_t, uint32_t) {
        std::lock_guard<std::mutex> hold(lock);
        if (selected == 0x41000011u)
            Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::ReplyDropped, -1, -1, 1, 0});
        return 7u;
    });
    marker = Log_Mark();
    EXPECT_FALSE(DLL_Helper::PrintData_Log(1, 16, 3));
    EXPECT_EQ(Count_Of(Log_After(marker, "Info"), "HeadBoardIndex"), 1);
    // The emulator is one instance for the whole process, so hooks left in place would go on
    // answering for these registers.
    Emu().PacketReg_HookRead_Set(Head, 10, nullptr);
    Emu().PacketReg_HookWrite_Set(Head, 9, nullptr);
}

// Covers the register behind the Y origin, the test for an emulated board, and the operations that
// report success without doing anything.
TEST_F(PacketLinkTest, YJobOriginAndTheEmulationMarker)
{
    // Only Positive is stored as 1; None shares the 0 of Negative and cannot be told from it
    // afterwards.
    const std::pair<EDirectionGeneral, uint32_t> sets[] = {
        {EDirectionGeneral::Positive, 1}, {EDirectionGeneral::Negative, 0}, {EDirectionGeneral::None, 0}};
    for (const auto& [direction, stored] : sets)
    {
        ASSERT_TRUE(DLL_Helper::Y_Job_Origin_Location_Set(direction));
        EXPECT_EQ(Emu().PacketReg_Get(0, Main, 0, 79), stored);
    }
    EDirectionGeneral back = EDirectionGeneral::None;
    // 0xFFFFFFFF reads as Positive and 2 as Negative. Both fit a look at the lowest bit and rule
    // out a plain test for nonzero.
    Emu().PacketReg_Set(0, Main, 0, 79, 0xFFFFFFFFu);
    ASSERT_TRUE(DLL_Helper::Y_Job_Origin_Location_Get(back));
    EXPECT_EQ(back, EDirectionGeneral::Positive);
    Emu().PacketReg_Set(0, Main, 0, 79, 2);
    ASSERT_TRUE(DLL_Helper::Y_Job_Origin_Location_Get(back));
    EXPECT_EQ(back, EDirectionGeneral::Negative);

    EXPECT_TRUE(DLL_Helper::Is_Board_Emulate());
    // A lost reply counts as not emulated, so a board that cannot be asked is treated like a real
    // one. The value one above the marker is rejected as well.
    Drop_Next_Reply();
    EXPECT_FALSE(DLL_Helper::Is_Board_Emulate());
    Emu().PacketReg_Set(0, Main, 0, Marker, 0x12345679u);
    EXPECT_FALSE(DLL_Helper::Is_Board_Emulate());

    // The six operations without an effect: true, out arguments kept, no traffic.
    Emu().PacketRecords_Clear();
    // Recognizable start values, so that a write to any out argument would show. Success from
    // these calls says nothing about the contents of the variable.
    EMacAddress mac = EMacAddress::Mac_4;
    int fine = 17;
    float temperature = 3.5f;
    EXPECT_TRUE(DLL_Helper::BoardMacAddress_Get(mac));
    EXPECT_TRUE(DLL_Helper::FineCalibration_Get(1, 2, fine));
    EXPECT_TRUE(DLL_Helper::FineCalibration_Set(1, 2, 3));
    EXPECT_TRUE(DLL_Helper::Temperature_Actual_Get(1, 2, temperature));
    EXPECT_TRUE(DLL_Helper::Temperature_Target_Get(1, 2, temperature));
    EXPECT_TRUE(DLL_Helper::Temperature_Target_Set(1, 2, 4.0f));
    EXPECT_EQ(mac, EMacAddress::Mac_4);
    EXPECT_EQ(fine, 17);
    EXPECT_EQ(temperature, 3.5f);
    EXPECT_TRUE(Emu().PacketRegAccess_Get().empty());
}

// The developer operations that would switch every output on, or overwrite the motion board's
// EEPROM, act on an emulated board only.
TEST_F(PacketLinkTest, DeveloperOperationsActOnAnEmulatedBoardOnly)
{
    // Names one output with the mask 0x0002, which TestFunc needs further down to switch a single
    // output off again.
    ASSERT_TRUE(GC_Helper::DeviceDrive().Output_list_Set({{"M1_M", {0, 0x0002}}}, false));
    const struct
    {
        const char* name;
        std::function<void()> prepare;
    } machines[] = {
        {"marker of a real board", [] { Emu().PacketReg_Set(0, Main, 0, Marker, 0); }},
        {"marker unanswered", [] { Drop_Next_Reply(); }},
    };
    for (const auto& m : machines)
    {
        for (bool (*operation)() : {&DLL_Helper::TestFunc, &DLL_Helper::Test_EEProm})
        {
            // Runs before each operation, not once per machine: the lost reply is used up by the
            // first marker read, and the second operation would otherwise find an emulated board.
            m.prepare();
            Emu().PacketRecords_Clear();
            const std::string marker = Log_Mark();
            // Holding back is reported as success; only the log line tells that the operation did
            // nothing.
            EXPECT_TRUE(operation()) << m.name;
            EXPECT_EQ(Writes_All(), 0u) << m.name;
            EXPECT_NE(Log_After(marker).find("not an emulated board"), std::string::npos) << m.name;
        }
    }

    // The loop above has left 0 in the marker register, so the emulated board has to be marked
    // again first.
    Emu().PacketReg_Set(0, Main, 0, Marker, 0x12345678u);
    Emu().PacketRecords_Clear();
    EXPECT_TRUE(DLL_Helper::TestFunc());
    // All sixteen outputs on is 0xFFFF; taking out mask 0x0002 leaves 0xFFFD.
    EXPECT_EQ(Emu().PacketReg_Get(0, Main, 0, 12), 0xFFFDu);  // all on, then M1_M off

    Emu().PacketRecords_Clear();
    EXPECT_TRUE(DLL_Helper::Test_EEProm());
    // Type 4 is the motion board. The first parameter supplies the reference, since the test
    // expects the same non-negative value in the whole range without knowing it in advance.
    const uint32_t first = Emu().PacketReg_Get(0, 4, 0, 0x80000012u);
    EXPECT_LE(first, 0x7FFFFFFFu);
    size_t written = 0;
    // The range runs from 0x12 to 0x3F9, that is 18 to 1017, which makes exactly 1000 parameters.
    for (uint32_t param = 0x12; param <= 0x3F9; ++param)
        written += Emu().PacketReg_Get(0, 4, 0, 0x80000000u + param) == first ? 1 : 0;
    EXPECT_EQ(written, 1000u);
    GC_Helper::DeviceDrive().Output_list_Set({}, false);
}

TEST_F(PacketLinkTest, SendPacketCountsVersionReadsForASecond)
{
    // The operation reports on standard output and not in the log, so the text has to be captured
    // there.
    testing::internal::CaptureStdout();
    EXPECT_TRUE(DLL_Helper::Test_SendPacket());
    const std::string out = testing::internal::GetCapturedStdout();
    // Searching backwards from position 0 is a test for the start of the text. The count itself is
    // left open because it depends on the speed of the machine; only the wrong count is pinned, to
    // 0.
    EXPECT_EQ(out.rfind("correctCount = ", 0), 0u) << out;
    EXPECT_NE(out.find(",wrongCount = 0\ncost time(ms) = "), std::string::npos) << out;
}

} // namespace identitytest
