// The Toshiba voltage and temperature run against the emulated USB board with its Toshiba head
// controller: what a read stores and saves, the voltages a write sends per head, heads whose voltage
// would wrap, the status rule of Create and the end message.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>

#include "BLW_Helper.h"
#include "CCustomBoostLog.h"
#include "CEmuPrinter.h"
#include "CEmuSerialDevices.h"
#include "CInkCfgMagr.h"
#include "CM_Helper.h"
#include "CSerialize_HeadSetting_Toshiba.h"
#include "CTiberonClock.h"
#include "CyAPI.h"
#include "DLM_Helper.h"
#include "DravikFixture.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "PS_Helper.h"
#include "StringUtils.h"
#include "TempVoltageUpdate_Toshiba.h"

namespace
{
namespace fs = std::filesystem;
using draviktest::Count_Of;
using draviktest::Emu;
using draviktest::Log_After;
using draviktest::Log_Mark;

constexpr int ToshibaBoard = 209;
constexpr uint8_t Item_Voltage = 0xA3;     // read kind 6
constexpr uint8_t Item_Temperature = 0xA5; // read kind 8
constexpr uint8_t Item_VoltageSet = 0x04;  // write kind 2
constexpr uint32_t Toshiba_EndBound_ms = 100000;

std::array<uint8_t, 8> Block_Of(std::array<uint16_t, 4> words)
{
    std::array<uint8_t, 8> block{};
    for (size_t i = 0; i < 4; ++i)
    {
        block[2 * i] = static_cast<uint8_t>(words[i] & 0xFF);
        block[2 * i + 1] = static_cast<uint8_t>(words[i] >> 8);
    }
    return block;
}

SWaveVolTemp_Single Channel(float temperature, float curve, float offset)
{
    SWaveVolTemp_Single record;
    record.Values = {0.0f, 0.0f, 0.0f, temperature, curve, offset};
    return record;
}

size_t Posted(EBrannochId id)
{
    size_t n = 0;
    for (const auto& m : CM_Helper::Recorded_Get())
        n += m.id == id ? 1 : 0;
    return n;
}

class ToshibaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CTiberonClock::SpeedFactor_Set(10.0);
        CyBackend_Select(ECyBackendKind::Emulator);
        Emu().Reset({EEmuController::Usb3, EEmuRegisterMap::Default});
        ASSERT_TRUE(DLM_Helper::Initialize("ToshibaBoard", ECommunicationType::USB3, EMainBoardType::Default,
                                           static_cast<EHeadBoardType>(ToshibaBoard), false, false, false));
        ASSERT_TRUE(DLM_Helper::OpenUsbDevice(0));
        DLM_Helper::SetUsbLinkStatus(true);
        DLM_Helper::MachReadyStatus_set(1);
        Emu().Records_Clear();
        fs::create_directories(fs::path(BLW_Helper::StartFolder_Get()) / "AssemblyData" / "Variable");
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        CM_Helper::Recorder_Start();
    }

    void TearDown() override
    {
        CM_Helper::Recorder_Stop();
        DLM_Helper::unInitialize();
        DLM_Helper::MachReadyStatus_set(0);
        Emu().Reset();
        GC_Helper::Store_Reload();
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        CTiberonClock::SpeedFactor_Set(1.0);
    }

    void Controller_Add()
    {
        m_toshiba = std::make_shared<CEmuToshibaControllerPeer>();
        Emu().SerialPeer_Add(m_toshiba);
    }

    // The ink table of the current head board with one record.
    static void InkTable_Write(const std::string& ink)
    {
        CInkCfgMagr table;
        table.SetHeadBoardName(
            StringUtils::wstring_2_string(Fendrake::HeadBoardName().HBName_Current(), CCharSetName::GBK));
        const fs::path path(table.TargetFile_get(L"DataCfg.ini"));
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "[nInkType]\nCounts = 1\n[Ink0]\n" << ink;
    }

    static void Channels_Set(const std::vector<SWaveVolTemp_Single>& records)
    {
        for (size_t i = 0; i < records.size(); ++i)
            ASSERT_TRUE(GC_Helper::HeadSetting_Toshiba().WaveVolTemp_Single_Update(static_cast<int>(i), records[i]));
    }

    static void Run(bool readOnly)
    {
        TempVoltageUpdate_Toshiba run;
        ASSERT_TRUE(run.Create(readOnly, false));
        ASSERT_TRUE(run.Wait_Exit(Toshiba_EndBound_ms));
    }

    std::shared_ptr<CEmuToshibaControllerPeer> m_toshiba;
};

