// The enum names of the machine, sensor, network, preference, UV and horizontal calibration pages,
// and the language choice of the next start, which only takes an offered language.
#include <gtest/gtest.h>

#include "CSerialize_NoneImportProperty.h"
#include "ECaliHorizonSubType.h"
#include "EGeneralUnit.h"
#include "ELanguageType.h"
#include "ELocationType_Wiper.h"
#include "ELocationType_X.h"
#include "ELocationType_Y.h"
#include "ELocationType_Z.h"
#include "EMacAddress.h"
#include "ELocationMode_Y.h"
#include "ESensorTriggerType.h"
#include "EYesNo.h"
#include "EDualTubeSensorMode.h"
#include "Enum_2_String.h"
#include "PWCParam_Base.h"
#include "Kelmarsh.h"

namespace
{

TEST(PageEnumNames, EachTableAndTheFirstNameOutsideIt)
{
    const struct
    {
        std::wstring name;
        const wchar_t* expected;
    } rows[] = {
        {Enum_2_String::from_ELocationType_X(ELocationType_X::Right), L"Right"},
        {Enum_2_String::from_ELocationType_X(static_cast<ELocationType_X>(3)), L"None"},
        {Enum_2_String::from_ELocationType_Y(ELocationType_Y::Back), L"Back"},
        {Enum_2_String::from_ELocationType_Z(ELocationType_Z::Up), L"Up"},
        {Enum_2_String::from_ELocationType_Wiper(ELocationType_Wiper::Front), L"Front"},
        {Enum_2_String::from_EMacAddress(EMacAddress::Mac_9), L"Mac_9"},
        {Enum_2_String::from_EMacAddress(EMacAddress::None), L"None"},
        {Enum_2_String::from_EMacAddress(static_cast<EMacAddress>(10)), L"None"},
        {Enum_2_String::from_ESensorTriggerType(ESensorTriggerType::Low), L"Low"},
        // The initialisation pages' yes/no, Y location-mode and trigger-type lists.
        {Enum_2_String::from_ESensorTriggerType_2(ESensorTriggerType::High), L"High"},
        {Enum_2_String::from_EYesNo(EYesNo::Yes), L"Yes"},
        {Enum_2_String::from_EYesNo(EYesNo::No), L"No"},
        {Enum_2_String::from_ELocationMode_Y(ELocationMode_Y::Mode_1), L"Mode_1"},
        {Enum_2_String::from_ELanguageType(ELanguageType::Turkish), L"Turkish"},
        {Enum_2_String::from_ELengthUnit(EGeneralUnit::Foot), L"Foot"},
        {Enum_2_String::from_ELengthUnit(EGeneralUnit::Pulse), L"None"},
        {Enum_2_String::from_EUvLampMode(static_cast<EUvLampMode>(5)), L"Mode_5"},
        {Enum_2_String::from_EUvLampMode(static_cast<EUvLampMode>(6)), L"Mode_0"},
        {Enum_2_String::from_ECaliHorizonSubType(ECaliHorizonSubType::Unidir_Unit_Left2Right), L"Unit L->R"},
        {Enum_2_String::from_ECaliHorizonSubType(ECaliHorizonSubType::Verify), L"Verify"},
        {Enum_2_String::from_ECaliHorizonSubType(static_cast<ECaliHorizonSubType>(7)), L"None"},
        // The Z-axis page's Z modes (cleaning types 3 and 2) and its dual-tube sensor modes.
        {Enum_2_String::from_EPwcCleanType(EPwcCleanType::Auto), L"Auto"},
        {Enum_2_String::from_EPwcCleanType(EPwcCleanType::Operator_2), L"Operator_2"},
        {Enum_2_String::from_EPwcCleanType(static_cast<EPwcCleanType>(4)), L"None"},
        {Enum_2_String::from_EDualTubeSensorMode(EDualTubeSensorMode::Mode_0), L"Mode_0"},
        {Enum_2_String::from_EDualTubeSensorMode(EDualTubeSensorMode::Mode_2), L"Mode_2"},
        {Enum_2_String::from_EDualTubeSensorMode(static_cast<EDualTubeSensorMode>(7)), L"Mode_0"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.name, row.expected);
}

TEST(PageEnumNames, TheNextLanguageIsOneOfTheOffered)
{
    CSerialize_NoneImportProperty& properties = Kelmarsh::NoneImportProperty();
    EXPECT_EQ(properties.languageParam().languageNext, ELanguageType::English);
    EXPECT_TRUE(properties.language_next_set(ELanguageType::Japanese, true));
    EXPECT_EQ(properties.languageParam().languageNext, ELanguageType::Japanese);
    EXPECT_FALSE(properties.language_next_set(ELanguageType::None, true));
    properties.languageParam_Set({{ELanguageType::English}, ELanguageType::English});
    EXPECT_FALSE(properties.language_next_set(ELanguageType::Japanese, true));
    EXPECT_EQ(properties.languageParam().languageNext, ELanguageType::English);
    // The page language is a value of its own.
    EXPECT_EQ(properties.LanguageType_Get(), ELanguageType::English);
}
} // namespace
