// The waveform write on the emulated USB3 printer (sped-up clock): the progress of message 54 per bank
// and its final value, the spitting switch, the voltage codes and offset voltages, the micro-spit
// poll, the refusals, and the Toshiba CE4 path with its wave table and voltage passes.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CEmuSerialDevices.h"
#include "CInkCfgMagr.h"
#include "CM_Helper.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_HeadSetting.h"
#include "CSerialize_HeadSetting_Toshiba.h"
#include "CSerialize_PrinterProperty.h"
#include "CTiberonClock.h"
#include "DravikUsbFixture.h"
#include "FileHelper.h"
#include "PS_Helper.h"
#include "StringUtils.h"
#include "WriteWave_Processor.h"

namespace
{
namespace fs = std::filesystem;
using draviktest::Emu;

constexpr uint32_t WriteWaveTest_End_ms = 60000;

fs::path WriteWaveTest_Variable()
{
    return FileHelper::fs_path(BoostXmlHelper::StartFolder_Get()) / "AssemblyData" / "Variable";
}

// The waveform files of the current head board for G5i boards (head type 112), one description and
// one wave-data file per head: dot mode 0 selects waves 2 and 5 of six, wave w's first level 100 + w.
void WriteWaveTest_G5iFiles_Write(int heads)
{
    const fs::path folder = WriteWaveTest_Variable() /
                            FileHelper::fs_path(Fendrake::HeadBoardName().HBName_Current()) / "Machine Data";
    fs::create_directories(folder);
    std::vector<uint8_t> data(64, 0);
    for (uint16_t w = 0; w < 6; ++w)
    {
        data[4 * w + 1] = 2;
        for (uint16_t v : {uint16_t(100 + w), uint16_t(0), uint16_t(0), uint16_t(200 + w), uint16_t(4), uint16_t(0)})
        {
            data.push_back(static_cast<uint8_t>(v));
            data.push_back(static_cast<uint8_t>(v >> 8));
        }
    }
    for (int head = 0; head < heads; ++head)
    {
        std::ofstream(folder / ("WaveForHead" + std::to_string(head) + ".wv"))
            << "[GENERAL_PARAMS]\nnHeadTypeNums=1\n[PRINT_WAVE_PARAM_0]\nnHeadTypeID=112\nnPrintDotModeNum=16\n"
               "szHeadName=test\n[PRINT_WAVE_PARAM_0_DOT_MODE_0]\nbyWaveNum=2\ndwWaveSel_0=0x55555552\n";
        std::ofstream(folder / ("WVData_" + std::to_string(head) + "_0.bin"), std::ios::binary)
            .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    }
}

std::vector<int> WriteWaveTest_Progress_Get()
{
    std::vector<int> values;
    for (const SBrannochMessage& message : CM_Helper::Recorded_Get())
    {
        if (message.id != EBrannochId::Waveform_Write_Progress || message.payload.size() != 4)
            continue;
        int value = 0;
        std::memcpy(&value, message.payload.data(), 4);
        values.push_back(value);
    }
    return values;
}

uint16_t WriteWaveTest_Word(uint16_t address)
{
    return static_cast<uint16_t>(Emu().Register_Get(address) | (Emu().Register_Get(address + 1) << 8));
}

class WriteWaveTest : public draviktest::DravikUsbTest
{
protected:
    void SetUp() override
    {
        fs::remove_all(WriteWaveTest_Variable());
        GC_Helper::Store_Reload();
        CM_Helper::Recorder_Start();
    }
    void TearDown() override
    {
        CM_Helper::Recorder_Stop();
        draviktest::DravikUsbTest::TearDown();
        SCB_CommonData data = Fendrake::CommonBasic().CommonData();
        data.IsDebugMode = false;
        EXPECT_TRUE(Fendrake::CommonBasic().CommonData(data, false));
        fs::remove_all(WriteWaveTest_Variable());
        GC_Helper::Store_Reload();
    }

    // The head board of the machine and its head count, then the stack on the emulated printer.
    void Machine_Start(int boardType, int heads)
    {
        SPrinterProperty_Board board = GC_Helper::PrinterProperty().Board();
        board.HeadBoardType = static_cast<EHeadBoardType>(boardType);
        board.HeadNums = heads;
        ASSERT_TRUE(GC_Helper::PrinterProperty().Board_Set(board, false));
        ASSERT_TRUE(Usb_Start());
        CM_Helper::Recorder_Stop();
        CM_Helper::Recorder_Start();
    }

