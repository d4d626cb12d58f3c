// The network page on the emulated printer (selectors per channel read back, a silent board's 0, an
// index outside the channels, a refused selector write failing the save), the preference page (the
// language for the next start, sent to the panel unless offline; the configuration sets) and the UV
// page (the lamp distances kept, the fixed option lists).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CSerialize_ConfigType.h"
#include "CSerialize_NetworkCommon.h"
#include "CSerialize_NoneImportProperty.h"
#include "CSerialize_OptionBasic.h"
#include "CSerialize_Resolution.h"
#include "DravikFixture.h"
#include "DravikUsbFixture.h"
#include "EGeneralUnit.h"
#include "ELanguageType.h"
#include "EMacAddress.h"
#include "GC_Helper.h"
#include "Info_NetworkConfig.h"
#include "Info_Preference.h"
#include "Info_UVSetting.h"
#include "Kelmarsh.h"
#include "PS_Helper.h"
#include "PageTestSupport.h"
#include "Serialize_UVParam.h"
#include "SettingsTestSupport.h"

namespace
{
using draviktest::Emu;
using settingstest::CErrorLogMark;
using NetworkPage_Channels = std::vector<Info_NetworkConfig::SChannelData>;

class NetworkPage : public draviktest::DravikStackTest
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        ASSERT_TRUE(Stack_Start(ECommunicationType::NetWork, 2));
    }

    static NetworkPage_Channels Channels_Read()
    {
        Info_NetworkConfig::SCommonData data;
        data.channels = {{7, 7, 7}};
        EXPECT_TRUE(Info_NetworkConfig::CommonData_get(data));
        return data.channels;
    }
    static std::vector<EMacAddress> Stored()
    {
        std::vector<EMacAddress> stored;
        for (const SMacChannel& channel : GC_Helper::NetworkCommon().MacChannel_list())
            stored.push_back(channel.MacAddress);
        return stored;
    }
};

TEST_F(NetworkPage, SelectorsPerChannelAndASilentBoardsZero)
{
    ASSERT_TRUE(Info_NetworkConfig::CommonData_set({{{0, 4, 3}, {1, 5, 6}}}));
    EXPECT_EQ(Stored(), (std::vector<EMacAddress>{EMacAddress::Mac_4, EMacAddress::Mac_5}));
    GC_Helper::Store_Reload();
    EXPECT_EQ(Stored(), (std::vector<EMacAddress>{EMacAddress::Mac_4, EMacAddress::Mac_5}));
    ASSERT_TRUE(GC_Helper::NetworkCommon().MacChannel_list_Set(
        {{EMacAddress::Mac_4, "emu0"}, {EMacAddress::Mac_5, "emu1"}, {EMacAddress::Mac_9, "none"}}, false));
    // The third channel has no board: its current selector reads 0.
    EXPECT_EQ(Channels_Read(), (NetworkPage_Channels{{0, 4, 3}, {1, 5, 6}, {2, 9, 0}}));

    // An empty page stores the list as it is.
    ASSERT_TRUE(Info_NetworkConfig::CommonData_set({}));
    EXPECT_EQ(GC_Helper::NetworkCommon().MacChannel_list().size(), 3u);
}

TEST_F(NetworkPage, AnIndexOutsideTheChannelsStoresNothing)
{
    for (const int32_t index : {2, -1})
    {
        const CErrorLogMark mark;
        EXPECT_FALSE(Info_NetworkConfig::CommonData_set({{{0, 7, 3}, {index, 8, 8}}})) << index;
        EXPECT_TRUE(mark.Has("failure"));
        EXPECT_EQ(Stored(), (std::vector<EMacAddress>{EMacAddress::Mac_1, EMacAddress::Mac_2}));
    }
    // The first record's board write before the bad index stays.
    EXPECT_EQ(Channels_Read()[0].macAddressCurrent, 3);
}