TEST_F(ToshibaTest, AReadStoresEachHeadsValuesAndSavesThem)
{
    Controller_Add();
    // Heads 1, 2 and 4 report; head 3 has nothing to say and reads as zeros.
    for (uint8_t head : {0, 1, 3})
    {
        const auto base = static_cast<uint16_t>(100 * (head + 1));
        m_toshiba->Block_Set(head, Item_Voltage, Block_Of({uint16_t(base + 1), uint16_t(base + 2), uint16_t(base + 3),
                                                           uint16_t(base + 4)}));
        m_toshiba->Block_Set(head, Item_Temperature, Block_Of({uint16_t(base + 51), 0, 0, uint16_t(base + 54)}));
    }
    // Stale values of every channel, and the formula inputs, which a read keeps.
    Channels_Set(std::vector<SWaveVolTemp_Single>(16, Channel(77.0f, 5.0f, 6.0f)));
    {
        auto stale = GC_Helper::HeadSetting_Toshiba().WaveVolTemp_Single_value(9);
        stale.Values[2] = 88.0f;
        ASSERT_TRUE(GC_Helper::HeadSetting_Toshiba().WaveVolTemp_Single_Update(9, stale));
    }

    Run(true);

    // A fresh object reads the saved file: the run saved what it stored.
    CSerialize_HeadSetting_Toshiba saved;
    ASSERT_TRUE(saved.Deserialize());
    const CSerialize_HeadSetting_Toshiba& stored = GC_Helper::HeadSetting_Toshiba();
    for (const CSerialize_HeadSetting_Toshiba* settings : {&stored, const_cast<const CSerialize_HeadSetting_Toshiba*>(&saved)})
    {
        EXPECT_FLOAT_EQ(settings->WaveVolTemp_Single_value(0).Values[2], 10.1f);
        EXPECT_FLOAT_EQ(settings->WaveVolTemp_Single_value(3).Values[2], 10.4f);
        EXPECT_FLOAT_EQ(settings->WaveVolTemp_Single_value(0).Values[3], 15.1f);
        EXPECT_FLOAT_EQ(settings->WaveVolTemp_Single_value(1).Values[3], 0.0f);
        EXPECT_FLOAT_EQ(settings->WaveVolTemp_Single_value(5).Values[2], 20.2f);
        EXPECT_FLOAT_EQ(settings->WaveVolTemp_Single_value(15).Values[3], 45.4f);
        for (int channel = 8; channel < 12; ++channel)
        {
            EXPECT_EQ(settings->WaveVolTemp_Single_value(channel).Values[2], 0.0f) << channel;
            EXPECT_EQ(settings->WaveVolTemp_Single_value(channel).Values[3], 0.0f) << channel;
        }
        EXPECT_EQ(settings->WaveVolTemp_Single_value(7).Values[4], 5.0f);
        EXPECT_EQ(settings->WaveVolTemp_Single_value(7).Values[5], 6.0f);
    }
    EXPECT_FALSE(m_toshiba->Block_Get(0, Item_VoltageSet).has_value()); // a read writes nothing
    EXPECT_EQ(Posted(EBrannochId::HeadTempVoltage_Update_End), 1u);
}

TEST_F(ToshibaTest, ADeviceThatAnswersNothingStillSavesZeros)
{
    Channels_Set(std::vector<SWaveVolTemp_Single>(16, Channel(55.0f, 1.0f, 2.0f)));
    Run(true);
    CSerialize_HeadSetting_Toshiba saved;
    ASSERT_TRUE(saved.Deserialize());
    for (int channel = 0; channel < 16; ++channel)
    {
        EXPECT_EQ(saved.WaveVolTemp_Single_value(channel).Values[2], 0.0f) << channel;
        EXPECT_EQ(saved.WaveVolTemp_Single_value(channel).Values[3], 0.0f) << channel;
    }
    EXPECT_EQ(Posted(EBrannochId::HeadTempVoltage_Update_End), 1u);
}

