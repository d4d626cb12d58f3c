// The UV lamp mode (register 66) and the lamp offsets in millimetres on the emulated main board, for
// both sides of the X origin.
#include "CSerialize_MotorParam.h"
#include "DravikFixture.h"
#include "ELocationType_X.h"
#include "UVR_Helper.h"

using namespace draviktest;

namespace
{
constexpr uint8_t Main = 1;

uint32_t Reg(uint32_t reg)
{
    return Emu().PacketReg_Get(0, Main, 0, reg);
}

void Origin_Set(ELocationType_X side)
{
    SMotorOriginType origin = GC_Helper::MotorParam().MotorOriginType();
    origin.X = side;
    ASSERT_TRUE(GC_Helper::MotorParam().MotorOriginType_Set(origin, false));
}

size_t Writes()
{
    size_t n = 0;
    for (const auto& a : Emu().PacketRegAccess_Get())
        n += a.Write ? 1 : 0;
    return n;
}

class UvLampTest : public PacketStackTest
{
protected:
    void SetUp() override
    {
        PacketStackTest::SetUp();
        Origin_Set(ELocationType_X::Left);
    }
};
} // namespace

TEST_F(UvLampTest, ModesWrittenPerOriginSide)
{
    const struct
    {
        ELocationType_X side;
        unsigned values[6];
    } cases[] = {
        {ELocationType_X::Left, {0, 6, 9, 15, 3, 12}},
        {ELocationType_X::Right, {0, 6, 9, 15, 12, 3}},
    };
    for (const auto& c : cases)
    {
        Origin_Set(c.side);
        for (int mode = 0; mode < 6; ++mode)
        {
            SCOPED_TRACE(::testing::Message() << "side " << int(c.side) << ", mode " << mode);
            ASSERT_TRUE(UVR_Helper::UvLampMode_Set(EUvLampMode(mode)));
            EXPECT_EQ(Reg(66), c.values[mode]);
            EUvLampMode back = EUvLampMode(9);
            ASSERT_TRUE(UVR_Helper::UvLampMode_Get(back));
            EXPECT_EQ(back, EUvLampMode(mode));
        }
    }
}

// Only the low four bits count; unlisted nibbles read as mode 0; 3 reads by the origin side.
TEST_F(UvLampTest, RegisterValuesRead)
{
    const struct
    {
        ELocationType_X side;
        uint32_t stored;
        EUvLampMode mode;
    } cases[] = {
        {ELocationType_X::Left, 0x1F, EUvLampMode::Mode_3},
        {ELocationType_X::Left, 5, EUvLampMode::Mode_0},
        {ELocationType_X::Left, 7, EUvLampMode::Mode_0},
        {ELocationType_X::Left, 3, EUvLampMode::Mode_4},
        {ELocationType_X::Right, 3, EUvLampMode::Mode_5},
        {ELocationType_X::Right, 0xF0C, EUvLampMode::Mode_4},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "side " << int(c.side) << ", stored " << c.stored);
        Origin_Set(c.side);
        Emu().PacketReg_Set(0, Main, 0, 66, c.stored);
        EUvLampMode mode = EUvLampMode(9);
        ASSERT_TRUE(UVR_Helper::UvLampMode_Get(mode));
        EXPECT_EQ(mode, c.mode);
    }
}

// A mode outside 0-5 is refused without a write (it used to write 0); a failed read keeps the mode.
TEST_F(UvLampTest, ModeOutsideTheTableAndFailedReads)
{
    Emu().PacketReg_Set(0, Main, 0, 66, 9);
    for (int mode : {6, -1, 100})
    {
        const std::string marker = Log_Mark();
        EXPECT_FALSE(UVR_Helper::UvLampMode_Set(EUvLampMode(mode))) << mode;
        EXPECT_GE(Count_Of(Log_After(marker), "failure"), 1);
    }
    EXPECT_EQ(Writes(), 0u);
    EXPECT_EQ(Reg(66), 9u);

    Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::ReplyDropped, -1, -1, 1, 0});
    EUvLampMode kept = EUvLampMode::Mode_2;
    EXPECT_FALSE(UVR_Helper::UvLampMode_Get(kept));
    EXPECT_EQ(kept, EUvLampMode::Mode_2);
}

