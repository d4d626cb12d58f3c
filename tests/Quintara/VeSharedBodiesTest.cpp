// Bodies the Ve senders share beyond the default sender's states, against the emulated printer: the
// first band sent through the single-channel thread, whose channel-0 command must carry the frames per
// fire that thread worked out (the splitter never saw that band), and the retrying band step, which
// gives up on a band-command thread that failed instead of asking it again for ever.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DravikFixture.h"
#include "Ve2JobSupport.h"

namespace
{
using draviktest::Emu;
using draviktest::Log_After;
using draviktest::Log_Mark;
using quintaratest::BandPool;
using quintaratest::SRecordShape;
using vejobtest::Band;
using vejobtest::Join;
using vejobtest::Messages;

// The style-2 sender whose first band's data goes through the single-channel thread, the later bands'
// through the splitter, as the styles that send a first band that way do.
class CFirstBandSingle : public CSendPrintCmd_Ve2
{
public:
    CFirstBandSingle() : CSendPrintCmd_Ve2(Rows()) {}
    ~CFirstBandSingle() override { StopAndWaitExit(CTiberonClock::Infinite); }

    bool Data_Start() { return m_bandIndex == 0 ? FirstBand_SingleChannel_Start() : BandData_Send_Start(); }
    bool Data_Wait() { return m_bandIndex == 0 ? FirstBand_SingleChannel_Wait() : BandData_Send_Wait(); }

private:
    static std::span<const SStateRow> Rows()
    {
        static const std::vector<SStateRow> rows = [] {
            const std::span<const SStateRow> ve2 = CSendPrintCmd_Ve2::Table();
            std::vector<SStateRow> out(ve2.begin(), ve2.end());
            for (SStateRow& row : out)
            {
                if (row.state == 43)
                    row.step = static_cast<Step>(&CFirstBandSingle::Data_Start);
                if (row.state == 44)
                    row.step = static_cast<Step>(&CFirstBandSingle::Data_Wait);
            }
            return out;
        }();
        return rows;
    }
};

class VeSharedBodiesTest : public ve2test::Ve2JobTest
{
};

TEST_F(VeSharedBodiesTest, FirstBandThroughTheSingleChannelThreadCarriesItsFramesPerFire)
{
    // 6656 bytes at 3328 per fire: 3 frames per fire (a frame holds at most 1496 bytes).
    SRecordShape first = Band(0, 50.0f);
    first.fireCount = 2;
    first.bytesPerFire = 3328;
    BandPool pool;
    CFirstBandSingle sender;
    ASSERT_TRUE(Job_Start(sender, pool, {first, Band(1, 100.0f)}));
    ASSERT_TRUE(Ends(sender));
    EXPECT_EQ(sender.StateTrace_Get().back(), 54);

    const std::vector<SEmuBandCommand> commands = quintaratest::BandCommands(0);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].Index, 0);
    EXPECT_EQ(commands[0].FramesPerFire, 3u);
    // The splitter's own figure for its band: the mark did not outlive the first band.
    EXPECT_EQ(commands[1].Index, 1);
    EXPECT_EQ(commands[1].FramesPerFire, 1u);
    // The first band's data reached the board whole.
    const std::vector<SEmuPrintBand> bands = Emu().PrintBands_Get(0);
    ASSERT_FALSE(bands.empty());
    EXPECT_EQ(bands[0].Band, 0);
    EXPECT_EQ(bands[0].FrameCount, 6u);
    EXPECT_EQ(Messages(), "11,11,10");
}

TEST_F(VeSharedBodiesTest, RetryingBandStepEndsTheJobOnAFailedBandCommandThread)
{
    // A frequency division outside one byte: the band-command thread refuses the command and ends
    // failed; asking it again would wait for ever.
    BandPool pool;
    CSendPrintCmd_Ve2 sender;
    ISendPrintCmd::SInParam param;
    param.frequencyDivision = 256;
    param.bandInfoQueue = pool.Get();
    const std::string mark = Log_Mark();
    ASSERT_TRUE(sender.I_Create(param));
    ASSERT_TRUE(pool.Push(Band(0)));
    pool.Complete();
    ASSERT_TRUE(Ends(sender, 60000));
    EXPECT_EQ(sender.StateTrace_Get().back(), 46);
    const std::string log = Log_After(mark);
    EXPECT_NE(log.find("band commands not sent"), std::string::npos) << log;
    EXPECT_NE(log.find("m_processState = 46"), std::string::npos);
    EXPECT_TRUE(quintaratest::BandCommands(0).empty());
    EXPECT_EQ(Messages(), "");
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}
} // namespace