// Normal curve: base 20 C, 2 V per curve unit, 1 V offset, 0.5 V per degree; white curve (channel 5):
// base 25 C, 3 V per unit, 2 V offset, 0.2 V per degree. Factor 1.5, mode value 20.
TEST_F(ToshibaTest, AWriteSendsEachHeadsFourVoltagesThenReadsBack)
{
    Controller_Add();
    InkTable_Write("nBaseTemp = 20\ndbXConstant = 2.0\ndbXOffsetConstant = 1.0\ndbVTCompant = 0.5\n"
                   "nBaseTempW = 25\ndbXConstantW = 3.0\ndbXOffsetConstantW = 2.0\ndbVTCompantW = 0.2\n"
                   "bWhite[5] = 1\n");
    ASSERT_TRUE(GC_Helper::HeadSetting_Toshiba().Formula_Set(0, 1.5f, 20, false));
    std::vector<SWaveVolTemp_Single> channels(16, Channel(30.0f, 10.0f, 0.5f));
    channels[0] = Channel(0.0f, 10.0f, 0.5f);   // no temperature yet: taken as 20 C
    channels[1] = Channel(90.0f, 10.0f, 0.5f);  // hotter than 80 C: taken as 80 C
    channels[2] = Channel(-4.0f, 10.0f, 0.5f);  // negative: 20 C
    Channels_Set(channels);
    m_toshiba->Block_Set(0, Item_Voltage, Block_Of({300, 301, 302, 303}));

    Run(false);

    // V = 2 x 10 + 1 + 0.5 + (T - 20) x 0.5; sent (1.5 x 10V - 20) / 10.
    // 20 C: 21.5 V -> 30; 80 C: 51.5 V -> 75; 30 C: 26.5 V -> 37; white at 30 C: 33.5 V -> 48.
    EXPECT_EQ(m_toshiba->Block_Get(0, Item_VoltageSet), Block_Of({30, 75, 30, 37}));
    EXPECT_EQ(m_toshiba->Block_Get(1, Item_VoltageSet), Block_Of({37, 48, 37, 37}));
    EXPECT_EQ(m_toshiba->Block_Get(2, Item_VoltageSet), Block_Of({37, 37, 37, 37}));
    EXPECT_EQ(m_toshiba->Block_Get(3, Item_VoltageSet), Block_Of({37, 37, 37, 37}));
    // The read-back that follows stores what the heads report.
    EXPECT_FLOAT_EQ(GC_Helper::HeadSetting_Toshiba().WaveVolTemp_Single_value(1).Values[2], 30.1f);
    EXPECT_EQ(GC_Helper::HeadSetting_Toshiba().WaveVolTemp_Single_value(1).Values[3], 0.0f);
    EXPECT_EQ(Posted(EBrannochId::HeadTempVoltage_Update_End), 1u);
}

TEST_F(ToshibaTest, AHeadWhoseVoltageWouldWrapIsNotWrittenAndTheReadBackStillRuns)
{
    Controller_Add();
    InkTable_Write("nBaseTemp = 20\ndbXConstant = 2.0\ndbXOffsetConstant = 1.0\ndbVTCompant = 0.5\n");
    ASSERT_TRUE(GC_Helper::HeadSetting_Toshiba().Formula_Set(0, 1.5f, 20, false));
    std::vector<SWaveVolTemp_Single> channels(16, Channel(30.0f, 10.0f, 0.5f));
    channels[9] = Channel(30.0f, 10.0f, -100.0f); // -74 V: the low 16 bits would be a high voltage
    channels[14] = Channel(30.0f, 10.0f, 7000.0f); // 70 kV x 10 does not fit 16 bits
    Channels_Set(channels);
    m_toshiba->Block_Set(2, Item_Voltage, Block_Of({111, 0, 0, 0}));

    const std::string mark = Log_Mark();
    Run(false);
    const std::string log = Log_After(mark);

    EXPECT_EQ(m_toshiba->Block_Get(0, Item_VoltageSet), Block_Of({37, 37, 37, 37}));
    EXPECT_EQ(m_toshiba->Block_Get(1, Item_VoltageSet), Block_Of({37, 37, 37, 37}));
    EXPECT_FALSE(m_toshiba->Block_Get(2, Item_VoltageSet).has_value());
    EXPECT_FALSE(m_toshiba->Block_Get(3, Item_VoltageSet).has_value());
    EXPECT_GE(Count_Of(log, ",WriteParamToDevice,"), 2);
    EXPECT_NE(log.find("failure"), std::string::npos);
    EXPECT_FLOAT_EQ(GC_Helper::HeadSetting_Toshiba().WaveVolTemp_Single_value(8).Values[2], 11.1f);
    EXPECT_EQ(Posted(EBrannochId::HeadTempVoltage_Update_End), 1u);
}

