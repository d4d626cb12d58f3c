// The motor-move page on the emulated printer: which kinds of profile reach the main board and in
// which order (compared with the facade's own writes of the same values), a refused board write, the
// stored motor and pulse count surviving, a type the store lacks, and the two option lists.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "CSerialize_MotorParam.h"
#include "DCC_Helper.h"
#include "DravikFixture.h"
#include "DravikUsbFixture.h"
#include "EDirectionGeneral.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "Info_MotorMove.h"
#include "SMotorParam.h"
#include "SettingsTestSupport.h"

namespace
{
using draviktest::Emu;
using settingstest::CErrorLogMark;
using MotorMove_Writes = std::vector<std::pair<uint32_t, uint32_t>>;

constexpr EMotorId MotorMove_StoredMotor = EMotorId(3);
const SMotorParam MotorMove_Stored{MotorMove_StoredMotor, 100, 10, 555, 20};
// The page's values: another motor, which a save ignores.
const Info_MotorMove::SCommonData MotorMove_Page{5, 4000, 400, 40};

MotorMove_Writes MotorMove_BoardWrites()
{
    MotorMove_Writes writes;
    for (const auto& access : Emu().PacketRegAccess_Get())
        if (access.Write)
            writes.emplace_back(access.Register, access.Value);
    return writes;
}

// A facade setter of one kind, given (maximum frequency, acceleration time).
using MotorMove_Write = std::function<bool(int, int)>;

// What the facade itself writes for the page's values: the writes the page must make for them. The
// board is given other values afterwards (the facade leaves out a write of the value the board holds).
MotorMove_Writes MotorMove_Expected(const std::vector<MotorMove_Write>& writes)
{
    Emu().PacketRecords_Clear();
    for (const auto& write : writes)
        EXPECT_TRUE(write(MotorMove_Page.maxFreq, MotorMove_Page.accTime_ms));
    MotorMove_Writes expected = MotorMove_BoardWrites();
    for (const auto& write : writes)
        EXPECT_TRUE(write(1, 1));
    Emu().PacketRecords_Clear();
    return expected;
}

void MotorMove_Store(EMotorParamType type)
{
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_list_Set({{type, MotorMove_Stored}}, false));
}

class MotorMovePage : public draviktest::DravikStackTest
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        ASSERT_TRUE(Stack_Start(ECommunicationType::NetWork));
    }
};

TEST_F(MotorMovePage, EachKindSendsItsOwnBoardValuesThenStoresTheRecord)
{
    struct SRow
    {
        EMotorParamType type;
        std::vector<MotorMove_Write> writes; // the facade's setters the kind sends to, in order
    };
    const SRow rows[] = {
        {EMotorParamType::X_Origin, {[](int max, int acc) { return DCC_Helper::InitParam_X_Speed_Set(max); }}},
        {EMotorParamType::X_PrintPass, {[](int max, int acc) { return DCC_Helper::AccTime_ms_X_Print_Set(acc); }}},
        {EMotorParamType::X_PrintReturn,
         {[](int max, int acc) { return DCC_Helper::MaxFreq_X_PrintReturn_Set(max); },
          [](int max, int acc) { return DCC_Helper::AccTime_ms_X_PrintReturn_Set(acc); }}},
        {EMotorParamType::Y_Origin, {[](int max, int acc) { return DCC_Helper::InitParam_Y_Speed_Set(max); }}},
        {EMotorParamType::Tray_Origin, {[](int max, int acc) { return DCC_Helper::InitParam_Tray_Speed_Set(max); }}},
        {EMotorParamType::Z_Origin, {[](int max, int acc) { return DCC_Helper::InitParam_Z_Speed_Set(max); }}},
        {EMotorParamType::Wiper_Origin, {[](int max, int acc) { return DCC_Helper::InitParam_Wiper_Speed_Set(max); }}},
        // No board counterpart: the settings only.
        {EMotorParamType::X_Clean, {}},
        {EMotorParamType::Y_Move, {}},
        {EMotorParamType::Tray_Move, {}},
        {EMotorParamType::Z_Move, {}},
        {EMotorParamType::Y2_Origin, {}},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(static_cast<int>(row.type));
        const MotorMove_Writes expected = MotorMove_Expected(row.writes);
        EXPECT_EQ(expected.size(), row.writes.size());
        MotorMove_Store(row.type);
        ASSERT_TRUE(Info_MotorMove::CommonData_set(row.type, MotorMove_Page));
        EXPECT_EQ(MotorMove_BoardWrites(), expected);
        // The stored motor and pulse count stay.
        SMotorParam stored;
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Get(row.type, stored));
        EXPECT_EQ(stored, (SMotorParam{MotorMove_StoredMotor, 4000, 400, 555, 40}));
        Info_MotorMove::SCommonData read{};
        ASSERT_TRUE(Info_MotorMove::CommonData_get(row.type, read));
        EXPECT_EQ(read.motorId, static_cast<int32_t>(MotorMove_StoredMotor));
        EXPECT_EQ(read.maxFreq, 4000);
        EXPECT_EQ(read.minFreq, 400);
        EXPECT_EQ(read.accTime_ms, 40);
    }
    // Saved with the file.
    GC_Helper::Store_Reload();
    SMotorParam stored;
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::Y2_Origin, stored));
    EXPECT_EQ(stored.maxFreq, 4000);
}

