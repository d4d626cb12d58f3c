// Versions, identity and status registers through the facade in the packet family: the worked examples
// of the version texts and head counts, language codes, the link number, the Y job origin, and the
// developer tests' guard on a board without the emulation marker.
#include "DravikFixture.h"

using namespace draviktest;

namespace boardidentitytest
{
constexpr uint8_t Main = 1;
constexpr uint8_t Head = 3;

uint32_t Reg(uint32_t reg)
{
    return Emu().PacketReg_Get(0, Main, 0, reg);
}

size_t Writes()
{
    size_t n = 0;
    for (const auto& a : Emu().PacketRegAccess_Get())
        n += a.Write ? 1 : 0;
    return n;
}

class IdentityTest : public PacketStackTest
{
};

TEST_F(IdentityTest, VersionTexts)
{
    const struct
    {
        unsigned word;
        const wchar_t* text;
        const wchar_t* hardware;
    } cases[] = {
        {0x24061501u, L"2024-06-15 (01)", L"HW_V24.6-FW_V15(1)"},
        {0u, L"2000-00-00 (00)", L"HW_V0.0-FW_V0(0)"},
        {0xFFFFFFFFu, L"20FF-FF-FF (FF)", L"HW_VFF.FF-FW_VFF(FF)"},
        {0x0A0B0C0Du, L"200A-0B-0C (0D)", L"HW_VA.B-FW_VC(D)"},
        {0x01020A00u, L"2001-02-0A (00)", L"HW_V1.2-FW_VA(0)"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << std::hex << c.word);
        EXPECT_EQ(DCC_Helper::RegValue_2_VersionStr(c.word), c.text);
        EXPECT_EQ(DCC_Helper::RegValue_2_VersionStr_Hardware(c.word), c.hardware);
        std::wstring text;
        EXPECT_TRUE(DCC_Helper::Version_Main(c.word, text));
        EXPECT_EQ(text, c.text);
        Emu().PacketReg_Set(0, Main, 0, 0, c.word);
        text.clear();
        EXPECT_TRUE(DCC_Helper::Version_Main(0, text));
        EXPECT_EQ(text, c.text);
        Emu().PacketReg_Set(0, Head, 0, 0, c.word);
        text.clear();
        EXPECT_TRUE(DCC_Helper::Version_Head(0, 0, text, 200));
        EXPECT_EQ(text, c.text);
    }
    EXPECT_TRUE(Writes() == 0);
}

TEST_F(IdentityTest, HeadCountsAndFeatures)
{
    const struct
    {
        unsigned word;
        int heads;
        bool uv, wiper, tray;
    } cases[] = {
        {0x04, 6, false, false, false}, {0x0C, 6, false, false, false}, {0x08, 8, false, false, false},
        {0x00, 0, false, false, false}, {0xD0, 0, true, true, true},    {0x40, 0, false, true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << std::hex << c.word);
        int count = -1;
        EXPECT_TRUE(DCC_Helper::Version_Main_HeadCount(c.word, count));
        EXPECT_EQ(count, c.heads);
        Emu().PacketReg_Set(0, Main, 0, 0, c.word);
        count = -1;
        EXPECT_TRUE(DCC_Helper::Version_Main_HeadCount(0, count));
        EXPECT_EQ(count, c.heads);
        EXPECT_EQ(DCC_Helper::Version_Main_Exist_UV(0), c.uv);
        EXPECT_EQ(DCC_Helper::Version_Main_Exist_Wiper(0), c.wiper);
        EXPECT_EQ(DCC_Helper::Version_Main_Exist_Tray(0), c.tray);
        EXPECT_EQ(DCC_Helper::Version_Main_Exist_UV(c.word), c.uv);
    }
    Emu().PacketReg_Set(0, Head, 0, 0, 0x24061504u);
    int heads = 0;
    EXPECT_TRUE(DCC_Helper::Version_Head_HeadCount(0, 0, heads));
    EXPECT_EQ(heads, 4);
    unsigned word = 0;
    Emu().PacketReg_Set(0, Main, 0, RegMain_EEprom_HardwareVersion, 0x01020A00u);
    EXPECT_TRUE(DCC_Helper::Version_Hardware_Main(0, word));
    EXPECT_EQ(word, 0x01020A00u);
    Emu().PacketReg_Set(0, Head, 0, 51, 0x0A0B0C0Du);
    EXPECT_TRUE(DCC_Helper::Version_Hardware_Head(0, 0, word, 200));
    EXPECT_EQ(word, 0x0A0B0C0Du);
}

TEST_F(IdentityTest, LanguageCodes)
{
    const struct
    {
        uint32_t stored;
        ELanguageType language;
    } reads[] = {{0, ELanguageType::English}, {2, ELanguageType::Chinese_Traditional},
                 {1, ELanguageType::Chinese_Simplified}, {7, ELanguageType::Chinese_Simplified}};
    for (const auto& r : reads)
    {
        Emu().PacketReg_Set(0, Main, 0, 5, r.stored);
        ELanguageType language = ELanguageType::None;
        EXPECT_TRUE(DCC_Helper::Language_Get(language)) << r.stored;
        EXPECT_EQ(language, r.language) << r.stored;
    }
    const struct
    {
        ELanguageType language;
        bool accepted;
        uint32_t written;
    } writes[] = {{ELanguageType::English, true, 0},
                  {ELanguageType::Japanese, true, 0},
                  {ELanguageType::Chinese_Simplified, true, 1},
                  {ELanguageType::Chinese_Traditional, true, 1},
                  {ELanguageType::None, false, 0},
                  {ELanguageType::Turkish, false, 0}};
    for (const auto& w : writes)
    {
        SCOPED_TRACE(static_cast<int>(w.language));
        Emu().PacketReg_Set(0, Main, 0, 5, 9);
        Emu().PacketRecords_Clear();
        EXPECT_EQ(DCC_Helper::Language_Set(w.language), w.accepted);
        EXPECT_EQ(Reg(5), w.accepted ? w.written : 9u);
        if (!w.accepted)
        {
            EXPECT_EQ(Writes(), 0u);
        }
    }
}

// The link number is written only when it differs; None is refused.
TEST_F(IdentityTest, BoardMacWritesOnlyAChange)
{
    ASSERT_TRUE(DCC_Helper::BoardMac_Set(0, EMacAddress::Mac_3));
    EXPECT_EQ(Reg(RegMain_EEprom_BoardMac), 3u);
    Emu().PacketRecords_Clear();
    ASSERT_TRUE(DCC_Helper::BoardMac_Set(0, EMacAddress::Mac_3));
    EXPECT_EQ(Writes(), 0u);
    EMacAddress mac = EMacAddress::None;
    ASSERT_TRUE(DCC_Helper::BoardMac_Get(0, mac));
    EXPECT_EQ(mac, EMacAddress::Mac_3);
    EXPECT_FALSE(DCC_Helper::BoardMac_Set(0, EMacAddress::None));
    EXPECT_EQ(Writes(), 0u);
}

// None is written as 0 and reads back Negative.
TEST_F(IdentityTest, YJobOriginSide)
{
    const struct
    {
        EDirectionGeneral set;
        uint32_t stored;
        EDirectionGeneral back;
    } cases[] = {{EDirectionGeneral::Positive, 1, EDirectionGeneral::Positive},
                 {EDirectionGeneral::Negative, 0, EDirectionGeneral::Negative},
                 {EDirectionGeneral::None, 0, EDirectionGeneral::Negative}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.set));
        ASSERT_TRUE(DCC_Helper::Y_Job_Origin_Location_Set(c.set));
        EXPECT_EQ(Reg(79), c.stored);
        EDirectionGeneral side = EDirectionGeneral::None;
        ASSERT_TRUE(DCC_Helper::Y_Job_Origin_Location_Get(side));
        EXPECT_EQ(side, c.back);
    }
}