// A selector the board refuses (the second channel's write unanswered, or None on the first, which
// the facade refuses itself) fails the save: the settings are not stored, the first channel's write stays.
TEST_F(NetworkPage, ARefusedSelectorWriteFailsTheSave)
{
    ASSERT_TRUE(Info_NetworkConfig::CommonData_set({{{0, 1, 2}, {1, 2, 2}}}));
    SEmuPacketFault fault{.Kind = EEmuPacketFaultKind::RegWriteUnanswered, .Channel = 1, .Count = 100};
    fault.Register = RegMain_EEprom_BoardMac;
    Emu().Fault_Inject(fault);
    {
        const CErrorLogMark mark;
        EXPECT_FALSE(Info_NetworkConfig::CommonData_set({{{0, 6, 4}, {1, 7, 5}}}));
        EXPECT_TRUE(mark.Has("failure"));
    }
    EXPECT_EQ(Stored(), (std::vector<EMacAddress>{EMacAddress::Mac_1, EMacAddress::Mac_2}));
    EXPECT_EQ(Channels_Read(), (NetworkPage_Channels{{0, 1, 4}, {1, 2, 2}}));

    EXPECT_FALSE(Info_NetworkConfig::CommonData_set({{{0, 6, 0}}}));
    EXPECT_EQ(Stored(), (std::vector<EMacAddress>{EMacAddress::Mac_1, EMacAddress::Mac_2}));
}

TEST_F(NetworkPage, OneDisplayRecordPerChannelNumberedFromOne)
{
    const pagetest::IdTexts ids;
    ASSERT_TRUE(GC_Helper::NetworkCommon().MacAddress_list_Set({EMacAddress::Mac_2, EMacAddress::None}, false));
    Info_NetworkConfig::SDisplayData data;
    ASSERT_TRUE(Info_NetworkConfig::DisplayData_get(data));
    EXPECT_EQ(data.title, L"S286 S74");
    ASSERT_EQ(data.channels.size(), 2u);
    EXPECT_EQ(data.channels[0].channelName, L"S286_1");
    EXPECT_EQ(data.channels[0].channelIndex, 0);
    EXPECT_EQ(data.channels[1].channelName, L"S286_2");
    EXPECT_EQ(data.channels[1].channelIndex, 1);
    const Info_OptionList selectors{{2, L"Mac_2"}, {0, L"None"}};
    EXPECT_EQ(data.channels[1].configList, selectors);
    EXPECT_EQ(data.channels[1].currentList, selectors);
}

class NetworkPageUsb : public draviktest::DravikUsbTest
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        ASSERT_TRUE(Usb_Start());
    }
};

TEST_F(NetworkPageUsb, TheFacadeHoldsNoSelectorsAndTheSettingsChange)
{
    ASSERT_TRUE(Info_NetworkConfig::CommonData_set({{{0, 3, 0}}}));
    EXPECT_EQ(GC_Helper::NetworkCommon().MacChannel_list()[0].MacAddress, EMacAddress::Mac_3);
    Info_NetworkConfig::SCommonData data;
    ASSERT_TRUE(Info_NetworkConfig::CommonData_get(data));
    ASSERT_EQ(data.channels.size(), 1u);
    EXPECT_EQ(data.channels[0].macAddressCurrent, 0);
}

class PreferencePage : public draviktest::DravikStackTest
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        ASSERT_TRUE(Stack_Start(ECommunicationType::NetWork));
        ASSERT_TRUE(GC_Helper::Resolution().XFireResolution_Max_Set({1440, {720, 1440, 2880}}, false));
        ASSERT_TRUE(GC_Helper::ConfigType().items_Set({L"Standard", L"Dense"}, false));
    }
    void TearDown() override
    {
        Kelmarsh::NoneImportProperty().languageParam_Set(SLanguageParam{});
        EXPECT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter));
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        DravikStackTest::TearDown();
    }

    static Info_Preference::SCommonData Page(ELanguageType language)
    {
        return {static_cast<int32_t>(language), static_cast<int32_t>(EGeneralUnit::Inch), 2880, L"Dense"};
    }
    static size_t LanguageWrites()
    {
        return draviktest::RegAccess_Of(1, RegMain_Language).size();
    }
};