    // One run, waited for; the progress values it posted.
    std::vector<int> Run()
    {
        EXPECT_TRUE(m_write.Start("WriteWave"));
        EXPECT_TRUE(m_write.Wait_Exit(WriteWaveTest_End_ms));
        return WriteWaveTest_Progress_Get();
    }

    WriteWave_Processor m_write;
};

bool WriteWaveTest_SpitSeen(void* context, EBrannochId id, const unsigned char*, unsigned int)
{
    if (id == EBrannochId::Waveform_Write_Progress)
        static_cast<std::vector<bool>*>(context)->push_back(GC_Helper::BasicConfig().enable_spit());
    return true;
}
} // namespace

// A step of 100 / n per bank, then 100; spitting is off while the banks are written and on again at
// the end, unsaved; each bank's waveform lands in its bank; the base voltages are kept and saved.
TEST_F(WriteWaveTest, ProgressPerBankThenSuccess)
{
    struct SRow
    {
        int Heads;
        std::vector<int> Progress;
    };
    for (const SRow& row : {SRow{4, {0, 25, 50, 75, 100}}, SRow{3, {0, 33, 66, 100}}})
    {
        SCOPED_TRACE(row.Heads);
        WriteWaveTest_G5iFiles_Write(row.Heads);
        Machine_Start(194, row.Heads);
        ASSERT_TRUE(GC_Helper::BasicConfig().enable_spit(true, false));
        std::vector<bool> spitSeen;
        ASSERT_TRUE(CM_Helper::Callback_Add(&spitSeen, &WriteWaveTest_SpitSeen));
        EXPECT_EQ(Run(), row.Progress);
        CM_Helper::Callback_Remove(&spitSeen, &WriteWaveTest_SpitSeen);
        std::vector<bool> spitExpected(row.Progress.size() - 1, false);
        spitExpected.push_back(true);  // the final value comes after the banks
        EXPECT_EQ(spitSeen, spitExpected);
        EXPECT_TRUE(GC_Helper::BasicConfig().enable_spit());
        EXPECT_FALSE(fs::exists(WriteWaveTest_Variable() / "BasicConfig.xml"));
        EXPECT_EQ(m_write.State_Get(), 0);
        for (int bank = 0; bank < 8; ++bank)
        {
            const std::vector<uint8_t> memory = Emu().WaveMemory_Get(0, bank);
            EXPECT_EQ(bank < row.Heads, memory != std::vector<uint8_t>(memory.size(), 0)) << "bank " << bank;
        }
        CSerialize_HeadSetting saved;
        ASSERT_TRUE(saved.Load());
        for (int head = 0; head < row.Heads; ++head)
            EXPECT_EQ(saved.Waveform().WaveFormBaseVoltage_Get(head), 102) << head;
        Usb_Stop();
    }
}

