// The UV distance read-out on the packet-link boards: once a second the four lamp offsets the main
// board holds, read in order and shown in the operator's unit; a refused read ends the tick and
// leaves the rest; the timer goes with the panel.
#include <gtest/gtest.h>

#include <memory>

#include "CSerialize_MotorParam.h"
#include "DravikFixture.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "MotionTestSupport.h"
#include "UVDistanceReg_Control.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace
{
// The main board's pixel offsets the four read-outs take with the X origin on the left, in the
// panel's order (left lamp left and right, right lamp left and right).
constexpr uint32_t UVReadOut_Registers[] = {128, 130, 129, 131};
constexpr uint8_t UVReadOut_MainBoard = 1;

class UVReadOutPacket : public draviktest::DravikStackTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Stack_Start(ECommunicationType::NetWork));
        SMotorOriginType origin = GC_Helper::MotorParam().MotorOriginType();
        origin.X = ELocationType_X(1);
        ASSERT_TRUE(GC_Helper::MotorParam().MotorOriginType_Set(origin, true));
        // The main board reports UV lamps (bit 4 of its version word).
        const uint32_t version = draviktest::Emu().PacketReg_Get(0, UVReadOut_MainBoard, 0, RegMain_Version);
        draviktest::Emu().PacketReg_Set(0, UVReadOut_MainBoard, 0, RegMain_Version, version | 0x10u);
    }
    void TearDown() override
    {
        m_host.reset();
        draviktest::DravikStackTest::TearDown();
    }
    // The board keeps an offset as sign (bit 15) and magnitude.
    static void offsets_Set(const int32_t (&pixels)[4])
    {
        for (size_t i = 0; i < 4; ++i)
        {
            const uint32_t raw = pixels[i] < 0 ? 0x8000u | static_cast<uint32_t>(-pixels[i]) : static_cast<uint32_t>(pixels[i]);
            draviktest::Emu().PacketReg_Set(0, UVReadOut_MainBoard, 0, UVReadOut_Registers[i], raw);
        }
    }
    static std::wstring shown(int32_t pixels)
    {
        return EditUI_Custom::float_2_text(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(GC_Helper::pixel_2_mm_X(pixels)), 2);
    }
    // The offset registers read since the mark, in order.
    static std::vector<uint32_t> reads_Since(size_t mark)
    {
        std::vector<uint32_t> reads;
        const auto accesses = draviktest::Emu().PacketRegAccess_Get();
        for (size_t i = mark; i < accesses.size(); ++i)
            if (!accesses[i].Write && accesses[i].BoardType == UVReadOut_MainBoard && accesses[i].Register >= 128 && accesses[i].Register <= 135)
                reads.push_back(accesses[i].Register);
        return reads;
    }
    UiTestKit::UiMachine m_machine{"packet-link"};
    std::unique_ptr<UiTestKit::HostWindow> m_host;
};
} // namespace

TEST_F(UVReadOutPacket, TheOffsetsAreReadInOrderOnceASecondAndARefusedReadLeavesTheRest)
{
    offsets_Set({100, 200, 300, 400});
    m_host = std::make_unique<UiTestKit::HostWindow>();
    auto* panel = new UVDistanceReg_Control(m_host->pmp());
    m_host->add(panel);
    m_host->show();
    for (int i = 0; i < UVDistanceReg_Control::OffsetCount; ++i)
        EXPECT_EQ(MotionTest::text(panel->OffsetEdit_Get(i)), L"");

    size_t mark = draviktest::Emu().PacketRegAccess_Get().size();
    UiTestKit::advance(999);
    EXPECT_TRUE(reads_Since(mark).empty());
    UiTestKit::advance(1);
    EXPECT_EQ(reads_Since(mark), (std::vector<uint32_t>{128, 130, 129, 131}));
    const int32_t first[] = {100, 200, 300, 400};
    for (int i = 0; i < UVDistanceReg_Control::OffsetCount; ++i)
        EXPECT_EQ(MotionTest::text(panel->OffsetEdit_Get(i)), shown(first[i])) << i;

    // The second read goes unanswered once: the first offset is new, the other three as before.
    offsets_Set({-150, 250, 350, 450});
    SEmuPacketFault fault{.Kind = EEmuPacketFaultKind::RegReadUnanswered, .Channel = 0, .Count = 1};
    fault.Register = 130;
    draviktest::Emu().Fault_Inject(fault);
    MotionTest::ErrorMark errors;
    mark = draviktest::Emu().PacketRegAccess_Get().size();
    UiTestKit::advance(1000);
    EXPECT_TRUE(errors.Has("failure: offset 1 was not read"));
    EXPECT_EQ(MotionTest::text(panel->OffsetEdit_Get(0)), shown(-150));
    for (int i = 1; i < UVDistanceReg_Control::OffsetCount; ++i)
        EXPECT_EQ(MotionTest::text(panel->OffsetEdit_Get(i)), shown(first[i])) << i;
    // The next tick reads them all again.
    UiTestKit::advance(1000);
    const int32_t second[] = {-150, 250, 350, 450};
    for (int i = 0; i < UVDistanceReg_Control::OffsetCount; ++i)
        EXPECT_EQ(MotionTest::text(panel->OffsetEdit_Get(i)), shown(second[i])) << i;

    // The timer goes with the panel.
    m_host->root()->Remove(panel);
    mark = draviktest::Emu().PacketRegAccess_Get().size();
    UiTestKit::advance(3000);
    EXPECT_TRUE(reads_Since(mark).empty());
}
