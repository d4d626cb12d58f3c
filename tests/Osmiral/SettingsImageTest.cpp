// Settings import and the board settings image: the image read back on both generations from images
// the test encoder put into the emulated printer (lengths, CRC, unanswered reads, the flash pages and
// the second copy), and the import of a settings file with its outcome as message 6.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "CSerialize_AxisParam.h"
#include "CSerialize_DPConfig.h"
#include "ConfigFileInOut.h"
#include "DravikFixture.h"
#include "DravikUsbFixture.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "Info_SettingImportExport.h"
#include "PageTestSupport.h"
#include "SettingsImageEncoderSupport.h"
#include "SettingsImage_Reader.h"
#include "SettingsTestSupport.h"

using draviktest::Emu;

struct Info_SettingImportExport_Test
{
    static std::wstring Msg(int id)
    {
        std::wstring text = L"stale";
        EXPECT_TRUE(Info_SettingImportExport::Msg_get(static_cast<Info_SettingImportExport::EMsg_Id>(id), text));
        return text;
    }
};

namespace
{
constexpr uint32_t Copy2 = 409600;

// A zlib stream (default level) of exactly length bytes and the text it inflates to: random bytes
// hardly compress, so the stream follows the text's length.
struct SStream
{
    std::string text;
    std::vector<uint8_t> bytes;
};

SStream Stream_OfLength(uint32_t length)
{
    for (uint32_t seed = 1; seed < 20; ++seed)
    {
        std::mt19937 random(seed);
        std::string source(length, '\0');
        for (char& c : source)
            c = static_cast<char>(random());
        int64_t n = length > 128 ? static_cast<int64_t>(length) - 64 : static_cast<int64_t>(length) / 2;
        for (int attempt = 0; attempt < 12 && n > 0; ++attempt)
        {
            SStream stream{source.substr(0, static_cast<size_t>(n)), {}};
            stream.bytes = imagetest::Deflate(stream.text);
            if (stream.bytes.size() == length)
                return stream;
            n += static_cast<int64_t>(length) - static_cast<int64_t>(stream.bytes.size());
        }
    }
    ADD_FAILURE() << "no stream of " << length << " bytes";
    return {};
}

std::vector<uint8_t> Random_Bytes(uint32_t count)
{
    std::mt19937 random(count);
    std::vector<uint8_t> bytes(count);
    for (uint8_t& b : bytes)
        b = static_cast<uint8_t>(random());
    return bytes;
}

std::wstring OutPath()
{
    return FileHelper::wide_path_get(settingstest::StartFolder() / "from_board.cfg");
}

bool OutExists()
{
    return std::filesystem::exists(settingstest::StartFolder() / "from_board.cfg");
}

std::string Out_Read()
{
    return settingstest::File_Read(settingstest::StartFolder() / "from_board.cfg");
}

void Image_Prepare()
{
    settingstest::SettingsFolder_Reset();
    GC_Helper::Store_Reload();
    std::filesystem::remove(settingstest::StartFolder() / "from_board.cfg");
}

TEST(SettingsImageCrc, CheckValueOfTheStandardCrc32)
{
    const std::string check = "123456789";
    EXPECT_EQ(SettingsImage_Reader::Crc32_Get(reinterpret_cast<const uint8_t*>(check.data()), check.size()), 0xCBF43926u);
    EXPECT_EQ(imagetest::Crc32(std::vector<uint8_t>(check.begin(), check.end())), 0xCBF43926u);
}

class SettingsImagePacket : public draviktest::DravikStackTest
{
protected:
    void SetUp() override
    {
        Image_Prepare();
        ASSERT_TRUE(Stack_Start(ECommunicationType::NetWork));
    }
    static void Image_Set(const std::vector<uint32_t>& registers)
    {
        for (size_t i = 0; i < registers.size(); ++i)
            Emu().PacketReg_Set(0, 1, 0, SettingsImage_Reader::Register_Length + static_cast<uint32_t>(i), registers[i]);
    }
    static std::vector<uint32_t> Reads()
    {
        std::vector<uint32_t> reads;
        for (const auto& access : Emu().PacketRegAccess_Get())
            if (!access.Write && access.Register >= SettingsImage_Reader::Register_Length &&
                access.Register < SettingsImage_Reader::Register_Length + 0x2000)
                reads.push_back(access.Register);
        return reads;
    }
};

TEST_F(SettingsImagePacket, RegisterImageByCase)
{
    const pagetest::IdTexts ids;
    const SStream s30719 = Stream_OfLength(30719);
    const SStream s30720 = Stream_OfLength(30720);
    const std::vector<uint8_t> five = Random_Bytes(5);
    const std::vector<uint8_t> damaged = Stream_OfLength(64).bytes;
    const struct
    {
        const char* name;
        std::vector<uint32_t> registers;
        std::function<void()> fault;
        bool result;
        const wchar_t* message; // null: untouched
        std::string file;       // the file's content when written
    } cases[] = {
        {"L = 30719", imagetest::RegisterImage(s30719.bytes), {}, true, nullptr, s30719.text},
        {"L = 30720, the longest the export pages write", imagetest::RegisterImage(s30720.bytes), {}, true, nullptr,
         s30720.text},
        {"L = 0", imagetest::RegisterImage(0, {}, 0), {}, false, L"S94 S145(EEPROM) : S403 = 0", {}},
        {"L = 30721", imagetest::RegisterImage(30721, five, imagetest::Crc32(five)), {}, false,
         L"S94 S145(EEPROM) : S403 = 30721", {}},
        {"CRC mismatch", imagetest::RegisterImage(64, damaged, imagetest::Crc32(damaged) ^ 1u), {}, false,
         L"S94 S145 : CRC", {}},
        {"a data register unanswered", imagetest::RegisterImage(damaged),
         [] {
             SEmuPacketFault fault{.Kind = EEmuPacketFaultKind::RegReadUnanswered};
             fault.Register = SettingsImage_Reader::Register_Length + 2;
             Emu().Fault_Inject(fault);
         },
         false, nullptr, {}},
        {"a payload that does not inflate", imagetest::RegisterImage(Random_Bytes(40)), {}, false, nullptr, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(settingstest::StartFolder() / "from_board.cfg");
        Image_Set(c.registers);
        if (c.fault)
            c.fault();
        std::wstring message = L"untouched";
        EXPECT_EQ(Info_SettingImportExport::Setting_EEPROM_2_File(OutPath(), message), c.result);
        EXPECT_EQ(message, c.message ? c.message : L"untouched");
        EXPECT_EQ(OutExists(), c.result);
        if (c.result)
        {
            EXPECT_EQ(Out_Read(), c.file);
        }
    }
}

// L = 5 and L = 1: the length, the data registers and the CRC register are read, nothing beyond; the
// progress follows the bytes; the bytes are no zlib stream, so nothing is written.
TEST_F(SettingsImagePacket, ShortImagesReadTheirRegistersOnly)
{
    const uint32_t base = SettingsImage_Reader::Register_Length;
    for (const uint32_t length : {5u, 1u})
    {
        SCOPED_TRACE(length);
        Image_Set(imagetest::RegisterImage(Random_Bytes(length)));
        Emu().PacketRecords_Clear();
        const pagetest::CBusRecorder bus;
        std::wstring message = L"untouched";
        EXPECT_FALSE(Info_SettingImportExport::Setting_EEPROM_2_File(OutPath(), message));
        EXPECT_EQ(message, L"untouched");
        EXPECT_FALSE(OutExists());
        if (length == 5)
        {
            EXPECT_EQ(Reads(), (std::vector<uint32_t>{base, base + 1, base + 2, base + 3}));
            EXPECT_EQ(bus.Progress(), (std::vector<float>{80.0f, 100.0f}));
        }
        else
        {
            EXPECT_EQ(Reads(), (std::vector<uint32_t>{base, base + 1, base + 2}));
            EXPECT_EQ(bus.Progress(), std::vector<float>{100.0f});
        }
    }
}

class SettingsImageUsb : public draviktest::DravikUsbTest
{
protected:
    void SetUp() override
    {
        Image_Prepare();
        ASSERT_TRUE(Usb_Start());
    }
    void TearDown() override
    {
        Emu().Flash_ReadFault_Set(UINT32_MAX, 0);
        DravikUsbTest::TearDown();
    }
    // The flash read commands (address, length) the main board was given, from the register record.
    static std::vector<std::pair<uint32_t, uint32_t>> FlashReads()
    {
        std::vector<std::pair<uint32_t, uint32_t>> reads;
        uint8_t block[6] = {};
        for (const auto& access : Emu().RegisterAccess_Get())
        {
            if (!access.Write || access.Address < 0x40D0 || access.Address > 0x40D5)
                continue;
            block[access.Address - 0x40D0] = access.Value;
            if (access.Address == 0x40D0 && access.Value == 0x01)
                reads.emplace_back(block[3] | (block[4] << 8) | (block[5] << 16), (block[1] | (block[2] << 8)) + 1u);
        }
        return reads;
    }
};

// A logical image of exactly one page is read as the whole page, then the 4 bytes the stride leaves.
TEST_F(SettingsImageUsb, ImageOfOnePageIsReadAsThePageThenFourBytes)
{
    const SStream stream = Stream_OfLength(4096 - 8);
    Emu().Flash_Set(0, imagetest::FlashImage(stream.bytes));
    Emu().Records_Clear();
    const pagetest::CBusRecorder bus;
    std::wstring message = L"untouched";
    ASSERT_TRUE(Info_SettingImportExport::Setting_EEPROM_2_File(OutPath(), message));
    EXPECT_EQ(message, L"untouched");
    EXPECT_EQ(Out_Read(), stream.text);
    EXPECT_EQ(FlashReads(), (std::vector<std::pair<uint32_t, uint32_t>>{{0, 4096}, {0, 4096}, {4096, 4}}));
    EXPECT_EQ(bus.Progress(), (std::vector<float>{20.0f, 50.0f, 80.0f, 100.0f}));
}

TEST_F(SettingsImageUsb, FlashImageByCase)
{
    const pagetest::IdTexts ids;
    const SStream longest = Stream_OfLength(SettingsImage_Reader::Flash_MaxLength);
    const SStream good = Stream_OfLength(9000);
    const std::vector<uint8_t> goodImage = imagetest::FlashImage(good.bytes);
    const std::vector<uint8_t> tooLong = Random_Bytes(SettingsImage_Reader::Flash_MaxLength + 1);
    const std::vector<uint8_t> badCrc = imagetest::FlashImage(9000, good.bytes, imagetest::Crc32(good.bytes) ^ 4u);
    const std::vector<uint8_t> badLength = imagetest::FlashImage(0, {}, 0);
    const std::vector<uint8_t> noZlib = imagetest::FlashImage(Random_Bytes(100));
    const struct
    {
        const char* name;
        std::vector<uint8_t> primary, second;
        uint32_t faultPage; // UINT32_MAX: none
        bool result;
        const wchar_t* message; // null: not looked at
        std::vector<float> progress;
        std::string file;
    } cases[] = {
        {"L = 307200, the longest", imagetest::FlashImage(longest.bytes), {}, UINT32_MAX, true, L"untouched",
         {20, 50, 80, 100}, longest.text},
        {"L = 307201", imagetest::FlashImage(307201, tooLong, imagetest::Crc32(tooLong)),
         imagetest::FlashImage(307201, tooLong, imagetest::Crc32(tooLong)), UINT32_MAX, false,
         L"S94 S145(EEPROM) : S403 = 307201", {}, {}},
        {"primary length damaged", badLength, goodImage, UINT32_MAX, true, nullptr, {20, 50, 80, 100}, good.text},
        {"primary page unreadable", goodImage, goodImage, 4096, true, nullptr, {20, 20, 50, 80, 100}, good.text},
        {"primary CRC damaged", badCrc, goodImage, UINT32_MAX, true, nullptr, {20, 50, 80, 20, 50, 80, 100}, good.text},
        {"both damaged", badCrc, badLength, UINT32_MAX, false, L"S94 S145(EEPROM) : S403 = 0", {20, 50, 80}, {}},
        {"second copy's page unreadable", badCrc, goodImage, Copy2, false, L"S362 S94 S145", {20, 50, 80}, {}},
        {"a payload that does not inflate", noZlib, {}, UINT32_MAX, false, L"untouched", {20, 50, 80}, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(settingstest::StartFolder() / "from_board.cfg");
        Emu().Flash_Set(0, std::vector<uint8_t>(Copy2, 0xFF));
        Emu().Flash_Set(0, c.primary);
        Emu().Flash_Set(Copy2, std::vector<uint8_t>(SettingsImage_Reader::Flash_MaxLength + 4096, 0xFF));
        Emu().Flash_Set(Copy2, c.second);
        // Past the device layer's 2000 ms wait for the board, short of a second wait.
        Emu().Flash_ReadFault_Set(c.faultPage, 3500);
        const pagetest::CBusRecorder bus;
        std::wstring message = L"untouched";
        EXPECT_EQ(Info_SettingImportExport::Setting_EEPROM_2_File(OutPath(), message), c.result);
        if (c.message)
        {
            EXPECT_EQ(message, c.message);
        }
        EXPECT_EQ(bus.Progress(), c.progress);
        EXPECT_EQ(OutExists(), c.result);
        if (c.result)
        {
            EXPECT_EQ(Out_Read(), c.file);
        }
        Emu().Flash_ReadFault_Set(UINT32_MAX, 0);
    }
}

// The board's image of an export comes back as the settings it was made of.
TEST_F(SettingsImageUsb, ExportOnTheBoardImportsBack)
{
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    x.xInitPos_mm = 77.5f;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, true));
    const std::wstring exported = FileHelper::wide_path_get(settingstest::StartFolder() / "exported.cfg");
    ASSERT_TRUE(ConfigFileInOut::Setting_Current_2_File(exported));
    Emu().Flash_Set(0, imagetest::FlashImage(imagetest::Deflate(settingstest::File_Read(settingstest::StartFolder() / "exported.cfg"))));
    x.xInitPos_mm = 1.0f;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, true));
    std::wstring message;
    ASSERT_TRUE(Info_SettingImportExport::Setting_EEPROM_2_File(OutPath(), message));
    ASSERT_TRUE(Info_SettingImportExport::Setting_File_2_Current(OutPath()));
    EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_x().xInitPos_mm, 77.5f);
}