TEST_F(PreferencePage, TheLanguageGoesToThePanelUnlessOfflineAndIsStoredFirst)
{
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Offline);
    ASSERT_TRUE(Info_Preference::CommonData_set(Page(ELanguageType::Turkish)));
    EXPECT_EQ(LanguageWrites(), 0u);
    Info_Preference::SCommonData back;
    ASSERT_TRUE(Info_Preference::CommonData_get(back));
    EXPECT_EQ(back.languageNext, static_cast<int32_t>(ELanguageType::Turkish));
    EXPECT_EQ(back.lengthUnit, static_cast<int32_t>(EGeneralUnit::Inch));
    EXPECT_EQ(back.xFireResolutionMax, 2880);
    EXPECT_EQ(back.configTypeName, L"Dense");
    EXPECT_EQ(GC_Helper::Resolution().XFireResolution_Max_Get().List, (std::vector<int>{720, 1440, 2880}));

    // Ready: Japanese reaches the panel; Turkish, which the packet panel lacks, is refused there after
    // it was stored, and nothing after it is set.
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    Info_Preference::SCommonData page = Page(ELanguageType::Japanese);
    page.lengthUnit = static_cast<int32_t>(EGeneralUnit::Centimeter);
    ASSERT_TRUE(Info_Preference::CommonData_set(page));
    EXPECT_EQ(LanguageWrites(), 1u);
    page = Page(ELanguageType::Turkish);
    page.lengthUnit = static_cast<int32_t>(EGeneralUnit::Meter);
    {
        const CErrorLogMark mark;
        EXPECT_FALSE(Info_Preference::CommonData_set(page));
        EXPECT_TRUE(mark.Has("failure"));
    }
    EXPECT_EQ(Kelmarsh::NoneImportProperty().languageParam().languageNext, ELanguageType::Turkish);
    EXPECT_EQ(Kelmarsh::OptionBasic().LengthUnit_Get(), EGeneralUnit::Centimeter);
}

TEST_F(PreferencePage, ConfigurationSetsByName)
{
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Offline);
    ASSERT_TRUE(Info_Preference::CommonData_set(Page(ELanguageType::English)));
    // An empty name keeps the set in use; an unknown one is refused.
    Info_Preference::SCommonData page = Page(ELanguageType::English);
    page.configTypeName.clear();
    ASSERT_TRUE(Info_Preference::CommonData_set(page));
    EXPECT_EQ(GC_Helper::ConfigType().Current_Name_Get(), L"Dense");
    page.configTypeName = L"Sparse";
    EXPECT_FALSE(Info_Preference::CommonData_set(page));
    GC_Helper::Store_Reload();
    EXPECT_EQ(GC_Helper::ConfigType().Current_Name_Get(), L"Dense");

    const pagetest::IdTexts ids;
    ASSERT_TRUE(GC_Helper::ConfigType().items_Set({L"Standard", L"Dense"}, false));
    ASSERT_TRUE(GC_Helper::Resolution().XFireResolution_Max_Set({1440, {720, 1440}}, false));
    Info_Preference::SDisplayData data;
    data.lastText = L"unfilled";
    ASSERT_TRUE(Info_Preference::DisplayData_get(data));
    EXPECT_EQ(data.configTypeList, (std::vector<std::wstring>{L"Standard", L"Dense"}));
    EXPECT_EQ(data.xFireResolutionList, (Info_OptionList{{720, L"720"}, {1440, L"1440"}}));
    EXPECT_EQ(data.lengthUnitList,
              (Info_OptionList{{1, L"Meter"}, {2, L"Centimeter"}, {3, L"Millimeter"}, {4, L"Inch"}, {5, L"Foot"}}));
    EXPECT_EQ(data.languageList.size(), 5u);
    EXPECT_EQ(data.lastText, L"S130");

    // A set without a name is refused: the list stops there and the last text is left.
    ASSERT_TRUE(GC_Helper::ConfigType().items_Set({L"Standard", L""}, false));
    Info_Preference::SDisplayData refused;
    refused.lastText = L"unfilled";
    const CErrorLogMark mark;
    EXPECT_FALSE(Info_Preference::DisplayData_get(refused));
    EXPECT_TRUE(mark.Has("failure"));
    EXPECT_EQ(refused.configTypeList, std::vector<std::wstring>{L"Standard"});
    EXPECT_EQ(refused.lastText, L"unfilled");
}

class UvPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
    }
    void TearDown() override { GC_Helper::Store_Reload(); }
};