TEST_F(MotorMovePage, ARefusedBoardWriteLeavesTheStore)
{
    const MotorMove_Writes speed =
        MotorMove_Expected({[](int max, int) { return DCC_Helper::InitParam_X_Speed_Set(max); }});
    ASSERT_EQ(speed.size(), 1u);
    MotorMove_Store(EMotorParamType::X_Origin);
    // Every write of it unanswered, however often the facade tries.
    SEmuPacketFault fault{.Kind = EEmuPacketFaultKind::RegWriteUnanswered, .Count = 100};
    fault.Register = speed[0].first;
    Emu().Fault_Inject(fault);
    const CErrorLogMark mark;
    EXPECT_FALSE(Info_MotorMove::CommonData_set(EMotorParamType::X_Origin, MotorMove_Page));
    EXPECT_TRUE(mark.Has("failure"));
    SMotorParam stored;
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::X_Origin, stored));
    EXPECT_EQ(stored, MotorMove_Stored);
}

TEST_F(MotorMovePage, ATypeTheStoreLacksLeavesThePageValues)
{
    MotorMove_Store(EMotorParamType::X_Origin);
    Info_MotorMove::SCommonData data{7, 8, 9, 10};
    const CErrorLogMark mark;
    EXPECT_FALSE(Info_MotorMove::CommonData_get(EMotorParamType::Y2_Init, data));
    EXPECT_TRUE(mark.Has("failure"));
    EXPECT_EQ(data.motorId, 7);
    EXPECT_EQ(data.maxFreq, 8);
    EXPECT_EQ(data.minFreq, 9);
    EXPECT_EQ(data.accTime_ms, 10);
    EXPECT_FALSE(Info_MotorMove::CommonData_set(EMotorParamType::Y2_Init, MotorMove_Page));
}

TEST_F(MotorMovePage, TheOptionListsFollowTheStoreAndTheTwoDirections)
{
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_list_Set(
        {{EMotorParamType::Z_Origin, MotorMove_Stored}, {EMotorParamType::X_Origin, MotorMove_Stored},
         {EMotorParamType::Y_Move, MotorMove_Stored}},
        false));
    Info_MotorMove::SDisplayData data;
    data.paramTypeList = {{99, L"stale"}};
    data.directionList = {{99, L"stale"}};
    ASSERT_TRUE(Info_MotorMove::DisplayData_get(data));
    EXPECT_EQ(data.paramTypeList,
              (Info_OptionList{{1, Enum_2_String::from_EMotorParamType(EMotorParamType::X_Origin)},
                               {7, Enum_2_String::from_EMotorParamType(EMotorParamType::Y_Move)},
                               {16, Enum_2_String::from_EMotorParamType(EMotorParamType::Z_Origin)}}));
    EXPECT_EQ(data.directionList, (Info_OptionList{{1, L"Positive"}, {2, L"Negative"}}));
    EXPECT_EQ(Enum_2_String::from_EMotorParamType(EMotorParamType(6)), L"X_CcdScan");
    EXPECT_EQ(Enum_2_String::from_EMotorParamType(EMotorParamType(11)), L"Y_JumpWhite");

    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_list_Set({}, false));
    ASSERT_TRUE(Info_MotorMove::DisplayData_get(data));
    EXPECT_TRUE(data.paramTypeList.empty());
    EXPECT_EQ(data.directionList.size(), 2u);
}

class MotorMovePageUsb : public draviktest::DravikUsbTest
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        ASSERT_TRUE(Usb_Start());
    }
};

TEST_F(MotorMovePageUsb, TheBoardKeepsNoneOfThemAndTheSettingsAreStored)
{
    for (const EMotorParamType type : {EMotorParamType::X_PrintReturn, EMotorParamType::Wiper_Origin})
    {
        MotorMove_Store(type);
        ASSERT_TRUE(Info_MotorMove::CommonData_set(type, MotorMove_Page));
        SMotorParam stored;
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Get(type, stored));
        EXPECT_EQ(stored.maxFreq, 4000);
        EXPECT_EQ(stored.accTime_ms, 40);
    }
}
} // namespace