class SettingsImport : public ::testing::Test
{
protected:
    void SetUp() override { Image_Prepare(); }
    void TearDown() override { GC_Helper::Store_Reload(); }
    static std::wstring Path(const std::string& name) { return FileHelper::wide_path_get(settingstest::StartFolder() / name); }
};

// Both outcomes go to the operator as message 6, UTF-16 without a terminator.
TEST_F(SettingsImport, OutcomeIsPostedBothWays)
{
    const pagetest::IdTexts ids;
    ASSERT_TRUE(ConfigFileInOut::Setting_Current_2_File(Path("saved.cfg")));
    SDPConfig_Common common = GC_Helper::DPConfig().CommonData();
    common.PrinterStyle = 11;
    ASSERT_TRUE(GC_Helper::DPConfig().CommonData_Set(common, true));
    const std::string before = (ConfigFileInOut::Setting_Current_2_File(Path("before.cfg")),
                                settingstest::File_Read(settingstest::StartFolder() / "before.cfg"));
    {
        // One broken entry: nothing changes, the store's account is posted.
        settingstest::File_Write(settingstest::StartFolder() / "broken.cfg",
                                 settingstest::File_Read(settingstest::StartFolder() / "saved.cfg") + "1 Nothing.xml\nx\n");
        const pagetest::CBusRecorder bus;
        EXPECT_FALSE(Info_SettingImportExport::Setting_File_2_Current(Path("broken.cfg")));
        ASSERT_EQ(bus.Texts().size(), 1u);
        EXPECT_NE(bus.Texts()[0].find(L"Nothing.xml"), std::wstring::npos);
        ASSERT_TRUE(ConfigFileInOut::Setting_Current_2_File(Path("after.cfg")));
        EXPECT_EQ(settingstest::File_Read(settingstest::StartFolder() / "after.cfg"), before);
        EXPECT_EQ(GC_Helper::DPConfig().CommonData().PrinterStyle, 11);
    }
    const pagetest::CBusRecorder bus;
    EXPECT_TRUE(Info_SettingImportExport::Setting_File_2_Current(Path("saved.cfg")));
    EXPECT_EQ(bus.Texts(), std::vector<std::wstring>{L"S432 : S325 S373 S19"});
    EXPECT_EQ(bus.TextPayloads()[0].size(), 2 * std::wstring(L"S432 : S325 S373 S19").size());
    // Every object as it was exported.
    ASSERT_TRUE(ConfigFileInOut::Setting_Current_2_File(Path("restored.cfg")));
    EXPECT_EQ(settingstest::File_Read(settingstest::StartFolder() / "restored.cfg"),
              settingstest::File_Read(settingstest::StartFolder() / "saved.cfg"));
    EXPECT_EQ(GC_Helper::DPConfig().CommonData().PrinterStyle, 0);
}

TEST_F(SettingsImport, OnlyTheImportDoneKindHasAText)
{
    const pagetest::IdTexts ids;
    EXPECT_EQ(Info_SettingImportExport_Test::Msg(1), L"S432 : S325 S373 S19");
    for (const int id : {0, 2, -1, 77})
        EXPECT_EQ(Info_SettingImportExport_Test::Msg(id), L"") << id;
}
} // namespace
