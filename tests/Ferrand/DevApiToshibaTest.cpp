// The device API's Toshiba head operations on the Toshiba CE4 board of the emulated printer: selection
// words, the configuration check, per-head information frames and temperatures, and the waveform
// download from the ink table.
#include <array>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "BLW_Helper.h"
#include "CInkCfgMagr.h"
#include "CSerialize_HeadBoardName.h"
#include "DevApiFixture.h"
#include "Fendrake.h"
#include "FileHelper.h"

namespace devtest
{
namespace
{
namespace fs = std::filesystem;
using Magr = CDevOperationMagr;
// The head type for which start-up builds the HeadBoard_Toshiba_CE4.
constexpr int ToshibaBoard = 209;

// Joins two neighbouring byte registers, low byte at the lower address: 0x0C at 0x41E0 and 0x00 at
// 0x41E1 give 0x000C.
uint16_t Word_Get(uint16_t address)
{
    return static_cast<uint16_t>(Emu().Register_Get(address) | (Emu().Register_Get(address + 1) << 8));
}

// Counts the reads recorded for one address and leaves writes out. The total runs on until the
// records are cleared, so a test that wants a count for a single call clears them first.
size_t Reads_Count(uint16_t address)
{
    size_t n = 0;
    for (const auto& access : Emu().RegisterAccess_Get())
        n += (!access.Write && access.Address == address) ? 1 : 0;
    return n;
}

// Every register request of the USB3 device fails for a while (the transport's own retries included).
SEmuFault RegistersRefused()
{
    // The last number is how many requests fail. It is far above what a single call retries, so
    // the call gives up, but the fault can outlast the call and still be active for the next one.
    return {EEmuFaultKind::Fail, EEmuFaultTarget::Endpoint, 0x02, 100};
}

class DevApiToshibaTest : public DevApiTest
{
protected:
    // Does the complete start-up on a USB3 controller with the default register map, so the tests
    // begin with a running CE4 board. Derived fixtures call this first and add to it.
    void SetUp() override
    {
        Start({EEmuController::Usb3, EEmuRegisterMap::Default}, ToshibaBoard);
        Peers_Add();
    }
};

// An unselected head i, counted from 0, sets the bits 2i and 2i + 1. In the first row head 1 is
// off, which gives bits 2 and 3, or 0x000C. In the last row head 0 is off and gives 0x0003; heads
// beyond the two passed are not marked. With eight heads the high byte is 0xFF in both rows,
// although heads 4 to 7 are selected.
TEST_F(DevApiToshibaTest, SelectionWordsMarkUnselectedHeadsOfTheFirstHalf)
{
    struct Row
    {
        std::vector<bool> Selected;
        uint16_t Word;
    };
    const Row rows[] = {
        {{true, false, true, true}, 0x000C},
        {{true, true, true, true, true, true, true, true}, 0xFF00},
        {{false, false, false, false, true, true, true, true}, 0xFFFF},
        {{false, true}, 0x0003},
    };
    for (const Row& row : rows)
    {
        // The call takes a pointer to bool, which a std::vector<bool> cannot supply because it
        // packs its elements; hence the copy into a plain array with room for the longest row.
        bool selected[8] = {};
        std::copy(row.Selected.begin(), row.Selected.end(), selected);
        ASSERT_TRUE(DLM_Helper::ToshibaHeadSeleted(selected, static_cast<int>(row.Selected.size())));
        EXPECT_EQ(Word_Get(0x41E0), row.Word) << row.Selected.size();
    }
}

TEST_F(DevApiToshibaTest, TheConfigurationCheckReadsUpToFiveTimes)
{
    Emu().Register_Set(0x411A, 0xFF);
    Emu().Register_Set(0x411B, 0xFF);
    // Of the registers set here just 0x4174 changes between the two halves: 0x06 is accepted at
    // the first read, while 0x02, which lacks bit 0x04, is read five times before the check gives
    // up.
    Emu().Register_Set(0x4174, 0x06);
    EXPECT_TRUE(DLM_Helper::ToshibaCheckPrintheadInfo());
    EXPECT_EQ(Reads_Count(0x4174), 1u);
    Emu().Register_Set(0x4174, 0x02);
    // Without this the read of the successful check would be counted too and the total would be 6.
    Emu().Records_Clear();
    EXPECT_FALSE(DLM_Helper::ToshibaCheckPrintheadInfo());
    EXPECT_EQ(Reads_Count(0x4174), 5u);
}

TEST_F(DevApiToshibaTest, OtherHeadBoardsFailTheCheck)
{
    // SetUp has already started the CE4 board, so that one is taken down before the second start
    // with head type 66.
    DLM_Helper::unInitialize();
    Start({EEmuController::Usb3, EEmuRegisterMap::Default}, 66);
    // These are the register values with which the CE4 board passes the check, so the false answer
    // comes from the kind of head board and not from what the registers hold.
    Emu().Register_Set(0x4174, 0x06);
    Emu().Register_Set(0x411A, 0xFF);
    Emu().Register_Set(0x411B, 0xFF);
    EXPECT_FALSE(DLM_Helper::ToshibaCheckPrintheadInfo());
}

TEST_F(DevApiToshibaTest, TemperaturesOfOneHeadAreScaledByType)
{
    // The emulated heads count from 0, the API from 1, so index 1 is head 2. The block code is the
    // type plus 0x9D: 6 is 0xA3, 9 is 0xA6 and 3 is 0xA0. A block holds four words, low byte
    // first; E8 03 is 1000.
    m_toshiba->Block_Set(1, 0xA3, {0xE8, 0x03, 0xF4, 0x01, 0x00, 0x00, 0x0A, 0x00});
    m_toshiba->Block_Set(1, 0xA6, {0x0F, 0x00, 0x1E, 0x00, 0x00, 0x00, 0x00, 0x00});
    m_toshiba->Block_Set(3, 0xA0, {0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01});
    double values[16] = {};
    // Type 6 is divided by 10, so 1000 becomes 100.0 and 500 becomes 50.0. The four values of a
    // head start at (head - 1) * 4, which puts head 2 at entries 4 to 7.
    ASSERT_TRUE(DLM_Helper::ReadToshibaTEMPInfo(2, 6, values));
    EXPECT_DOUBLE_EQ(values[4], 100.0);
    EXPECT_DOUBLE_EQ(values[5], 50.0);
    EXPECT_DOUBLE_EQ(values[6], 0.0);
    EXPECT_DOUBLE_EQ(values[7], 1.0);
    // Type 9 is divided by 15: 15 gives 1.0 and 30 gives 2.0.
    ASSERT_TRUE(DLM_Helper::ReadToshibaTEMPInfo(2, 9, values));
    EXPECT_DOUBLE_EQ(values[4], 1.0);
    EXPECT_DOUBLE_EQ(values[5], 2.0);
    // Type 3 is passed on unscaled. The last word, 00 01, is 256, which also proves the byte
    // order.
    ASSERT_TRUE(DLM_Helper::ReadToshibaTEMPInfo(4, 3, values));
    EXPECT_DOUBLE_EQ(values[12], 7.0);
    EXPECT_DOUBLE_EQ(values[15], 256.0);
    // Heads outside 1-4 would write outside the caller's array.
    double untouched[16] = {};
    // Sixteen entries hold four heads of four values. Head 0 would start at entry -4 and head 5 at
    // entry 16, so both must be refused before anything is stored.
    EXPECT_FALSE(DLM_Helper::ReadToshibaTEMPInfo(0, 6, untouched));
    EXPECT_FALSE(DLM_Helper::ReadToshibaTEMPInfo(5, 6, untouched));
    EXPECT_FALSE(DLM_Helper::ReadToshibaTEMPInfo(1, 2, untouched));  // type 2 cannot be read
    for (double value : untouched)
        EXPECT_EQ(value, 0.0);
}

TEST_F(DevApiToshibaTest, PerHeadFramesWriteTheHeadIndexThenExchange)
{
    std::array<unsigned char, 8> data = {9, 8, 7, 6, 5, 4, 3, 2};
    // Head 3 is index 2 on the emulated side, and type 2 is stored under 0x04 when written. The
    // same type is refused when read as a temperature.
    ASSERT_TRUE(DLM_Helper::ToshibaHeadInfo_Set(3, 2, data.data()));
    EXPECT_EQ(m_toshiba->Block_Get(2, 0x04), (std::array<uint8_t, 8>{9, 8, 7, 6, 5, 4, 3, 2}));
    // A garbled first answer: one more frame.
    Emu().Records_Clear();
    // The fault spoils one answer, so two recorded frames mean the first attempt plus one repeat,
    // and the call still succeeds.
    Emu().Fault_Inject({EEmuFaultKind::GarbledReply, EEmuFaultTarget::Control, 0, 1});
    std::array<unsigned char, 8> got{};
    ASSERT_TRUE(DLM_Helper::ToshibaHeadInfo_Get(3, 6, got.data()));
    EXPECT_EQ(SerialFrames_Get().size(), 2u);
    // A failing head-index write: no frame at all.
    Emu().Records_Clear();
    // The frame itself does not name the head; the index register does. If that write fails, an
    // exchange would go to whichever head was selected before, so no frame may follow.
    Emu().Fault_Inject(RegistersRefused());
    EXPECT_FALSE(DLM_Helper::ToshibaHeadInfo_Get(3, 6, got.data()));
    EXPECT_TRUE(SerialFrames_Get().empty());
}

TEST_F(DevApiToshibaTest, NoOtherThreadSwitchesTheHeadBetweenIndexAndFrame)
{
    // While the serial mutex is held elsewhere, a per-head read does not even write its head index.
    std::atomic<bool> started{false};
    // Declared outside the locked block so that join comes after the mutex is released. Joining
    // inside would wait for ever, as the reader needs the same mutex to finish.
    std::thread reader;
    {
        std::lock_guard<std::mutex> hold(DLM_Helper::SerMutex());
        reader = std::thread([&] {
            // Raised before the call, not inside it. The main thread therefore sleeps another 20
            // ms after seeing it, to give the reader time to arrive at the mutex.
            started = true;
            std::array<unsigned char, 8> got{};
            DLM_Helper::ToshibaHeadInfo_Get(4, 6, got.data());
        });
        while (!started)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Has to be an EXPECT: an ASSERT would return from the test with the thread still
        // joinable, and destroying such a std::thread ends the whole program.
        EXPECT_EQ(Writes_Count(0x411F), 0u);
    }
    reader.join();
    // Once the mutex is free the waiting read goes through in full: one index write and one frame.
    EXPECT_EQ(Writes_Count(0x411F), 1u);
    EXPECT_EQ(SerialFrames_Get().size(), 1u);
}

// The ink table of the current head board, in the settings folder.
class DevApiDownloadTest : public DevApiToshibaTest
{
protected:
    void SetUp() override
    {
        // The board must be running first, as the tests below download to it.
        DevApiToshibaTest::SetUp();
        const fs::path variable = fs::path(BLW_Helper::StartFolder_Get()) / "AssemblyData" / "Variable";
        fs::create_directories(variable / "ToshibaBoard" / "Printer");
        std::ofstream(variable / "ToshibaBoard" / "Printer" / "ActualHeadLayout.xml") << "";
        // An unreadable name file is repaired against the folders on disk: the one board folder.
        std::ofstream(FileHelper::fs_path(Fendrake::HeadBoardName().XmlFilePath_Get())) << "not xml";
        Fendrake::HeadBoardName().Deserialize();
        // Stops the test early if the repair picked another name: the ink table is written below
        // the ToshibaBoard folder and has to be the one that the download looks up.
        ASSERT_EQ(Fendrake::HeadBoardName().HBName_Current(), L"ToshibaBoard");
        m_folder = variable / "ToshibaBoard" / "ToshbaCfg";
        // Clears the folder so that an ink table or wave file of an earlier test cannot be picked
        // up.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        m_wave.resize(480);
        // A pattern that wraps at 256: entry 0 is 3, entry 36 is 255 and entry 37 is 6. Because 7
        // is odd, no value repeats within 256 entries, so shifted data shows up in a comparison.
        for (size_t i = 0; i < m_wave.size(); ++i)
            m_wave[i] = static_cast<unsigned char>(i * 7 + 3);
        // The stream is a temporary and is closed at the end of the statement, so the file is
        // complete before a download reads it.
        std::ofstream(m_folder / "wave.bin", std::ios::binary)
            .write(reinterpret_cast<const char*>(m_wave.data()), static_cast<std::streamsize>(m_wave.size()));
    }
    // Replaces the whole file, so a later call in the same test drops the earlier ink. The table
    // holds one ink, number 0; the text passed in becomes the body of its section.
    void Ini_Write(const std::string& ink) const
    {
        std::ofstream(m_folder / "DataCfg.ini") << "[nInkType]\nCounts = 1\n[Ink0]\n" << ink;
    }
    // The wave-index words written, in order.
    static std::vector<uint16_t> IndexWords_Get()
    {
        // A word reaches the board as two byte writes, low byte at 0x41BE and then high byte at
        // 0x41BF. The low byte is kept until the high one completes the word, so 0x05 followed by
        // 0x40 is reported as 0x4005. This relies on that order of writes.
        std::vector<uint16_t> words;
        uint8_t low = 0;
        for (const auto& access : Emu().RegisterAccess_Get())
        {
            if (access.Write && access.Address == 0x41BE)
                low = access.Value;
            if (access.Write && access.Address == 0x41BF)
                words.push_back(static_cast<uint16_t>(low | (access.Value << 8)));
        }
        return words;
    }