// Each millimetre offset goes to two pixel registers (the same value), read from the first.
TEST_F(UvLampTest, OffsetsWrittenToBothRegistersReadFromTheFirst)
{
    using Set = bool (*)(float);
    using Get = bool (*)(float&);
    const struct
    {
        const char* name;
        Set set;
        Get get;
        uint32_t left[2];   // origin on the left: first, second register
        uint32_t right[2];  // any other origin
    } cases[] = {
        {"left lamp, left", &UVR_Helper::LeftUV_LeftOffset_mm_set, &UVR_Helper::LeftUV_LeftOffset_mm_get, {128, 134}, {131, 133}},
        {"right lamp, left", &UVR_Helper::RightUV_LeftOffset_mm_set, &UVR_Helper::RightUV_LeftOffset_mm_get, {129, 135}, {130, 132}},
        {"left lamp, right", &UVR_Helper::LeftUV_RightOffset_mm_set, &UVR_Helper::LeftUV_RightOffset_mm_get, {130, 132}, {129, 135}},
        {"right lamp, right", &UVR_Helper::RightUV_RightOffset_mm_set, &UVR_Helper::RightUV_RightOffset_mm_get, {131, 133}, {128, 134}},
    };
    const float mm = 12.5f;
    const int pixels = GC_Helper::mm_2_pixel_X(mm);
    ASSERT_GT(pixels, 0);
    for (ELocationType_X side : {ELocationType_X::Left, ELocationType_X::Right})
    {
        Origin_Set(side);
        for (const auto& c : cases)
        {
            SCOPED_TRACE(::testing::Message() << c.name << ", side " << int(side));
            const uint32_t* regs = side == ELocationType_X::Left ? c.left : c.right;
            for (uint32_t r = 128; r <= 135; ++r)
                Emu().PacketReg_Set(0, Main, 0, r, 0);
            Emu().PacketRecords_Clear();
            ASSERT_TRUE(c.set(mm));
            EXPECT_EQ(Writes(), 2u);
            EXPECT_EQ(Reg(regs[0]), static_cast<uint32_t>(pixels));
            EXPECT_EQ(Reg(regs[1]), static_cast<uint32_t>(pixels));
            float back = 0;
            ASSERT_TRUE(c.get(back));
            EXPECT_FLOAT_EQ(back, GC_Helper::pixel_2_mm_X(pixels));
            // A value in the second register alone does not show.
            Emu().PacketReg_Set(0, Main, 0, regs[1], 0x8001);
            ASSERT_TRUE(c.get(back));
            EXPECT_FLOAT_EQ(back, GC_Helper::pixel_2_mm_X(pixels));
            Emu().PacketRecords_Clear();
            back = -1;
            const auto reads = [&] { return RegAccess_Of(Main, regs[0]).size(); };
            ASSERT_TRUE(c.get(back));
            EXPECT_EQ(reads(), 1u);
        }
    }
}

// A pixel count beyond the stored range: the set fails and writes nothing.
TEST_F(UvLampTest, OffsetBeyondTheRangeWritesNothing)
{
    float mm = 1.0f;
    while (GC_Helper::mm_2_pixel_X(mm) <= 32767)
        mm *= 2;
    const std::string marker = Log_Mark();
    EXPECT_FALSE(UVR_Helper::LeftUV_LeftOffset_mm_set(mm));
    EXPECT_FALSE(UVR_Helper::RightUV_RightOffset_mm_set(-mm));
    EXPECT_EQ(Writes(), 0u);
    EXPECT_GE(Count_Of(Log_After(marker), "failure"), 2);
    Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::ReplyDropped, -1, -1, 1, 0});
    float kept = 3.0f;
    EXPECT_FALSE(UVR_Helper::LeftUV_LeftOffset_mm_get(kept));
    EXPECT_EQ(kept, 3.0f);
}
