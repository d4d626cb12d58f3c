// Conservation through whole chains: with no overlap, margins, stripes, spit slots or white skipping,
// random colour bands decode back from the last pools (un-turned, passes interleaved, units
// re-interleaved, heads stacked) to the input bit for bit, each pixel exactly once: both X-pass layouts
// and the Lo path, 1 and 2 bits, 1, 2 and 4 X passes, nozzle repair on (no abandoned nozzles) and off,
// and the Y directions, unit directions and mirrors that change the layouts.
#include <gtest/gtest.h>

#include "ChainDecoder.h"
#include "ChainTestSupport.h"

using namespace chaintest;
using chaindecode::ELayout;

namespace
{
// One combination of settings for a whole chain run. The defaults are the plainest case (1 bit,
// one X pass, no repair, equal unit directions, no mirror), so a test sets just the fields it
// varies.
struct SRun
{
    // Drives both sides of the test: Run turns it into the machine's kind and variant, and hands
    // it unchanged to the decoder's shape.
    ELayout layout = ELayout::ByPixel;
    int bits = 1;
    int xPasses = 1;
    // Any value other than 0 also tells the decoder that the passes were cut upstream.
    int repairMode = 0;
    int yDirection = 1;
    std::vector<int> unitDirs{1, 1, 1, 1, 1, 1};
    std::vector<bool> mirror{false, false, false, false, false, false};
    EScanMode_X scanMode = EScanMode_X::Bidirection;

    // Spells out every field, so that a failure inside the nested loops names the exact
    // combination that caused it.
    std::string Name() const
    {
        // Indexed by the enum's value, so the order here has to follow ELayout; a moved or added
        // enumerator needs its name at the matching place.
        static const char* names[] = {"by unit", "by pixel", "Lo hardware", "Lo software"};
        std::string name = std::string(names[int(layout)]) + ", " + std::to_string(bits) + " bits, " +
                           std::to_string(xPasses) + " X passes, repair " + std::to_string(repairMode) +
                           ", Y direction " + std::to_string(yDirection) + ", unit directions";
        for (int d : unitDirs)
        {
            name += ' ';
            name += std::to_string(d);
        }
        name += ", mirror";
        for (bool m : mirror)
            name += m ? " 1" : " 0";
        return name + ", scan mode " + std::to_string(int(scanMode));
    }
};

class Conservation : public ChainFixture
{
protected:
    // Runs the bands through a chain of the run's shape and decodes them back.
    void Run(const SRun& run)
    {
        SCOPED_TRACE(run.Name());
        constexpr int kWidth = 100; // lines of 13, 14, 25 or 26 bytes: no whole number of 8 bytes
        constexpr int kBands = 3;
        SMachine machine;
        machine.bitsPerPixel = run.bits;
        machine.repairMode = run.repairMode;
        machine.yDirection = run.yDirection;
        machine.unitDirs = run.unitDirs;
        machine.unitMirror = run.mirror;
        // The two Lo layouts are chosen by the kind; by unit and by pixel share kind 0 and are
        // told apart by the variant on the next line.
        machine.kind = run.layout == ELayout::Lo_Hardware ? 11 : run.layout == ELayout::Lo_Software ? 12 : 0;
        machine.variant = run.layout == ELayout::ByPixel ? 2 : 1;
        ASSERT_TRUE(Machine_Prepare(machine, run.xPasses));
        // The scan mode is not part of SMachine, so it is set separately, before the owner is
        // created and before the X frames are read.
        ASSERT_TRUE(Param().XScanMode(run.scanMode));
        // 3 heads of 2 units: with no overlap, a band of 6 * nozzlesPerUnit lines gives each
        // nozzle exactly one line.
        const int height = 3 * 2 * machine.nozzlesPerUnit;

        std::vector<std::unique_ptr<CBandData>> inputs;
        std::vector<std::unique_ptr<CBandData>> originals;
        for (int b = 0; b < kBands; ++b)
        {
            // The seed differs by 7 from band to band, so bands that change places fail the
            // comparison. Band 1 at 2 bits and 2 passes gets 7 + 2 + 62 = 71.
            inputs.push_back(stagetest::Band_Random(kWidth, height, run.bits, 2, 7u * b + run.bits + 31u * run.xPasses));
            inputs.back()->YOffset(b * height);
            // Copied now, because the pool takes ownership of the input bands below and the chain
            // works on them from there.
            originals.push_back(stagetest::Band_Copy(*inputs.back()));
        }
        auto input = stagetest::Pool_Filled(std::move(inputs), stagetest::Location(0), true);
        std::vector<std::vector<std::unique_ptr<CBandData>>> bands;
        {
            // The owner works on the input pool through a raw pointer, so it lives in this inner
            // block and is gone before the pool. The drained bands are declared outside it and
            // outlive it.
            CColorData2UnitData owner;
            ASSERT_TRUE(owner.Create(input.get()));
            std::vector<CBandDataQueueBuffer*> last;
            ASSERT_TRUE(owner.OutputProcessor_Get(last));
            ASSERT_EQ(last.size(), 6u);
            ASSERT_TRUE(Drain(last, bands));
            EXPECT_TRUE(owner.WaitExit(60000));
        }
        // Each input band must have been given back, not just read.
        EXPECT_EQ(input->empty_element_count(), kBands);

        chaindecode::SShape shape;
        shape.layout = run.layout;
        shape.width = kWidth;
        shape.bitsPerPixel = run.bits;
        shape.heads = 3;
        shape.unitsPerHead = 2;
        shape.nozzlesPerUnit = machine.nozzlesPerUnit;
        shape.xPassCount = run.xPasses;
        shape.passesCutUpstream = run.repairMode != 0;
        shape.yDirection = run.yDirection;
        // Read from the live settings, so the shape has to be filled before UnInitialize below.
        shape.originType = static_cast<int>(GC_Helper::MotorParam().MotorOriginType().X);
        for (int u = 0; u < 6; ++u)
        {
            // The X frame as the owner hands it to the unit's stage.
            XPass_Base::SInParam frame;
            // Units are numbered through the heads: u = 5 is head 2, unit 1.
            ASSERT_TRUE(CColorData2UnitData::XPass_Base_SInParam_Create(0, u / 2, u % 2, frame));
            chaindecode::SUnitShape unit;
            unit.unitDir = run.unitDirs[size_t(u)];
            unit.mirror = run.mirror[size_t(u)];
            unit.xOffset_Left2Right = frame.xOffset_Left2Right;
            unit.xOffset_Right2Left = frame.xOffset_Right2Left;
            unit.xMaxOffset_Left2Right = frame.xMaxOffset_Left2Right;
            unit.xMaxOffset_Right2Left = frame.xMaxOffset_Right2Left;
            // Taken from the frame instead of assumed to be zero, so the decoder skips exactly the
            // columns the chain was told to add.
            unit.leftExtra = frame.spitSlotParam.leftWidth + frame.inkStripeParam.leftWidth;
            unit.rightExtra = frame.spitSlotParam.rightWidth + frame.inkStripeParam.rightWidth;
            shape.units.push_back(unit);
        }
        for (int b = 0; b < kBands; ++b)
        {
            SCOPED_TRACE("colour band " + std::to_string(b));
            CBandData colour;
            ASSERT_TRUE(colour.Create(kWidth, height, run.bits, 2));
            // One counter for each pixel, shared by all units and passes of this colour band; a
            // fresh set is used for the next band.
            std::vector<uint8_t> hits(size_t(kWidth) * height, 0);
            for (int unit = 0; unit < 6; ++unit)
            {
                ASSERT_EQ(bands[size_t(unit)].size(), size_t(kBands * run.xPasses)) << "unit " << unit;
                for (int a = 0; a < run.xPasses; ++a)
                {
                    // A unit's pool holds all passes of one colour band before the next band: with
                    // 2 passes, band 2 pass 1 is at index 5 of 6. The size check above keeps the
                    // index in range.
                    const CBandData& band = *bands[size_t(unit)][size_t(b * run.xPasses + a)];
                    EXPECT_EQ(band.Property_1().xPassIndex, a);
                    EXPECT_EQ(band.UnitId(), unit);
                    std::string error;
                    ASSERT_TRUE(chaindecode::Band_Decode(shape, unit, band, colour, hits, error)) << error;
                }
            }
            // Counts lost pixels (0 hits) as well as pixels decoded twice, which the comparison of
            // contents alone could miss when both writes agree.
            int64_t wrong = 0;
            for (size_t i = 0; i < hits.size(); ++i)
                wrong += hits[i] != 1;
            EXPECT_EQ(wrong, 0) << "pixels not decoded exactly once";
            // Whole lines are compared, padding included; this works because both bands have the
            // same width, depth and 2-byte alignment.
            for (int y = 0; y < height; ++y)
                ASSERT_EQ(stagetest::Line_Get(colour, y), stagetest::Line_Get(*originals[size_t(b)], y)) << "line " << y;
        }
        Tessaline::UnInitialize();
    }
};
} // namespace

