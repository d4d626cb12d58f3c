// The job generator of the colour-to-board chain, fed by producer threads through real pools: one row
// per behaviour of its band sets (complete and empty input, white band sets, merged units, padding,
// empty-pixel counts, varnish, the pre-map) and the refusals that stop it without completing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GeneratorTestSupport.h"
#include "PreMap_7610_to_5113_Ve1.h"
#include "Unit2Board_Normal_Job.h"

using namespace generatortest;

namespace
{
using Stream = std::vector<std::unique_ptr<CBandData>>;

struct SJobRun
{
    std::vector<std::unique_ptr<SProducer>> producers;
    std::unique_ptr<Unit2Board_Normal_Job> generator;
    SDrained out;
    std::string log;
    bool allBack = true;
};

// Streams into producers (each started before the generator unless `gated` holds them), the generator
// run to its end and drained.
void Job_Run(SJobRun& run, std::vector<Stream> streams, UnitData2BoardData_Job::SInParam param,
         const std::function<void(SJobRun&)>& start = nullptr)
{
    for (Stream& stream : streams)
    {
        auto producer = std::make_unique<SProducer>(2);
        producer->bands = std::move(stream);
        param.inputProcessor_list.push_back(producer->pool.get());
        run.producers.push_back(std::move(producer));
    }
    if (start)
        start(run);
    else
        for (auto& producer : run.producers)
            producer->Start();
    const std::string mark = Log_Mark();
    run.generator = std::make_unique<Unit2Board_Normal_Job>(EDotSizeMode::_3_Big);
    ASSERT_TRUE(run.generator->Create(param));
    run.out = Drain(*run.generator);
    EXPECT_TRUE(run.generator->Wait_Exit(30000));
    for (auto& producer : run.producers)
    {
        // A stopped generator leaves its producer waiting for room: let it go.
        producer->pool->complete_flag_set();
        producer->Join();
        run.allBack = run.allBack && producer->AllBack();
    }
    run.log = Log_After(mark);
}

std::vector<const CBandData*> View(const Stream& bands)
{
    std::vector<const CBandData*> out;
    for (const auto& band : bands)
        out.push_back(band.get());
    return out;
}

// Band set s of `units`: one random band per unit.
std::vector<Stream> Streams_Make(const std::vector<int>& units, int sets, int width, int height, unsigned seed = 1)
{
    std::vector<Stream> streams(units.size());
    for (size_t u = 0; u < units.size(); ++u)
        for (int s = 0; s < sets; ++s)
        {
            streams[u].push_back(Unit_Make(width, height, units[u], seed + unsigned(100 * s + u)));
            streams[u].back()->Index_Set(s);
        }
    return streams;
}

std::vector<const CBandData*> Set_Of(const std::vector<Stream>& streams, int s)
{
    std::vector<const CBandData*> out;
    for (const Stream& stream : streams)
        out.push_back(stream[size_t(s)].get());
    return out;
}

TEST_F(GeneratorTest, JobInputEndsAndBandSets)
{
    struct SRow
    {
        const char* what;
        std::vector<int> units;
        int sets;
        bool gated; // the second stream delivers only once the first stream's band has been taken
    };
    const SRow rows[] = {
        {"no streams", {}, 0, false},
        {"streams complete and empty", {0, 1}, 0, false},
        {"three band sets of three units", {0, 5, 2}, 3, false},
        {"one unit of two streams waits for the other", {4, 1}, 3, true},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        std::vector<Stream> streams = Streams_Make(row.units, row.sets, 21, 13);
        std::vector<Stream> expected;
        for (const Stream& s : streams)
        {
            expected.emplace_back();
            for (const auto& band : s)
                expected.back().push_back(Copy(*band));
        }
        SJobRun run;
        Job_Run(run, std::move(streams), {}, [&](SJobRun& r) {
            if (!row.gated)
            {
                for (auto& p : r.producers)
                    p->Start();
                return;
            }
            SProducer* first = r.producers[0].get();
            // The first stream runs ahead; the second gives band i only once band i of the first is in
            // the band set and the next waits in its pool: the generator must keep what it has and ask
            // the second stream alone.
            first->Start();
            r.producers[1]->Start([first](size_t i) {
                EXPECT_TRUE(Eventually([&] { return first->pushed - first->pool->full_element_count() > int(i); }));
            });
        });
        EXPECT_TRUE(run.out.complete);
        ASSERT_EQ(int(run.out.bands.size()), row.sets);
        for (int s = 0; s < row.sets; ++s)
        {
            const auto board = Board_Expected(Set_Of(expected, s), 13);
            EXPECT_TRUE(Bytes_Equal(*run.out.bands[size_t(s)], *board)) << "set " << s;
            EXPECT_EQ(run.out.bands[size_t(s)]->Index(), s);
            EXPECT_EQ(run.out.bands[size_t(s)]->Width(), board->Width());
        }
        EXPECT_TRUE(run.allBack);
    }
}
} // namespace