// With only the registers modified every bank gets voltage code 0 (the image of a head without
// offset), and the offset voltages go to the channels of the board type afterwards.
TEST_F(WriteWaveTest, OnlyModifyRegisterWritesCodeZeroThenTheOffsetVoltages)
{
    struct SRow
    {
        int Board;
        int Heads;
        std::vector<uint16_t> Words;  // offset words of channels 1 to 8 (G5i registers)
    };
    const SRow rows[] = {
        {194, 4, {10, 10, 20, 20, 30, 30, 40, 40}},
        {193, 4, {10, 10, 20, 20, 0, 0, 0, 0}},
    };
    const uint16_t registers[] = {0x4162, 0x4170, 0x4172, 0x4174, 0x41B8, 0x41BA, 0x41BC, 0x41BE};
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.Board);
        WriteWaveTest_G5iFiles_Write(row.Heads);
        HeadSetting_Waveform::SVoltTemp voltTemp;
        voltTemp.VoltOffseUsb_list = {0.40f, 0.78f, 1.16f, 1.54f};  // codes 10, 20, 30, 40
        ASSERT_TRUE(GC_Helper::HeadSetting().Waveform_VoltTemp_Set(voltTemp, false));

        // Offsets applied: the banks differ from a bank coded 0.
        Machine_Start(row.Board, row.Heads);
        EXPECT_EQ(Run().back(), WriteWave_Processor::Progress_Success);
        const std::vector<uint8_t> coded = Emu().WaveMemory_Get(0, 0);
        Usb_Stop();

        ASSERT_TRUE(GC_Helper::PrinterProperty().WaveWrite_Set({true, false, false}, false));
        ASSERT_TRUE(GC_Helper::HeadSetting().Waveform_VoltTemp_Set(voltTemp, false));
        Machine_Start(row.Board, row.Heads);
        for (uint16_t address : registers)
        {
            Emu().Register_Set(address, 0);
            Emu().Register_Set(static_cast<uint16_t>(address + 1), 0);
        }
        EXPECT_EQ(Run().back(), WriteWave_Processor::Progress_Success);
        const std::vector<uint8_t> zero = Emu().WaveMemory_Get(0, 0);
        EXPECT_NE(zero, coded);
        std::vector<uint16_t> words;
        for (uint16_t address : registers)
            words.push_back(WriteWaveTest_Word(address));
        EXPECT_EQ(words, row.Words);
        Usb_Stop();

        // The image of bank 0 coded 0 is that of a head without offset.
        ASSERT_TRUE(GC_Helper::PrinterProperty().WaveWrite_Set({}, false));
        ASSERT_TRUE(GC_Helper::HeadSetting().Waveform_VoltTemp_Set({}, false));
        Machine_Start(row.Board, row.Heads);
        EXPECT_EQ(Run().back(), WriteWave_Processor::Progress_Success);
        EXPECT_EQ(Emu().WaveMemory_Get(0, 0), zero);
        Usb_Stop();
    }
}

// Unless in debug mode, the write waits for an open micro-spit to close, closing it again each time.
TEST_F(WriteWaveTest, DebugModeSkipsTheMicroSpitPoll)
{
    WriteWaveTest_G5iFiles_Write(4);
    for (const bool debug : {false, true})
    {
        SCOPED_TRACE(debug);
        Machine_Start(194, 4);
        SCB_CommonData data = Fendrake::CommonBasic().CommonData();
        data.IsDebugMode = debug;
        ASSERT_TRUE(Fendrake::CommonBasic().CommonData(data, false));
        Emu().HeadMicroSpit_OpenFor(3);
        const uint32_t before = Emu().HeadMicroSpit_CloseCount();
        EXPECT_EQ(Run().back(), WriteWave_Processor::Progress_Success);
        // State 2 closes once; only the poll goes on closing until the board reports it closed.
        EXPECT_EQ(DLM_Helper::IsMicroSpitOpen(), debug);
        if (debug)
        {
            EXPECT_LT(Emu().HeadMicroSpit_CloseCount() - before, 4u);
        }
        else
        {
            EXPECT_GE(Emu().HeadMicroSpit_CloseCount() - before, 4u);
        }
        data.IsDebugMode = false;
        ASSERT_TRUE(Fendrake::CommonBasic().CommonData(data, false));
        Usb_Stop();
    }
}

// A micro-spit that cannot be closed stops the run in state 2: nothing written, no progress at all.
TEST_F(WriteWaveTest, RefusedMicroSpitCloseStopsInStateTwo)
{
    WriteWaveTest_G5iFiles_Write(4);
    Machine_Start(194, 4);
    Emu().Fault_Inject({EEmuFaultKind::Fail, EEmuFaultTarget::Endpoint, 0x02, 100});
    EXPECT_TRUE(Run().empty());
    EXPECT_EQ(m_write.State_Get(), 2);
    const std::vector<uint8_t> memory = Emu().WaveMemory_Get(0, 0);
    EXPECT_EQ(memory, std::vector<uint8_t>(memory.size(), 0));
    Emu().Reset();  // drops the fault
    Usb_Stop();
}

// No bank written (no waveform files) and no bank at all end with 220.
TEST_F(WriteWaveTest, NoBankWrittenOrNoBankGive220)
{
    Machine_Start(194, 2);
    EXPECT_EQ(Run(), (std::vector<int>{0, 50, WriteWave_Processor::Progress_Failure}));
    Usb_Stop();
    CM_Helper::Recorder_Stop();
    Machine_Start(194, 0);
    EXPECT_EQ(Run(), (std::vector<int>{WriteWave_Processor::Progress_Failure}));
    Usb_Stop();
    // More heads than banks handled: 128 are tried (a step of 0), none of them exists.
    Machine_Start(194, 300);
    std::vector<int> expected(WriteWave_Processor::BankCount_Max, 0);
    expected.push_back(WriteWave_Processor::Progress_Failure);
    EXPECT_EQ(Run(), expected);
    Usb_Stop();
}

