// The waveform page: the waveform fields and the voltage of the chosen style only, stored in memory
// step by step, then the boards, then the file; each refused step with its text. On the packet face
// the waveform reaches the head board's waveform register.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "CSerialize_DPOption.h"
#include "CSerialize_HeadSetting.h"
#include "Config2Board.h"
#include "DravikFixture.h"
#include "EWaveformMode.h"
#include "GC_Helper.h"
#include "Info_HeadSetting.h"
#include "Info_HeadSetting_Waveform.h"
#include "SettingsTestSupport.h"
#include "StringUtils.h"

using settingstest::CErrorLogMark;

namespace
{
const HeadSetting_Waveform::SCommonData HeadPage_Stored{EWaveformMode::_02, false, L"old"};
const std::vector<SVoltage_Single> HeadPage_Voltages{{L"H1", {50}}, {L"H2", {60}}, {L"H3", {70}}};

// A page record of style Global or Unit over new waveform fields.
Info_HeadSetting_Waveform::SCommonData HeadPage_Record(EVoltageStyle style, int32_t global,
                                                       std::vector<SVoltage_Single> voltages)
{
    Info_HeadSetting_Waveform::SCommonData data;
    data.waveformMode = EWaveformMode::_05;
    data.customWaveform = true;
    data.customWaveformName = L"wave A";
    data.voltageStyle = style;
    data.globalVoltage = global;
    data.voltages = std::move(voltages);
    return data;
}

class HeadSettingPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        m_installed = Config2Board::Waveform_Writer_Get();
        Config2Board::Waveform_Writer_Set([this](std::wstring& error) {
            ++m_boardWrites;
            if (m_boardRefuses)
                error = L"heads refuse";
            return !m_boardRefuses;
        });
        Store_Fill();
    }
    // The stored waveform section every case starts from (its file written).
    void Store_Fill()
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        CSerialize_HeadSetting& settings = GC_Helper::HeadSetting();
        ASSERT_TRUE(settings.Waveform().commonData_Set(HeadPage_Stored));
        ASSERT_TRUE(settings.Waveform().voltageStyleInfo_Set({EVoltageStyle::Unit, {EVoltageStyle::Global, EVoltageStyle::Unit}}));
        ASSERT_TRUE(settings.Waveform().GlobalVoltage_Set(90));
        ASSERT_TRUE(settings.Voltage_Single_list_Set(HeadPage_Voltages, false));
        ASSERT_TRUE(settings.WaveformUsb_list_Set({3, 2}, true));
    }
    void TearDown() override
    {
        Config2Board::Waveform_Writer_Set(m_installed);
        wendlecot_test::RecordSet_Refuse("");
        wendlecot_test::Serialize_Refuse(L"");
        GC_Helper::Store_Reload();
    }

    int m_boardWrites = 0;
    bool m_boardRefuses = false;

private:
    std::function<bool(std::wstring&)> m_installed;
};

TEST_F(HeadSettingPage, EachStyleReadsOnlyItsOwnVoltage)
{
    Info_HeadSetting_Waveform::SCommonData data;
    data.globalVoltage = -1;
    ASSERT_TRUE(Info_HeadSetting_Waveform::CommonData_get(data));
    EXPECT_EQ(static_cast<const HeadSetting_Waveform::SCommonData&>(data), HeadPage_Stored);
    EXPECT_EQ(data.voltageStyle, EVoltageStyle::Unit);
    EXPECT_EQ(data.voltages, HeadPage_Voltages);
    EXPECT_EQ(data.globalVoltage, -1);

    ASSERT_TRUE(GC_Helper::HeadSetting().Waveform().voltageStyleInfo_Set({EVoltageStyle::Global, {}}));
    Info_HeadSetting_Waveform::SCommonData global;
    global.voltages = {{L"mine", {}}};
    ASSERT_TRUE(Info_HeadSetting_Waveform::CommonData_get(global));
    EXPECT_EQ(global.globalVoltage, 90);
    EXPECT_EQ(global.voltages, (std::vector<SVoltage_Single>{{L"mine", {}}}));
}