// 3 layouts, 2 depths, 3 pass counts and 2 repair modes make 36 runs, all bidirectional. The
// software Lo layout runs in the next test.
TEST_F(Conservation, EveryLayoutDepthPassCountAndRepairMode)
{
    for (const ELayout layout : {ELayout::ByUnit, ELayout::ByPixel, ELayout::Lo_Hardware})
        for (const int bits : {1, 2})
            for (const int xPasses : {1, 2, 4})
                for (const int repairMode : {0, 1})
                {
                    SRun run;
                    run.layout = layout;
                    run.bits = bits;
                    run.xPasses = xPasses;
                    run.repairMode = repairMode;
                    Run(run);
                    // A failed ASSERT leaves just Run, not the test, so the loops have to stop
                    // here themselves.
                    if (HasFatalFailure())
                        return;
                }
}

// The Y direction, the unit directions, the mirror and the scan direction choose turns, pass orders and
// sequences; each combination must still bring every pixel back.
TEST_F(Conservation, DirectionsAndMirrors)
{
    // Together with the mirror list this gives all four pairings: direction 1 plain (units 0 and
    // 3), 2 mirrored (1 and 2), 1 mirrored (4) and 2 plain (5).
    const std::vector<int> mixed{1, 2, 2, 1, 1, 2};
    const std::vector<bool> mirrored{false, true, true, false, true, false};
    for (const ELayout layout : {ELayout::ByUnit, ELayout::ByPixel, ELayout::Lo_Hardware, ELayout::Lo_Software})
        for (const int yDirection : {1, 2})
            for (const EScanMode_X scan : {EScanMode_X::Left2Right, EScanMode_X::Right2Left})
            {
                SRun run;
                run.layout = layout;
                run.bits = 2;
                // Two passes are the fewest for which a wrong pass order can show.
                run.xPasses = 2;
                run.yDirection = yDirection;
                run.unitDirs = mixed;
                run.mirror = mirrored;
                run.scanMode = scan;
                Run(run);
                if (HasFatalFailure())
                    return;
            }
}