// A micro-spit that never closes holds the write until a stop request, which ends it with 220 and
// spitting on again.
TEST_F(WriteWaveTest, AStopEndsTheMicroSpitWaitWithSpittingOnAgain)
{
    WriteWaveTest_G5iFiles_Write(4);
    Machine_Start(194, 4);
    ASSERT_TRUE(GC_Helper::BasicConfig().enable_spit(true, false));
    Emu().HeadMicroSpit_OpenFor(1000000);
    const uint32_t before = Emu().HeadMicroSpit_CloseCount();
    ASSERT_TRUE(m_write.Start("WriteWave"));
    ASSERT_TRUE(draviktest::Eventually([&] { return Emu().HeadMicroSpit_CloseCount() - before >= 3; }));
    EXPECT_FALSE(GC_Helper::BasicConfig().enable_spit());
    EXPECT_TRUE(m_write.StopAndWaitExit(WriteWaveTest_End_ms));
    EXPECT_EQ(WriteWaveTest_Progress_Get(), (std::vector<int>{WriteWave_Processor::Progress_Failure}));
    EXPECT_TRUE(GC_Helper::BasicConfig().enable_spit());
    Usb_Stop();
}

// A micro-spit that never closes: the write gives up after its bound (judged on the clock), writes no
// bank, ends with 220 and spitting on again, and says so; the next run, with a spit that closes, writes
// again and no longer reports the spit.
TEST_F(WriteWaveTest, AMicroSpitThatNeverClosesEndsTheWriteAfterItsBound)
{
    WriteWaveTest_G5iFiles_Write(4);
    Machine_Start(194, 4);
    ASSERT_TRUE(GC_Helper::BasicConfig().enable_spit(true, false));
    Emu().HeadMicroSpit_OpenFor(1000000);
    const std::string mark = draviktest::Log_Mark();
    const int64_t start = CTiberonClock::Now_ms();
    EXPECT_EQ(Run(), (std::vector<int>{WriteWave_Processor::Progress_Failure}));
    EXPECT_GE(CTiberonClock::Now_ms() - start, static_cast<int64_t>(WriteWave_Processor::MicroSpitClose_Bound_ms));
    EXPECT_TRUE(m_write.MicroSpit_StayedOpen());
    EXPECT_NE(draviktest::Log_After(mark).find("failure: the micro spit did not close within 10000 ms"),
              std::string::npos);
    for (int bank = 0; bank < 4; ++bank)
    {
        const std::vector<uint8_t> memory = Emu().WaveMemory_Get(0, bank);
        EXPECT_EQ(memory, std::vector<uint8_t>(memory.size(), 0)) << "bank " << bank;
    }
    EXPECT_TRUE(GC_Helper::BasicConfig().enable_spit());

    Emu().HeadMicroSpit_OpenFor(0);
    CM_Helper::Recorder_Stop();
    CM_Helper::Recorder_Start();
    const std::vector<int> progress = Run();
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), WriteWave_Processor::Progress_Success);
    EXPECT_FALSE(m_write.MicroSpit_StayedOpen());
    const std::vector<uint8_t> memory = Emu().WaveMemory_Get(0, 0);
    EXPECT_NE(memory, std::vector<uint8_t>(memory.size(), 0));
    Usb_Stop();
}

