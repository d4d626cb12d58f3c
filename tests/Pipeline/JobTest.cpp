// One small job per printer style through its sender into the emulated printer, decoded back.
#include <gtest/gtest.h>

#include "CEmuPrinter.h"
#include "EmuMotion.h"
#include "PipelineFixture.h"
#include "PipelinePrinter.h"

using namespace pipelinetest;

namespace
{
class Jobs : public PipelineTest
{
};

TEST_F(Jobs, Explore)
{
    SMachine machine;
    SRaster raster = Raster_Make(machine, 40, 150);
    Raster_Random(raster, 5u);
    ASSERT_TRUE(Job_Prepare(machine, raster));
    CEmulatedPrinter printer;
    std::string error;
    ASSERT_TRUE(printer.Start(1, 10, false, error)) << error;
    const SPrintResult result = Print_Run();
    printf("ended %d msgs:", result.ended);
    for (int m : result.messages) printf(" %d", m);
    printf("\n%s\n", result.errorLog.c_str());
    for (const auto& c : CEmuPrinter::Instance().BandCommands_Get(-1))
        printf("cmd ch %d acc %d fpf %u xdir %u fd %u ydir %u fire %d xstart %d speed %u ystep %u index %d\n", c.Channel, c.Accepted, c.FramesPerFire, c.XDirection, c.FreqDiv, c.YDirection, c.FireCount, c.XStart, c.SpeedTimesFreqDiv, c.YStep, c.Index);
    for (const auto& b : CEmuPrinter::Instance().PrintBands_Get(0))
        printf("band %d frames %u got %zu bytes %llu\n", b.Band, b.FrameCount, b.Frames.size(), (unsigned long long)b.BytesReceived);
    for (const auto& m : CEmuMotion::Instance().Moves_Get())
        printf("move axis %d kind %d dir %d pulses %lld from %d to %d\n", int(m.Axis), int(m.Kind), m.Direction, (long long)m.Pulses, m.From, m.To);
    CDecoder decoder(SDecodeShape::Of(machine, raster.width, raster.height));
    ASSERT_TRUE(Packet_Decode(decoder, machine, error)) << error;
    EXPECT_EQ(decoder.Compare(raster), "");
    EXPECT_EQ(decoder.FiredTwice(), 0);
    EXPECT_EQ(decoder.Outside(), 0);
    printer.Stop();
}
} // namespace