TEST_F(HeadSettingPage, EachStyleWritesOnlyItsOwnVoltageThenTheBoardsAndTheFile)
{
    const struct
    {
        const char* what;
        Info_HeadSetting_Waveform::SCommonData data;
        int32_t global;
        std::vector<SVoltage_Single> voltages;
    } rows[] = {
        {"global", HeadPage_Record(EVoltageStyle::Global, 120, {{L"H1", {1}}}), 120, HeadPage_Voltages},
        {"per entry", HeadPage_Record(EVoltageStyle::Unit, 150, {{L"H3", {77, 78}}}), 90,
         {{L"H1", {50}}, {L"H2", {60}}, {L"H3", {77, 78}}}},
        {"empty list", HeadPage_Record(EVoltageStyle::Unit, 150, {}), 90, HeadPage_Voltages},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        Store_Fill();
        std::wstring error;
        ASSERT_TRUE(Info_HeadSetting_Waveform::CommonData_set(row.data, error));
        EXPECT_TRUE(error.empty());
        EXPECT_EQ(m_boardWrites, 1);
        GC_Helper::Store_Reload(); // what the file holds
        const HeadSetting_Waveform& waveform = GC_Helper::HeadSetting().Waveform();
        EXPECT_EQ(waveform.commonData(), static_cast<const HeadSetting_Waveform::SCommonData&>(row.data));
        EXPECT_EQ(waveform.voltageStyleInfo().CurValue, row.data.voltageStyle);
        EXPECT_EQ(waveform.voltageStyleInfo().List, (std::vector{EVoltageStyle::Global, EVoltageStyle::Unit}));
        EXPECT_EQ(waveform.GlobalVoltage(), row.global);
        EXPECT_EQ(waveform.Voltage_Single_list(), row.voltages);
        EXPECT_EQ(waveform.WaveformUsb_list(), (std::vector<int32_t>{3, 2})); // out of the page's reach
        m_boardWrites = 0;
    }
}

TEST_F(HeadSettingPage, RefusedStoreStepEndsWithItsTextBeforeTheBoards)
{
    const struct
    {
        const char* what;
        const char* refused; // the record type the store refuses
        Info_HeadSetting_Waveform::SCommonData data;
        std::wstring error;
        bool waveformStored;
        bool styleStored;
    } rows[] = {
        {"waveform fields", "HeadSetting_Waveform::SCommonData", HeadPage_Record(EVoltageStyle::Unit, 0, {}),
         L"GC_Helper::HeadSetting().Waveform().commonData(...) failure.", false, false},
        {"style", "SCurValueAndList<EVoltageStyle>", HeadPage_Record(EVoltageStyle::Global, 130, {}),
         L"GC_Helper::HeadSetting().Waveform().voltageStyleInfo(...) failure.", true, false},
        // Once ignored: the boards and the file took a voltage the store did not hold.
        {"global voltage", "int", HeadPage_Record(EVoltageStyle::Global, 130, {}),
         L"GC_Helper::HeadSetting().Waveform().GlobalVoltage(...) failure.", true, true},
        {"second of three voltages", "",
         HeadPage_Record(EVoltageStyle::Unit, 0, {{L"H1", {11}}, {L"H9", {12}}, {L"H3", {13}}}),
         L"GC_Helper::HeadSetting().Waveform().Voltage_Single_Update(...) failure.", true, true},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        Store_Fill();
        wendlecot_test::RecordSet_Refuse(row.refused);
        const CErrorLogMark mark;
        std::wstring error;
        EXPECT_FALSE(Info_HeadSetting_Waveform::CommonData_set(row.data, error));
        wendlecot_test::RecordSet_Refuse("");
        EXPECT_EQ(error, row.error);
        EXPECT_EQ(mark.Count("failure"), 1u) << mark.Text(); // the store's own record; the page logs nothing
        EXPECT_EQ(m_boardWrites, 0);
        const HeadSetting_Waveform& waveform = GC_Helper::HeadSetting().Waveform();
        EXPECT_EQ(waveform.commonData().waveformMode, row.waveformStored ? EWaveformMode::_05 : EWaveformMode::_02);
        EXPECT_EQ(waveform.voltageStyleInfo().CurValue, row.styleStored ? row.data.voltageStyle : EVoltageStyle::Unit);
        EXPECT_EQ(waveform.GlobalVoltage(), 90);
        EXPECT_EQ(waveform.Voltage_Single_list(),
                  row.data.voltages.empty() ? HeadPage_Voltages
                                            : (std::vector<SVoltage_Single>{{L"H1", {11}}, {L"H2", {60}}, {L"H3", {70}}}));
        GC_Helper::Store_Reload();
        EXPECT_EQ(GC_Helper::HeadSetting().Waveform().commonData(), HeadPage_Stored); // the file old
    }
}

