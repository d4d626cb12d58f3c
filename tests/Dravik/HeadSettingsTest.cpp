// Waveform selection, head electrical settings, wave-data RAM and line-coded waveform words through the facade in the packet family: the head
// registers each family reaches.
#include "CSerialize_DPOption.h"
#include "DravikFixture.h"
#include "EmuWaveRam.h"

using namespace draviktest;

namespace
{
constexpr uint8_t Head = 3;

class HeadSettingsTest : public DravikStackTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Stack_Start(ECommunicationType::NetWork, 1, 2));
        ASSERT_TRUE(GC_Helper::DPOption().HeadBoardLocation_list_Set({{0, 0}, {0, 1}}, false));
        EmuWaveRam_Install();
    }
    void TearDown() override
    {
        EmuWaveRam_Uninstall();
        DravikStackTest::TearDown();
    }
};
} // namespace

TEST_F(HeadSettingsTest, FamiliesReachTheirHeadRegisters)
{
    int i = 0;
    bool b = false;
    EWaveformMode mode = EWaveformMode::_None;
    const struct
    {
        const char* name;
        std::function<bool()> call;
        uint32_t reg;
        bool write;
    } rows[] = {
        {"waveform index", [] { return DCC_Helper::WaveformIndex_Set(0, 1, 2); }, 3, true},
        {"waveform index, all", [] { return DCC_Helper::WaveformIndex_Set(3); }, 3, true},
        {"waveform control", [&] { return DCC_Helper::Epson_Waveform_Control_Get(0, 0, b, i); }, 3, false},
        {"waveform mode", [&] { return DCC_Helper::WaveformMode_Get(0, 1, mode); }, 3, false},
        {"RAM flag", [&] { return DCC_Helper::WaveData_UseRamFlag_Get(0, 0, b); }, 3, false},
        {"pulse width", [] { return DCC_Helper::PulseWidth_percent_Set(0, 1, 50); }, 4, true},
        {"pulse width, read", [&] { return DCC_Helper::PulseWidth_percent_Get(0, i); }, 4, false},
        {"high voltage", [&] { return DCC_Helper::High_Voltage_Status(1, b); }, 17, false},
        {"wave-data count", [] { return DCC_Helper::WaveData_Count_Set(12); }, 13, true},
        {"wave-data count, read", [&] { return DCC_Helper::WaveData_Count_Get(1, i); }, 13, false},
        {"wave-data command", [] { return DCC_Helper::WaveData_Cmd_Set(1); }, 14, true},
        {"wave-data point", [] { return DCC_Helper::WaveData_Write(0, 1, 5u, 300u, false); }, 11, true},
        {"wave-data point, read", [&] {
             unsigned value = 0;
             return DCC_Helper::WaveData_Read(1, 5u, value, b);
         }, 12, false},
        {"line-coded scale", [] { return DCC_Helper::Wave2_Scale_Set(7); }, 65, true},
        {"line-coded command", [] { return DCC_Helper::Wave2_Command_Set(1); }, 67, true},
        {"line-coded channel 7, read", [&] {
             unsigned value = 0;
             return DCC_Helper::Wave2_Ch7_Data_Get(1, value);
         }, 71, false},
        {"line-coded operate", [] { return DCC_Helper::Wave2_Operate_Set(false); }, 72, true},
        {"line-coded operate, read", [&] { return DCC_Helper::Wave2_Operate_Get(0, b); }, 72, false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        Emu().PacketRecords_Clear();
        EXPECT_TRUE(row.call());
        const auto access = RegAccess_Of(Head, row.reg);
        ASSERT_FALSE(access.empty());
        EXPECT_EQ(access.back().Write, row.write);
    }
    EXPECT_EQ(mode, EWaveformMode(4));
    EXPECT_EQ(EmuWaveRam_Point(0, 1, 5), 300u);  // ROM index 3, set on every board, is the fourth ROM waveform
}