    fs::path m_folder;
    // The content of wave.bin, kept so that a test can work out the expected image from the same
    // bytes.
    std::vector<unsigned char> m_wave;
};

TEST_F(DevApiDownloadTest, AFixedSizeImageGoesAs288ChunksOfThreeWrites)
{
    Ini_Write("strFileName = wave.bin\nWaveSel[0] = 1\nWaveSel[1] = 2\nbWhite[1] = 1\n");
    ASSERT_TRUE(DLM_Helper::SetToshibaWave_Printting(true, 0, false));
    std::vector<uint16_t> expected;
    // The image of 2304 bytes goes in 288 chunks of 8. The index of a chunk is written plain, with
    // bit 0x4000 set and plain again: chunk 5 gives 0x0005, 0x4005, 0x0005. With the two closing
    // words that makes 3 * 288 + 2 = 866 words.
    for (uint16_t index = 0; index < 288; ++index)
        expected.insert(expected.end(), {index, static_cast<uint16_t>(index | 0x4000), index});
    expected.push_back(0x81FF);
    expected.push_back(0x01FF);
    EXPECT_EQ(IndexWords_Get(), expected);

    // The first chunk sent is the image's second half.
    CInkCfgMagr table;
    // Must match the ink written above: WaveSel[0] = 1, WaveSel[1] = 2 and bWhite[1] = 1, with the
    // rest left at zero. The expected image comes from the table's own conversion, so this part
    // checks the order of sending and not the conversion.
    unsigned char sel[16] = {1, 2};
    bool white[16] = {false, true};
    std::vector<unsigned char> image(2304);
    ASSERT_TRUE(table.ExchangDataFromSeletedIndex(sel, white, m_wave.data(), nullptr, image.data(), true, 0, 0, 16, false));
    std::vector<uint8_t> firstChunk;
    // Collects the first eight bytes written to the data registers 0x41C0 to 0x41C7, which is one
    // chunk.
    for (const auto& access : Emu().RegisterAccess_Get())
        if (access.Write && access.Address >= 0x41C0 && access.Address < 0x41C8 && firstChunk.size() < 8)
            firstChunk.push_back(access.Value);
    // 1152 is half of 2304, so the first chunk sent is number 144 of the image, bytes 1152 to
    // 1159.
    EXPECT_EQ(firstChunk, std::vector<uint8_t>(image.begin() + 1152, image.begin() + 1160));
}

TEST_F(DevApiDownloadTest, NothingIsSentForAMissingInkOrABadRecord)
{
    Ini_Write("strFileName = wave.bin\n");
    // The table holds ink 0 alone. Asking for ink 1 counts as success with nothing to do, whereas
    // an ink whose file is missing is a failure.
    EXPECT_TRUE(DLM_Helper::SetToshibaWave_Printting(true, 1, false));  // no such ink
    EXPECT_EQ(Writes_Count(), 0u);
    Ini_Write("strFileName = absent.bin\n");
    EXPECT_FALSE(DLM_Helper::SetToshibaWave_Printting(true, 0, false));
    // Sizes that must be refused before a buffer is made from them. The last pair gives
    // 4,900,000,000, which does not fit in 32 bits and would wrap to 605,032,704 if multiplied
    // there.
    for (const char* dimensions : {"nRows = -1\nnCols = 4\n", "nRows = 4\nnWCols = -2\nnWRows = 1\nnCols = 4\n",
                                   "nRows = 3000\nnCols = 4\n", "nRows = 70000\nnCols = 70000\n"})
    {
        Ini_Write(std::string("strFileName = wave.bin\n") + dimensions);
        const std::string mark = ErrorLog_Mark();
        // With false as the first argument the size is taken from the record, which is what lets
        // the bad dimensions take effect.
        EXPECT_FALSE(DLM_Helper::SetToshibaWave_Printting(false, 0, false)) << dimensions;
        EXPECT_TRUE(ErrorLog_FailureAfter(mark)) << dimensions;
    }
    // The records are not cleared within the test, so this zero covers all of its downloads.
    EXPECT_EQ(Writes_Count(), 0u);
}

TEST_F(DevApiDownloadTest, ARecordWithoutWaveDataDownloadsItsRowImage)
{
    // No rows and no columns: the wave data file is read with length 0 and the 64-byte image of the row
    // form (one block of 8 per channel, nothing selectable) goes as 4 + 4 chunks.
    Ini_Write("strFileName = wave.bin\nnRows = 0\nnCols = 0\n");
    ASSERT_TRUE(DLM_Helper::SetToshibaWave_Printting(false, 0, false));
    std::vector<uint16_t> expected;
    // 64 bytes make 8 chunks, so 3 * 8 + 2 = 26 words are expected, in the same pattern and with
    // the same closing words as the fixed-size image.
    for (uint16_t index = 0; index < 8; ++index)
        expected.insert(expected.end(), {index, static_cast<uint16_t>(index | 0x4000), index});
    expected.push_back(0x81FF);
    expected.push_back(0x01FF);
    EXPECT_EQ(IndexWords_Get(), expected);
}

TEST_F(DevApiDownloadTest, TheDownloadStopsAtTheFirstFailingRegisterStep)
{
    Ini_Write("strFileName = wave.bin\nWaveSel[0] = 1\n");
    // The fault is in place before the download starts, so the call fails ahead of the first chunk
    // and no index word is recorded.
    Emu().Fault_Inject(RegistersRefused());  // from the wave-selection table on
    const std::string mark = ErrorLog_Mark();
    EXPECT_FALSE(DLM_Helper::SetToshibaWave_Printting(true, 0, false));
    EXPECT_TRUE(ErrorLog_FailureAfter(mark));
    EXPECT_TRUE(IndexWords_Get().empty());
    // A chunk write refused half-way: nothing after it.
    Emu().Reset({EEmuController::Usb3, EEmuRegisterMap::Default});
    // The reset emulator needs its device opened and the link flag raised again before a download
    // can reach it.
    ASSERT_TRUE(DLM_Helper::OpenUsbDevice(0));
    DLM_Helper::SetUsbLinkStatus(true);
    size_t writes = 0;
    // The high byte completes a word, so the hook runs once per index word. With three words per
    // chunk the tenth is the first word of the fourth chunk, and requests are refused from about
    // there.
    Emu().Register_HookWrite_Set(0x41BF, [&](uint16_t, uint8_t) {
        if (++writes == 10)
            Emu().Fault_Inject(RegistersRefused());
    });
    EXPECT_FALSE(DLM_Helper::SetToshibaWave_Printting(true, 0, false));
    // The limit leaves room for one more word around the moment the fault starts; a complete
    // download would show 866.
    EXPECT_LE(IndexWords_Get().size(), 11u);
    // The hook holds a reference to the local counter and must not run after the test returns, so
    // the emulator is reset while the counter still exists.
    Emu().Reset({EEmuController::Usb3, EEmuRegisterMap::Default});
}

// ---- origin-revise record ----
class DevApiOriginTest : public DevApiSetupTest
{
protected:
    static constexpr uint32_t Page = 0x1B0000;
    void SetUp() override { Start(GetParam()); }
    static std::vector<uint8_t> Page_Get() { return Emu().Flash_Get(Page, 4096); }
    // A recorded page holding the value, in sign and magnitude.
    static void Stored_Set(int value)
    {
        // Everything outside the first eight bytes stays 0xFF. The magnitude is split over two
        // groups of four: its low byte goes to byte 3, its upper seven bits to byte 7, where bit
        // 0x80 is the sign. For -300, or 0x12C, that gives 0x2C and 0x81.
        std::vector<uint8_t> page(4096, 0xFF);
        const int magnitude = value < 0 ? -value : value;
        const uint8_t head[8] = {0x10, 0x4A, 0x00, static_cast<uint8_t>(magnitude & 0xFF), 0x10, 0x4A, 0x01,
                                 static_cast<uint8_t>((value < 0 ? 0x80 : 0) | ((magnitude >> 8) & 0x7F))};
        std::copy(head, head + 8, page.begin());
        Emu().Flash_Set(Page, page);
    }
    // Tells whether a setup can complete the record. The tests use it as the expected return value
    // and to choose between a changed and an unchanged page.
    bool PageWrites() const
    {
        // The USB2 device carries no flash page write: the record fails at that step.
        return GetParam().Controller == EEmuController::Usb3;
    }
    // The flash command register depends on the register map and not on the controller, so both
    // parts of the setup matter to these tests.
    uint16_t CommandRegister() const { return GetParam().Map == EEmuRegisterMap::Default ? 0x40D0 : 0x40E0; }
};

TEST_P(DevApiOriginTest, TheCorrectionIsAddedAndTheRecordWrittenBack)
{
    // Byte3 and Byte7 are the expected sum in the form used by Stored_Set. -3 plus -300 is -303;
    // the magnitude 0x12F gives 0x2F and, with the sign bit, 0x81.
    struct Row
    {
        int Stored;  // 0x7FFFFFFF: an erased page
        int Delta;
        uint8_t Byte3;
        uint8_t Byte7;
    };
    for (const Row& row : {Row{0x7FFFFFFF, 5, 0x05, 0x00}, Row{-3, 5, 0x02, 0x00}, Row{-3, -300, 0x2F, 0x81},
                           Row{100, -100, 0x00, 0x00}})
    {
        SCOPED_TRACE(row.Delta);
        // The marker is not a stored value: it asks for an erased page, which counts as a
        // correction of 0, so adding 5 records 5.
        if (row.Stored == 0x7FFFFFFF)
            Emu().Flash_Set(Page, std::vector<uint8_t>(4096, 0xFF));
        else
            Stored_Set(row.Stored);
        const std::vector<uint8_t> before = Page_Get();
        Emu().Records_Clear();
        const uint32_t commands = Emu().Flash_CommandCount();
        // On USB2 the call reports false, yet the checks that follow still apply: the write
        // command is sent there too, and the page must stay as it was.
        ASSERT_EQ(DLM_Helper::UpdateFlashForOriginRevise(row.Delta), PageWrites());
        // The page-write command went to this board's own flash command register.
        bool commanded = false;
        for (const auto& access : Emu().RegisterAccess_Get())
        {
            // A write of 0x51 to another address would mean that the command went to the register
            // of the other map; such a write fails the row even if the right register was written
            // as well.
            EXPECT_FALSE(access.Write && access.Value == 0x51 && access.Address != CommandRegister());
            commanded = commanded || (access.Write && access.Value == 0x51 && access.Address == CommandRegister());
        }
        EXPECT_TRUE(commanded);
        EXPECT_GT(Emu().Flash_CommandCount(), commands);
        const std::vector<uint8_t> page = Page_Get();
        if (!PageWrites())
        {
            EXPECT_EQ(page, before);
            continue;
        }
        EXPECT_EQ(std::vector<uint8_t>(page.begin(), page.begin() + 8),
                  (std::vector<uint8_t>{0x10, 0x4A, 0x00, row.Byte3, 0x10, 0x4A, 0x01, row.Byte7}));
        // The rest of the page has to survive the rewrite. The comparison ends at 4090 because the
        // checksum is stored there and changes with the record.
        EXPECT_TRUE(std::equal(page.begin() + 8, page.begin() + 4090, before.begin() + 8));
        // The checksum covers the first 4090 bytes, record included, and is stored high byte
        // first, the opposite of the record, where the low byte comes first.
        const uint16_t crc = CUSBDeviceVirtual::CRC(page.data(), 4090);
        EXPECT_EQ(page[4090], crc >> 8);
        EXPECT_EQ(page[4091], crc & 0xFF);
    }
}

TEST_P(DevApiOriginTest, ASumOutsideFifteenBitsIsRefusedWithNothingWritten)
{
    // Sign and magnitude leave 15 bits, so the range is -32767 to 32767. The first two pairs pass
    // it by one in either direction, to 32768 and -32768; the third has a correction that is too
    // large by itself.
    for (const auto& [stored, delta] : {std::pair{32767, 1}, std::pair{-32767, -1}, std::pair{0, 70000}})
    {
        Stored_Set(stored);
        const std::vector<uint8_t> before = Page_Get();
        Emu().Records_Clear();
        const std::string mark = ErrorLog_Mark();
        EXPECT_FALSE(DLM_Helper::UpdateFlashForOriginRevise(delta));
        EXPECT_TRUE(ErrorLog_FailureAfter(mark));
        EXPECT_EQ(Page_Get(), before);
        // The stored value has to be read before the sum can be judged, so one command is
        // expected. A second one would mean that an erase or a write had begun.
        EXPECT_EQ(Writes_Count(CommandRegister()), 1u);  // only the page read's command
    }
    // Not ready: nothing is read.
    DLM_Helper::MachReadyStatus_set(0);
    // Cleared after the ready byte is changed, so that the empty list below speaks for the refused
    // call alone.
    Emu().Records_Clear();
    EXPECT_FALSE(DLM_Helper::UpdateFlashForOriginRevise(1));
    EXPECT_TRUE(Emu().RegisterAccess_Get().empty());
}

// Runs both origin tests once for each entry of AllSetups, so what is expected has to be derived
// from GetParam and not fixed for one controller or map.
INSTANTIATE_TEST_SUITE_P(Boards, DevApiOriginTest, AllSetups, Setup_Name);
} // namespace
} // namespace devtest