TEST_F(HeadSettingPage, RefusingBoardsKeepTheFileOldAndAFailedSaveGivesItsText)
{
    m_boardRefuses = true;
    std::wstring error;
    {
        const CErrorLogMark mark;
        EXPECT_FALSE(Info_HeadSetting_Waveform::CommonData_set(HeadPage_Record(EVoltageStyle::Global, 140, {}), error));
        EXPECT_TRUE(mark.Has("failure")) << mark.Text();
    }
    EXPECT_EQ(error, L"heads refuse");
    EXPECT_EQ(GC_Helper::HeadSetting().Waveform().GlobalVoltage(), 140); // memory new
    GC_Helper::Store_Reload();
    EXPECT_EQ(GC_Helper::HeadSetting().Waveform().GlobalVoltage(), 90); // file old

    m_boardRefuses = false;
    wendlecot_test::Serialize_Refuse(L"HeadSetting.xml");
    error.clear();
    EXPECT_FALSE(Info_HeadSetting_Waveform::CommonData_set(HeadPage_Record(EVoltageStyle::Global, 140, {}), error));
    EXPECT_EQ(error, L"GC_Helper::HeadSetting().Serialize() failure.");
    error.clear();
    EXPECT_FALSE(Info_HeadSetting_Waveform::USerialize(error));
    EXPECT_EQ(error, L"GC_Helper::HeadSetting().Serialize() failure.");
    wendlecot_test::Serialize_Refuse(L"");
    error.clear();
    EXPECT_TRUE(Info_HeadSetting_Waveform::USerialize(error));
    EXPECT_TRUE(error.empty());
    GC_Helper::Store_Reload();
    EXPECT_EQ(GC_Helper::HeadSetting().Waveform().GlobalVoltage(), 140);
}

TEST_F(HeadSettingPage, ModeListIsAppendedAndStyleListFollowsTheStore)
{
    Info_HeadSetting_Waveform::SDisplayData data;
    data.waveformModeList = {{EWaveformMode::_08, L"kept"}};
    data.voltageStyleList = {{EVoltageStyle::None, L"dropped"}};
    ASSERT_TRUE(Info_HeadSetting_Waveform::DisplayData_get(data));
    std::vector<int32_t> modes;
    for (const auto& [mode, name] : data.waveformModeList)
        modes.push_back(static_cast<int32_t>(mode));
    EXPECT_EQ(modes, (std::vector<int32_t>{8, 1, 2, 3, 4, 5, 6, 7, 9, 0}));
    EXPECT_EQ(data.waveformModeList[8].second, L"Custom");
    EXPECT_EQ(data.voltageStyleList, (std::vector<std::pair<EVoltageStyle, std::wstring>>{
                                         {EVoltageStyle::Global, L"Global"}, {EVoltageStyle::Unit, L"Unit"}}));

    ASSERT_TRUE(GC_Helper::HeadSetting().Waveform().voltageStyleInfo_Set({EVoltageStyle::Unit, {}}));
    ASSERT_TRUE(Info_HeadSetting_Waveform::DisplayData_get(data));
    EXPECT_TRUE(data.voltageStyleList.empty());
    Info_HeadSetting::SCommonData none;
    EXPECT_TRUE(Info_HeadSetting::CommonData_get(none));
    EXPECT_TRUE(Info_HeadSetting::CommonData_set(none));
}

// The installed writer on the packet face: the stored waveform to the listed head board's waveform
// register (Custom for a custom waveform); nothing when a store step failed first.
class HeadSettingWaveformBoard : public draviktest::PacketStackTest
{
protected:
    static constexpr uint8_t kHeadBoardType = 3;
    static constexpr uint32_t kWaveformRegister = 3;

    void SetUp() override
    {
        // The head settings file is written last: its folder must be there.
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        PacketStackTest::SetUp();
        ASSERT_TRUE(GC_Helper::DPOption().HeadBoardLocation_list_Set({{0, 0}}, false));
    }
    void TearDown() override
    {
        wendlecot_test::RecordSet_Refuse("");
        PacketStackTest::TearDown();
    }
};

TEST_F(HeadSettingWaveformBoard, WaveformReachesTheHeadBoardRegister)
{
    const struct
    {
        const char* what;
        bool custom;
        const char* refused;
        bool result;
        uint32_t reg;
    } rows[] = {
        {"ROM waveform 3", false, "", true, 2},
        {"custom waveform", true, "", true, 8},
        {"refused style", false, "SCurValueAndList<EVoltageStyle>", false, 0},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        draviktest::Emu().PacketReg_Set(0, kHeadBoardType, 0, kWaveformRegister, 0);
        Info_HeadSetting_Waveform::SCommonData data = HeadPage_Record(EVoltageStyle::Global, 100, {});
        data.waveformMode = EWaveformMode::_03;
        data.customWaveform = row.custom;
        wendlecot_test::RecordSet_Refuse(row.refused);
        std::wstring error;
        EXPECT_EQ(Info_HeadSetting_Waveform::CommonData_set(data, error), row.result) << StringUtils::wstring_2_string(error);
        wendlecot_test::RecordSet_Refuse("");
        EXPECT_EQ(draviktest::Emu().PacketReg_Get(0, kHeadBoardType, 0, kWaveformRegister), row.reg);
    }
}
} // namespace
