// Small jobs from raster file to the emulated printer: through the RIP-job print process of the data
// procedure kind (the RIP-file data processor, the colour-group thread of the printer style, the chain)
// and the sender of the printer style, decoded back from what the printer received. Every colour's
// bitmap equals its raster plane (a widened 1-bit job: the dot size where the plane is set), no pixel
// is fired twice, no protocol error is recorded, message 10 ends the job and 14 the print process.
#include <gtest/gtest.h>

#include <functional>

#include "CBandBudget.h"
#include "PipelineFixture.h"
#include "PipelinePrinter.h"

using namespace pipelinetest;

namespace
{
struct SJobCase
{
    const char* what;
    SMachine machine;
    int width = 40;
    int height = 150;
    int widened = 0; // dot value of a widened 1-bit job
    int whiteFrom = 0; // rows [whiteFrom, whiteTo) left white: a white band in the middle of the job
    int whiteTo = 0;
};

const char* EPrinterStyle_Name(EPrinterStyle style)
{
    switch (style)
    {
    case EPrinterStyle::Ve01: return "Ve01";
    case EPrinterStyle::Ve02: return "Ve02";
    case EPrinterStyle::Ve06: return "Ve06";
    case EPrinterStyle::Ve07: return "Ve07";
    case EPrinterStyle::Ve08: return "Ve08";
    case EPrinterStyle::Ve80: return "Ve80";
    case EPrinterStyle::Ve81: return "Ve81";
    case EPrinterStyle::Ve82: return "Ve82";
    case EPrinterStyle::Lo01: return "Lo01";
    case EPrinterStyle::Lo02: return "Lo02";
    case EPrinterStyle::Lo03: return "Lo03";
    case EPrinterStyle::Lo04: return "Lo04";
    default: return "other";
    }
}

SMachine Ve(EPrinterStyle style)
{
    SMachine machine;
    machine.style = style;
    machine.kind = 7;
    machine.xPassVariant = 1;
    return machine;
}

class Jobs : public PipelineTest
{
protected:
    void Job_Expect(const SJobCase& c)
    {
        SCOPED_TRACE(c.what);
        SRaster raster = Raster_Make(c.machine, c.width, c.height);
        Raster_Random(raster, 21u + unsigned(c.machine.style));
        // White margins, so X white skipping has whole fires to cut.
        for (size_t p = 0; p < raster.planes.size(); ++p)
            for (int y = 0; y < raster.height; ++y)
                for (int x : {0, 1, 2, raster.width - 1})
                    raster.Pixel_Set(int(p), x, y, 0);
        for (size_t p = 0; p < raster.planes.size(); ++p)
            for (int y = c.whiteFrom; y < c.whiteTo; ++y)
                for (int x = 0; x < raster.width; ++x)
                    raster.Pixel_Set(int(p), x, y, 0);
        ASSERT_TRUE(Job_Prepare(c.machine, raster));
        const bool usb = c.machine.style >= EPrinterStyle::Lo01 && c.machine.style <= EPrinterStyle::Lo04;
        const SDecodeShape shape = SDecodeShape::Of(c.machine, raster.width, raster.height);
        CEmulatedPrinter printer;
        std::string error;
        if (usb)
            ASSERT_TRUE(printer.Start_Usb(shape.FireBytes(), 10, false, error)) << error;
        else
            ASSERT_TRUE(printer.Start(c.machine.channels, 10, false, error)) << error;
        const SPrintResult result = Print_Run();
        // The packet face's rows take the normal process; the flatbed kinds 11, 13 and 14 the Lo1, 12 the Lo2.
        const char* const expectedClass = !usb                 ? "RipFile_Process_Normal"
                                          : c.machine.kind == 12 ? "RipFile_Process_Lo2"
                                                                 : "RipFile_Process_Lo1";
        EXPECT_EQ(result.processClass, expectedClass);
        EXPECT_TRUE(result.ended);
        EXPECT_TRUE(result.Has(EBrannochId::Job_Complete)) << result.errorLog;
        EXPECT_TRUE(result.Has(EBrannochId::PrintProcess_End));
        EXPECT_TRUE(result.protocolErrors.empty()) << result.protocolErrors.front();
        CDecoder decoder(shape);
        ASSERT_TRUE(usb ? Usb_Decode(decoder, c.machine, error) : Packet_Decode(decoder, c.machine, error)) << error;
        EXPECT_EQ(decoder.Compare(raster, c.widened), "");
        EXPECT_EQ(decoder.FiredTwice(), 0);
        EXPECT_EQ(decoder.Outside(), 0);
        printer.Stop();
    }
};

// One job per Ve sender class, kind 7 by unit (Ve01's class also serves styles 0, 3-5, 12 and 17).
TEST_F(Jobs, EveryVeSenderPrintsTheRaster)
{
    for (EPrinterStyle style : {EPrinterStyle::Ve01, EPrinterStyle::Ve02, EPrinterStyle::Ve06, EPrinterStyle::Ve07,
                                EPrinterStyle::Ve08, EPrinterStyle::Ve80, EPrinterStyle::Ve81, EPrinterStyle::Ve82})
        Job_Expect({EPrinterStyle_Name(style), Ve(style)});
}
// More jobs of the default sender, one per option of the road.
TEST_F(Jobs, Ve01Options)
{
    auto with = [](const std::function<void(SMachine&)>& change) {
        SMachine machine = Ve(EPrinterStyle::Ve01);
        change(machine);
        return machine;
    };
    const SJobCase cases[] = {
        {"kind 7 by pixel at 2 bits", with([](SMachine& m) { m.xPassVariant = 2; m.bitsPerPixel = 2; })},
        {"1 bit widened to 2 (word 6 = 2)", with([](SMachine& m) { m.xPassVariant = 2; m.supportBits = 2; }), 40, 150, 3},
        {"mask 1 x 2", with([](SMachine& m) { m.yResolution = 1440; })},
        {"mask 2 x 2", with([](SMachine& m) { m.xResolution = 720; m.yResolution = 1440; }), 80},
        {"four line threads", with([](SMachine& m) { m.lineThreads = 4; m.bitsPerPixel = 2; })},
        {"bidirectional passes", with([](SMachine& m) { m.bidirectional = true; m.passNum = 2; }), 40, 300},
        {"X white skipping", with([](SMachine& m) { m.jumpWhite_X = true; })},
        {"two data channels", with([](SMachine& m) { m.channels = 2; m.colours = 2; })},
        {"two colour groups", with([](SMachine& m) { m.groups = 2; })},
        {"two colour groups of two colours", with([](SMachine& m) { m.groups = 2; m.colours = 4; })},
    };
    for (const SJobCase& c : cases)
        Job_Expect(c);
}

// One job per flatbed sender class through the emulated printer's USB face: Lo01 with kind 11, Lo03 with
// 13, Lo04 with 14 and Lo02 with 12; both scan directions. Kind 12 turns 2-bit bands only: a 2-bit job,
// and a 1-bit job widened to the dot size (word 6 = 2); with X white skipping its band keeps its data
// and only the start moves (a width of 34 leaves a whole white word of line padding to skip).
TEST_F(Jobs, EveryLoSenderPrintsTheRaster)
{
    auto with = [](EPrinterStyle style, int kind, const std::function<void(SMachine&)>& change = nullptr) {
        SMachine machine = Ve(style);
        machine.kind = kind;
        if (change)
            change(machine);
        return machine;
    };
    const auto bidirectional = [](SMachine& m) {
        m.bidirectional = true;
        m.passNum = 2;
    };
    const SJobCase cases[] = {
        {"Lo01", with(EPrinterStyle::Lo01, 11)},
        {"Lo03", with(EPrinterStyle::Lo03, 13)},
        {"Lo04", with(EPrinterStyle::Lo04, 14)},
        {"Lo01, bidirectional passes", with(EPrinterStyle::Lo01, 11, bidirectional), 40, 300},
        {"Lo02, 2-bit job", with(EPrinterStyle::Lo02, 12, [](SMachine& m) { m.bitsPerPixel = 2; })},
        {"Lo02, 1 bit widened to 2 (word 6 = 2)", with(EPrinterStyle::Lo02, 12, [](SMachine& m) { m.supportBits = 2; }),
         40, 150, SMachine::kDotSize},
        {"Lo02, bidirectional passes",
         with(EPrinterStyle::Lo02, 12, [&](SMachine& m) { m.bitsPerPixel = 2; bidirectional(m); }), 40, 300},
        {"Lo02, X white skipping",
         with(EPrinterStyle::Lo02, 12, [](SMachine& m) { m.bitsPerPixel = 2; m.jumpWhite_X = true; }), 34},
    };
    for (const SJobCase& c : cases)
        Job_Expect(c);
}

// The smallest road budget, the source band the stages need: every later pool stays at its need and
// the one source band is read, then lent to the colour readers. Every Ve sender class and every flatbed sender still prints the raster
// whole (no stage waits on another at the budget), and after each job the road holds no band.
TEST_F(Jobs, TheSmallestBudgetPrintsOnEveryStyleAndTheRoadHoldsNoBandAfter)
{
    auto smallest = [](EPrinterStyle style, int kind, int bits = 1) {
        SMachine machine = Ve(style);
        machine.kind = kind;
        machine.bitsPerPixel = bits;
        machine.roadBudgetBands = CBandBudget::kLeast_SourceBands;
        return machine;
    };
    std::vector<SJobCase> cases;
    for (EPrinterStyle style : {EPrinterStyle::Ve01, EPrinterStyle::Ve02, EPrinterStyle::Ve06, EPrinterStyle::Ve07,
                                EPrinterStyle::Ve08, EPrinterStyle::Ve80, EPrinterStyle::Ve81, EPrinterStyle::Ve82})
        cases.push_back({EPrinterStyle_Name(style), smallest(style, 7)});
    // Two X passes and two Y passes: the pass pools of more than one band at the budget's floor.
    SMachine passes = smallest(EPrinterStyle::Ve01, 7);
    passes.xResolution = 720;
    passes.yResolution = 1440;
    cases.push_back({"Ve01, mask 2 x 2", passes, 80});
    cases.push_back({"Lo01", smallest(EPrinterStyle::Lo01, 11)});
    cases.push_back({"Lo02", smallest(EPrinterStyle::Lo02, 12, 2)});
    cases.push_back({"Lo03", smallest(EPrinterStyle::Lo03, 13)});
    cases.push_back({"Lo04", smallest(EPrinterStyle::Lo04, 14)});
    for (const SJobCase& c : cases)
    {
        Job_Expect(c);
        EXPECT_EQ(CBandBudget::Road().Limit_Bytes(), 0) << c.what << ": the job's budget is closed";
        EXPECT_EQ(CBandBudget::Road().Used_Bytes(), 0) << c.what << ": every band's bytes given back";
    }
}

// A budget setting below the source bands the stages need is refused when the job starts ("failure"
// logged) and the job prints on the default budget.
TEST_F(Jobs, ABudgetBelowTheStagesNeedIsRefusedAndTheJobPrintsOnTheDefault)
{
    SMachine machine = Ve(EPrinterStyle::Ve01);
    machine.roadBudgetBands = -1;
    Job_Expect({"a budget of minus one source band", machine});
    EXPECT_NE(ErrorLog_Text().find("failure: a road budget of -1 source bands is below"), std::string::npos)
        << ErrorLog_Text();
}

// X white skipping with Y white skipping off: a band white over its whole length is sent whole and
// blank, as any band is, so the job goes on past it (rows 100 to 299 cover at least one whole band of
// 128 rows). The normal kinds, a Lo1 kind and the interleaved kind 12.
TEST_F(Jobs, AWhiteBandUnderXWhiteSkipping)
{
    auto with = [](EPrinterStyle style, int kind, int bits) {
        SMachine machine = Ve(style);
        machine.kind = kind;
        machine.bitsPerPixel = bits;
        machine.jumpWhite_X = true;
        return machine;
    };
    const SJobCase cases[] = {
        {"Ve01, kind 7", with(EPrinterStyle::Ve01, 7, 1), 40, 400, 0, 100, 300},
        {"Lo01, kind 11", with(EPrinterStyle::Lo01, 11, 1), 40, 400, 0, 100, 300},
        {"Lo02, kind 12", with(EPrinterStyle::Lo02, 12, 2), 34, 400, 0, 100, 300},
    };
    for (const SJobCase& c : cases)
        Job_Expect(c);
}

// The machine fitted to a file as print_to_emulator fits it: the heads fire at the job's X resolution, X
// positions count pixels at twice that (the printer's maximum). The X origin (50 mm) lands on a whole
// pixel only at some of these, so the product and the decoding must round it alike. 200 columns: a
// flatbed pass that ends within 500 pixels past the next pass's start target is not moved back to it,
// which at 144 pixels an inch a narrower job would be.
TEST_F(Jobs, EveryXResolutionPrintsTheRaster)
{
    for (int resolution : {72, 180, 720, 1440, 2880})
        for (EPrinterStyle style : {EPrinterStyle::Ve01, EPrinterStyle::Lo01})
        {
            SMachine machine = Ve(style);
            if (style == EPrinterStyle::Lo01)
                machine.kind = 11;
            machine.xResolution = machine.fireResolution = resolution;
            const std::string what =
                std::string(EPrinterStyle_Name(style)) + " at " + std::to_string(resolution) + " dpi";
            Job_Expect({what.c_str(), machine, 200, 130});
        }
}
} // namespace