namespace
{
// A Toshiba CE4 machine: the ink table of the current head board, a head controller on the serial line.
class WriteWaveToshibaTest : public WriteWaveTest
{
protected:
    void SetUp() override
    {
        WriteWaveTest::SetUp();
        Machine_Start(209, 4);
        // Ready, so that the voltage procedure of each pass runs.
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        m_controller = std::make_shared<CEmuToshibaControllerPeer>();
        Emu().SerialPeer_Add(m_controller);
        CInkCfgMagr table;
        table.SetHeadBoardName(
            StringUtils::wstring_2_string(Fendrake::HeadBoardName().HBName_Current(), CCharSetName::GBK));
        m_folder = FileHelper::fs_path(table.TargetFile_get(L"DataCfg.ini")).parent_path();
        fs::create_directories(m_folder);
        std::vector<char> wave(480);
        for (size_t i = 0; i < wave.size(); ++i)
            wave[i] = static_cast<char>(i * 7 + 3);
        std::ofstream(m_folder / "wave.bin", std::ios::binary).write(wave.data(), static_cast<std::streamsize>(wave.size()));
    }
    void TearDown() override
    {
        Usb_Stop();
        PS_Helper::Fallowmere_Test_Set(EFallowmere::None);
        WriteWaveTest::TearDown();
    }
    void Ink_Write(const std::string& record) const
    {
        std::ofstream(m_folder / "DataCfg.ini") << "[nInkType]\nCounts = 1\n[Ink0]\n" << record;
    }
    // The wave-index words written, in order.
    static std::vector<uint16_t> IndexWords_Get()
    {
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

    std::shared_ptr<CEmuToshibaControllerPeer> m_controller;
    fs::path m_folder;
};
} // namespace

// The table of the configured ink in 288 chunks of three writes, the second half first, then the two
// end codes; three voltage passes with the base voltage on heads 1-4; 100.
TEST_F(WriteWaveToshibaTest, WaveTableThenTheVoltagePasses)
{
    Ink_Write("strFileName = wave.bin\nWaveSel[0] = 1\nWaveSel[1] = 2\n");
    ASSERT_TRUE(GC_Helper::HeadSetting_Toshiba().ToshibaBaseVoltfor5v_Set(5.5f, false));
    Emu().Records_Clear();
    EXPECT_EQ(Run(), (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    std::vector<uint16_t> expected;
    for (uint16_t index = 0; index < 288; ++index)
        expected.insert(expected.end(), {index, static_cast<uint16_t>(index | 0x4000), index});
    expected.insert(expected.end(), {0x81FF, 0x01FF});
    EXPECT_EQ(IndexWords_Get(), expected);
    for (uint8_t head = 0; head < 4; ++head)
        EXPECT_EQ(m_controller->Block_Get(head, 0x01), (std::array<uint8_t, 8>{110, 0, 0, 0, 0, 0, 0, 0})) << int(head);
}

// A stop during the Toshiba path ends it at once with 220 and leaves no voltage procedure running.
TEST_F(WriteWaveToshibaTest, AStopEndsTheToshibaPath)
{
    Ink_Write("strFileName = wave.bin\n");
    const int running = CustomThreadBase::RunningCount();
    ASSERT_TRUE(m_write.Start("WriteWave"));
    ASSERT_TRUE(draviktest::Eventually([] { return WriteWaveTest_Progress_Get().size() >= 3; }));
    EXPECT_TRUE(m_write.StopAndWaitExit(WriteWaveTest_End_ms));
    const std::vector<int> progress = WriteWaveTest_Progress_Get();
    ASSERT_GE(progress.size(), 4u);
    EXPECT_EQ(std::vector<int>(progress.begin(), progress.begin() + 3), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(progress.back(), WriteWave_Processor::Progress_Failure);
    EXPECT_LT(progress.size(), 10u);  // the passes did not all run
    EXPECT_EQ(CustomThreadBase::RunningCount(), running);
}

// An ink beyond the table writes no table but still runs the passes and succeeds; a wave file that
// cannot be read is a failed write, although the passes still run.
TEST_F(WriteWaveToshibaTest, MissingInkSucceedsAndAnUnreadableWaveFileFails)
{
    ASSERT_TRUE(GC_Helper::HeadSetting_Toshiba().Formula_Set(1, 1.0f, 0, false));
    Ink_Write("strFileName = wave.bin\n");
    Emu().Records_Clear();
    EXPECT_EQ(Run(), (std::vector<int>{40, 50, 60, 70, 80, 90, 100}));
    EXPECT_TRUE(IndexWords_Get().empty());

    ASSERT_TRUE(GC_Helper::HeadSetting_Toshiba().Formula_Set(0, 1.0f, 0, false));
    Ink_Write("strFileName = absent.bin\n");
    CM_Helper::Recorder_Stop();
    CM_Helper::Recorder_Start();
    Emu().Records_Clear();
    EXPECT_EQ(Run(), (std::vector<int>{10, 40, 50, 60, 70, 80, 90, WriteWave_Processor::Progress_Failure}));
    EXPECT_TRUE(IndexWords_Get().empty());
}
