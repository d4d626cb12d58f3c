// Spitting through the facade in the packet family: the head registers each operation reaches, and the
// parameter records loaded the same whatever spit position is passed.
#include "CPWCParam_SpitParam.h"
#include "CSerialize_DPOption.h"
#include "DravikFixture.h"

using namespace draviktest;

namespace spitfacadetest
{
constexpr uint8_t Head = 3;

class SpitFacadeTest : public DravikStackTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Stack_Start(ECommunicationType::NetWork, 1, 2));
        ASSERT_TRUE(GC_Helper::DPOption().HeadBoardLocation_list_Set({{0, 0}, {0, 1}}, false));
    }
};

std::vector<uint32_t> Head_Writes(uint32_t reg)
{
    std::vector<uint32_t> values;
    for (const auto& a : RegAccess_Of(Head, reg))
        if (a.Write)
            values.push_back(a.Value);
    return values;
}

TEST_F(SpitFacadeTest, OperationsReachTheHeadRegisters)
{
    int value = 0;
    SSpitParam param;
    const struct
    {
        const char* name;
        std::function<bool()> call;
        uint32_t reg;
        bool write;
    } rows[] = {
        {"selection, one board", [] { return DCC_Helper::Spit_Head_Select_Set(0, 1, 5); }, 2, true},
        {"selection, packed", [] { return DCC_Helper::Spit_Head_Select_Set(0x0301); }, 2, true},
        {"selection, read", [&] { return DCC_Helper::Spit_Head_Select_Get(0, value); }, 2, false},
        {"count", [] { return DCC_Helper::Spit_Count_Set(3); }, 32, true},
        {"count, read", [&] { return DCC_Helper::Spit_Count_Get(0, 1, value); }, 32, false},
        {"interval", [] { return DCC_Helper::Spit_Interval_ms_Set(2); }, 33, true},
        {"interval, read", [&] { return DCC_Helper::Spit_Interval_ms_Get(0, value); }, 33, false},
        {"frequency", [] { return DCC_Helper::Spit_Frequency_Hz_Set(1000); }, 34, true},
        {"frequency, read", [&] { return DCC_Helper::Spit_Frequency_Hz_Get(1, value); }, 34, false},
        {"record, read", [&] { return DCC_Helper::SpitParam_Get(param); }, 34, false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        Emu().PacketRecords_Clear();
        EXPECT_TRUE(row.call());
        const auto access = RegAccess_Of(Head, row.reg);
        ASSERT_FALSE(access.empty());
        EXPECT_EQ(access.front().Write, row.write);
    }
    EXPECT_EQ(param.frequency_Hz, 1000);
    EXPECT_EQ(param.interval_ms, 2);
    EXPECT_EQ(param.spitCount, 3);
}

// The spit position belongs to the USB family: both record forms write the same words for any position.
TEST_F(SpitFacadeTest, RecordsIgnoreTheSpitPosition)
{
    SSpitParam param;
    param.frequency_Hz = 2000;
    param.interval_ms = 4;
    param.spitCount = 7;
    CPWCParam_SpitParam step;
    step.frquency_Hz_Set(2000);
    step.interval_ms_Set(4);
    step.spitCount_Set(7);
    std::vector<std::vector<uint32_t>> seen;
    for (int position : {0, 1234, -50})
    {
        for (bool record : {true, false})
        {
            SCOPED_TRACE(::testing::Message() << "position " << position << (record ? ", record" : ", step"));
            Emu().PacketRecords_Clear();
            EXPECT_TRUE(record ? DCC_Helper::SpitParam_Set(param, position) : DCC_Helper::SpitParam_Set(step, position));
            std::vector<uint32_t> words;
            for (uint32_t reg : {34u, 33u, 32u})
            {
                const auto w = Head_Writes(reg);
                words.insert(words.end(), w.begin(), w.end());
            }
            seen.push_back(words);
        }
    }
    ASSERT_FALSE(seen.front().empty());
    for (const auto& words : seen)
        EXPECT_EQ(words, seen.front());
    EXPECT_EQ(Head_Writes(32), (std::vector<uint32_t>{7, 7}));
}

} // namespace spitfacadetest