TEST_F(UvPage, TheLampDistancesStayAndTheListsAreFixed)
{
    SUVCommonParam stored = GC_Helper::UVParam().UVCommonParam();
    stored.uvExist = true;
    stored.UVRange_Scale = 2.5f;
    stored.LeftUV_LeftOffset_mm = 1.0f;
    stored.LeftUV_RightOffset_mm = 2.0f;
    stored.RightUV_LeftOffset_mm = 3.0f;
    stored.RightUV_RightOffset_mm = 4.0f;
    stored.Varnish_LeftUV_Off = true;
    ASSERT_TRUE(GC_Helper::UVParam().UVCommonParam_Set(stored, false));

    const Info_UVSetting::SCommonData page{5, 9.0f, 9.0f, 9.0f, 9.0f, 12.5f, 7.5f, true, false, true, false};
    ASSERT_TRUE(Info_UVSetting::CommonData_set(page));
    GC_Helper::Store_Reload();
    Info_UVSetting::SCommonData back;
    ASSERT_TRUE(Info_UVSetting::CommonData_get(back));
    EXPECT_EQ(back.uvLampMode, 5);
    EXPECT_FLOAT_EQ(back.uvLengthA, 12.5f);
    EXPECT_FLOAT_EQ(back.uvLengthB, 7.5f);
    EXPECT_TRUE(back.uvSwitch1 && !back.uvSwitch2 && back.uvSwitch3 && !back.uvSwitch4);
    EXPECT_FLOAT_EQ(back.lampDistance1, 1.0f);
    EXPECT_FLOAT_EQ(back.lampDistance2, 2.0f);
    EXPECT_FLOAT_EQ(back.lampDistance3, 3.0f);
    EXPECT_FLOAT_EQ(back.lampDistance4, 4.0f);
    const SUVCommonParam& after = GC_Helper::UVParam().UVCommonParam();
    EXPECT_TRUE(after.uvExist && after.Varnish_LeftUV_Off);
    EXPECT_FLOAT_EQ(after.UVRange_Scale, 2.5f);

    wendlecot_test::RecordSet_Refuse("SUVCommonParam");
    const CErrorLogMark mark;
    EXPECT_FALSE(Info_UVSetting::CommonData_set(page));
    wendlecot_test::RecordSet_Refuse("");
    EXPECT_TRUE(mark.Has("failure"));

    Info_UVSetting::SDisplayData data;
    data.uvLampModeList = {{9, L"stale"}};
    ASSERT_TRUE(Info_UVSetting::DisplayData_get(data));
    ASSERT_EQ(data.uvLampModeList.size(), 6u);
    for (int32_t mode = 0; mode < 6; ++mode)
        EXPECT_EQ(data.uvLampModeList[static_cast<size_t>(mode)],
                  (std::pair<int32_t, std::wstring>{mode, L"Mode_" + std::to_wstring(mode)}));
}
TEST_F(UvPage, TheStoreOfTheQtPageTakesTheLampDistancesToo)
{
    SUVCommonParam stored = GC_Helper::UVParam().UVCommonParam();
    stored.uvExist = true;
    stored.UVRange_Scale = 2.5f;
    ASSERT_TRUE(GC_Helper::UVParam().UVCommonParam_Set(stored, false));
    const Info_UVSetting::SCommonData page{3, 11.0f, 12.0f, 13.0f, 14.0f, 12.5f, 7.5f, false, true, false, true};
    ASSERT_TRUE(Info_UVSetting::CommonData_set_All(page));
    GC_Helper::Store_Reload();
    Info_UVSetting::SCommonData back;
    ASSERT_TRUE(Info_UVSetting::CommonData_get(back));
    EXPECT_EQ(back.uvLampMode, 3);
    EXPECT_FLOAT_EQ(back.lampDistance1, 11.0f);
    EXPECT_FLOAT_EQ(back.lampDistance4, 14.0f);
    EXPECT_FLOAT_EQ(back.uvLengthB, 7.5f);
    EXPECT_TRUE(!back.uvSwitch1 && back.uvSwitch2 && !back.uvSwitch3 && back.uvSwitch4);
    EXPECT_TRUE(GC_Helper::UVParam().UVCommonParam().uvExist);
    EXPECT_FLOAT_EQ(GC_Helper::UVParam().UVCommonParam().UVRange_Scale, 2.5f);

    wendlecot_test::RecordSet_Refuse("SUVCommonParam");
    const CErrorLogMark mark;
    EXPECT_FALSE(Info_UVSetting::CommonData_set_All(page));
    wendlecot_test::RecordSet_Refuse("");
    EXPECT_TRUE(mark.Has("failure"));
}
} // namespace