TEST(ToshibaVoltage, WordsAndTheValuesThatWouldWrap)
{
    _InkCfg_ ink{};
    ink.nBaseTemp = 20;
    ink.dbXConstant = 1.0;
    ink.dbXOffsetConstant = 0.0;
    ink.dbVTCompant = 0.0;
    ink.nBaseTempW = 20;
    ink.dbXConstantW = 2.0;
    ink.bWhite[3] = true;
    struct Row
    {
        const char* name;
        float curve;
        int channel;
        float exvt;
        int mode;
        bool ok;
        uint16_t word;
    };
    const Row rows[] = {
        {"plain", 12.0f, 0, 1.0f, 0, true, 12},             // 120 -> 12
        {"white curve", 12.0f, 3, 1.0f, 0, true, 24},       // 240 -> 24
        {"scaled down to zero", 0.5f, 0, 1.0f, 0, true, 0}, // 5 -> 0
        {"largest tenths", 6553.5f, 0, 1.0f, 0, true, 6553},
        {"tenths one too many", 6553.6f, 0, 1.0f, 0, false, 0},
        {"negative volts", -0.5f, 0, 1.0f, 0, false, 0},
        {"mode value below zero", 1.0f, 0, 1.0f, 11, false, 0}, // 10 - 11
        {"factor beyond 16 bits", 1000.0f, 0, 7.0f, 0, false, 0}, // 70000
        {"factor and mode within", 1000.0f, 0, 6.0f, 1000, true, 5900},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        uint16_t word = 0xBEEF;
        EXPECT_EQ(TempVoltageUpdate_Toshiba::Voltage_Word(ink, Channel(20.0f, row.curve, 0.0f), row.channel, row.exvt,
                                                          row.mode, word),
                  row.ok);
        if (row.ok)
        {
            EXPECT_EQ(word, row.word);
        }
    }
}

TEST_F(ToshibaTest, CreateFollowsThePrinterStatusAndRunsAgainOnTheSameObject)
{
    struct Row
    {
        EFallowmere status;
        bool allowInitializing;
        bool started;
    };
    const Row rows[] = {
        {EFallowmere::None, true, false},         {EFallowmere::Offline, true, false},
        {EFallowmere::Initializing, false, false}, {EFallowmere::Initializing, true, true},
        {EFallowmere::Printing, false, true},      {EFallowmere::Ready, false, true},
    };
    TempVoltageUpdate_Toshiba run;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(EnumHelper::Enum2String_Eng(row.status));
        PS_Helper::Fallowmere_Test_Set(row.status);
        const std::string mark = Log_Mark();
        EXPECT_EQ(run.Create(true, row.allowInitializing), row.started);
        ASSERT_TRUE(run.Wait_Exit(Toshiba_EndBound_ms));
        if (!row.started)
        {
            EXPECT_EQ(Log_After(mark).find(",Create,"), std::string::npos); // refused without a line
        }
    }
    EXPECT_EQ(Posted(EBrannochId::HeadTempVoltage_Update_End), 3u);
    EXPECT_EQ(run.ThreadName(), "TempVoltageUpdate_Toshiba");
}
} // namespace