TEST_F(IdentityTest, StatusRegisterRows)
{
    unsigned u = 0;
    bool b = false;
    const struct
    {
        const char* name;
        std::function<bool()> call;
        uint8_t board;
        uint32_t reg;
        bool write;
    } rows[] = {
        {"emergency stop", [&] { return DCC_Helper::EmergencyStop_Get(u); }, Main, 8, false},
        {"board init", [&] { return DCC_Helper::BoardInit_Get(b); }, Main, 9, false},
        {"main error", [&] { return DCC_Helper::ErrorCode_MainBoard(0, u); }, Main, 20, false},
        {"head error", [&] { return DCC_Helper::ErrorCode_HeadBoard(0, 0, u); }, Head, 5, false},
        {"update index", [&] { return DCC_Helper::FWUpdate_HeadBoardIndex_Set(0, 1); }, Main, 22, true},
        {"print-data log", [&] { return DCC_Helper::PrintData_Prepare(0, 64); }, Head, 9, true},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        Emu().PacketRecords_Clear();
        EXPECT_TRUE(row.call());
        const auto access = RegAccess_Of(row.board, row.reg);
        ASSERT_FALSE(access.empty());
        EXPECT_EQ(access.back().Write, row.write);
    }
}

// Without the emulation marker the developer tests touch nothing.
TEST_F(IdentityTest, DeveloperTestsWriteNothingToARealBoard)
{
    Emu().PacketReg_Set(0, Main, 0, RegMain_EEprom_EmulationMarker, 0);
    Emu().PacketRecords_Clear();
    EXPECT_TRUE(DCC_Helper::TestFunc());
    EXPECT_TRUE(DCC_Helper::Test_EEProm());
    EXPECT_EQ(Writes(), 0u);
    EXPECT_TRUE(Emu().PacketCommands_Get().empty());
}

} // namespace boardidentitytest
