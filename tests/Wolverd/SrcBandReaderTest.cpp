// The stage builder on a prepared colour group: which stages it builds and with which records, the
// refusals, stopping a half-built chain, destruction of a running chain, and the whole chain from a
// raster file to every colour's Y-shift output.
#include <gtest/gtest.h>

#include "CRipParserPlug_Base.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_CommonBasic.h"
#include "ChainFixture.h"
#include "Fendrake.h"
#include "SourceBandDispatcher.h"
#include "SourceBandReader.h"

using namespace wolverdtest;
using settingstest::CErrorLogMark;

namespace
{
class SrcBandReaderTest : public CChainTest
{
protected:
    static void Group_Change(const std::function<void(CColorGroupInfo&)>& change)
    {
        CColorGroupInfo* group = nullptr;
        ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_by_Key(L"G4", group));
        change(*group);
    }
};

TEST_F(SrcBandReaderTest, ReaderBandLineCountKeepsABandWithin200MiB)
{
    const struct
    {
        int bytesPerLine, colorCount, maskRows, rows;
    } cases[] = {
        {360, 4, 25, 25},                 // the mask's rows
        {209715200, 1, 25, 1},            // one row is the whole budget
        {52428801, 4, 25, 1},             // one row is above it: still one row
        {1048576, 8, 50, 25},             // 8 MiB rows: 25 of them
        {2000000000, 80, 25, 1},          // the product needs 64 bits
        {0, 4, 25, 25},                   // nothing to bound
        {100, 4, 0, 1},                   // at least one row
    };
    for (const auto& c : cases)
    {
        SRipJobInfo info{};
        info.BytesPerLine = c.bytesPerLine;
        info.ColorCount = c.colorCount;
        EXPECT_EQ(SrcBandReader::ReaderBandLineCount(info, c.maskRows), c.rows)
            << c.bytesPerLine << " x " << c.colorCount << ", mask rows " << c.maskRows;
    }
}

TEST_F(SrcBandReaderTest, ACompleteFileGetsTheFileReaderAndEveryColourItsReaderAndShift)
{
    ASSERT_TRUE(Group_Prepare());
    SrcBandReader builder;
    ASSERT_TRUE(builder.Create(BuilderParam()));
    EXPECT_EQ(builder.SourceBandReceiver_Get(), nullptr);
    ASSERT_NE(builder.SourceBandReader_Get(), nullptr);
    EXPECT_EQ(builder.SourceBandReader_Get()->SourceBandReaderParam_Get().bandLineCount, 25);
    SourceBandDispatcher* dispatcher = builder.SourceBandDispatcher_Get();
    ASSERT_NE(dispatcher, nullptr);
    EXPECT_EQ(dispatcher->SourceBandDispatcherParam_Get().inputProcessor,
              builder.SourceBandReader_Get()->OutputProcessor_Get());
    const auto& readers = builder.ColorDataReader_list();
    const auto& shifts = builder.YShiftProcessor_list();
    ASSERT_EQ(readers.size(), 4u);
    ASSERT_EQ(shifts.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
    {
        SCOPED_TRACE("colour " + std::to_string(i));
        const ColorDataReader_Base::SInParam& p = readers[i]->ColorDataReaderParam();
        EXPECT_NE(dynamic_cast<CColorDataReader_Rip*>(readers[i]), nullptr);
        EXPECT_EQ(p.inputQueue, dispatcher->OutputProcessor_Get(static_cast<int>(i)));
        EXPECT_EQ(p.colorIndex, static_cast<int>(i));
        EXPECT_EQ(p.srcColorIndex, CRipParserPlug_Base::ColorCode_2_Index(Planes4(), G4Colours()[i]));
        EXPECT_EQ(p.srcColorCount, 4);
        EXPECT_EQ(p.splitIndex, -1);
        EXPECT_FALSE(p.mirror_X);
        ASSERT_NE(p.maskData, nullptr);
        const YShiftProcessor::SInParam& y = shifts[i]->YShiftProcessorParam_Get();
        EXPECT_EQ(y.maskData, p.maskData);
        EXPECT_EQ(y.inputProcessor, readers[i]->OutputProcessor());
        EXPECT_EQ(y.width, 1440);
        EXPECT_EQ(y.bitsPerPixel, 2);
        EXPECT_EQ(y.alignBytesPerLine, 2);
        EXPECT_EQ(y.bandHeight, 25);
    }
    // K and C sit 5 mm above M and Y: the same Y offset in pairs, the largest shared.
    EXPECT_EQ(shifts[0]->YShiftProcessorParam_Get().shift, shifts[1]->YShiftProcessorParam_Get().shift);
    EXPECT_EQ(shifts[2]->YShiftProcessorParam_Get().shift, shifts[3]->YShiftProcessorParam_Get().shift);
    EXPECT_NE(shifts[0]->YShiftProcessorParam_Get().shift, shifts[2]->YShiftProcessorParam_Get().shift);
    builder.Stop();
    EXPECT_TRUE(builder.WaitExit());
}

TEST_F(SrcBandReaderTest, ColourRecordsFollowTheSplitTheCombinationAndTheLinkKind)
{
    // A resolution split of 2 x 2: the split reader classes, each colour its own share.
    Group_Change([](CColorGroupInfo& group) {
        group.SplitRes_list = {SSplitResEntry{0, 0, 0, 0, SSplitResParam{2, 2}}};
        group.SplitIndex_list = {0, 1, 2, 3};
    });
    ASSERT_TRUE(Group_Prepare());
    {
        SrcBandReader builder;
        ASSERT_TRUE(builder.Create(BuilderParam()));
        ASSERT_EQ(builder.ColorDataReader_list().size(), 4u);
        for (int i = 0; i < 4; ++i)
        {
            ColorDataReader_Base* reader = builder.ColorDataReader_list()[static_cast<size_t>(i)];
            EXPECT_NE(dynamic_cast<CColorDataReader_Rip_MF_Base*>(reader), nullptr) << i;
            EXPECT_EQ(reader->ColorDataReaderParam().splitIndex, i);
            EXPECT_EQ(builder.YShiftProcessor_list()[static_cast<size_t>(i)]->YShiftProcessorParam_Get().width, 720);
        }
    }
    Group_Change([](CColorGroupInfo& group) {
        group.SplitRes_list = {SSplitResEntry{}};
        group.SplitIndex_list.clear();
    });

    // K combined with C: read as the OR of both planes.
    ASSERT_TRUE(GC_Helper::DPOption().ColorCombine_list_Set(
        {{static_cast<int32_t>(EColorCode::K), static_cast<int32_t>(EColorCode::C)}}, false));
    ASSERT_TRUE(Group_Prepare());
    {
        SrcBandReader builder;
        ASSERT_TRUE(builder.Create(BuilderParam()));
        ColorDataReader_Base* k = builder.ColorDataReader_list()[0];
        EXPECT_NE(dynamic_cast<CColorDataReader_Custom*>(k), nullptr);
        EXPECT_EQ(k->ColorDataReaderParam().colorKind, 2);
        EXPECT_EQ(k->ColorDataReaderParam().customOperation, ECustomColorOperation::Or);
        EXPECT_EQ(k->ColorDataReaderParam().srcColorIndex_list, (std::vector<int>{3, 0}));
        EXPECT_NE(dynamic_cast<CColorDataReader_Rip*>(builder.ColorDataReader_list()[1]), nullptr);
    }
    ASSERT_TRUE(GC_Helper::DPOption().ColorCombine_list_Set({}, false));

    // X mirror: never over the network link; over USB the job's or the unit's flag, unless the data
    // procedure is kind 5.
    const struct
    {
        const char* name;
        ECommunicationType link;
        bool jobMirror, unitMirror;
        int procedureKind;
        bool mirror;
    } cases[] = {
        {"network, job mirrors", ECommunicationType::NetWork, true, true, 0, false},
        {"USB, job mirrors", ECommunicationType::USB2, true, false, 0, true},
        {"USB, unit mirrors", ECommunicationType::USB3, false, true, 0, true},
        {"USB, nothing mirrors", ECommunicationType::USB2, false, false, 0, false},
        {"USB, procedure kind 5", ECommunicationType::USB2, true, true, 5, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        SCB_CommonData link = Fendrake::CommonBasic().CommonData();
        link.CommunicationType = c.link;
        ASSERT_TRUE(Fendrake::CommonBasic().CommonData(link, false));
        SDPOption_Common common = GC_Helper::DPOption().Common();
        common.Words[SDPOption_Common::Word_DataProcedureKind] = c.procedureKind;
        ASSERT_TRUE(GC_Helper::DPOption().Common_Set(common, false));
        Group_Change([&](CColorGroupInfo& group) { group.Items[1].mirrorX = c.unitMirror; });
        ASSERT_TRUE(Group_Prepare());
        ASSERT_TRUE(m_job->IsMirror_X_Set(L"G4", c.jobMirror));
        SrcBandReader builder;
        ASSERT_TRUE(builder.Create(BuilderParam()));
        EXPECT_EQ(builder.ColorDataReader_list()[1]->ColorDataReaderParam().mirror_X, c.mirror);
        EXPECT_EQ(builder.ColorDataReader_list()[0]->ColorDataReaderParam().mirror_X, c.mirror && c.jobMirror);
    }
}

TEST_F(SrcBandReaderTest, AColourOfUnknownKindFailsAfterTheSourceAndTheDispatcherStarted)
{
    Group_Change([](CColorGroupInfo& group) { group.Items[2].colorDataSource = 3; });
    ASSERT_TRUE(Group_Prepare());
    CErrorLogMark mark;
    SrcBandReader builder;
    EXPECT_FALSE(builder.Create(BuilderParam()));
    EXPECT_TRUE(mark.Has("failure"));
    ASSERT_NE(builder.SourceBandReader_Get(), nullptr);
    ASSERT_NE(builder.SourceBandDispatcher_Get(), nullptr);
    EXPECT_TRUE(builder.SourceBandDispatcher_Get()->joinable());
    EXPECT_EQ(builder.ColorDataReader_list().size(), 2u);
    EXPECT_TRUE(builder.YShiftProcessor_list().empty());
    // Stop and wait only for what exists.
    EXPECT_TRUE(builder.Stop());
    EXPECT_TRUE(builder.WaitExit());
    EXPECT_FALSE(builder.SourceBandDispatcher_Get()->joinable());
}

TEST_F(SrcBandReaderTest, RefusesValuesTheChainCannotSizeAndDeletesAFailedStage)
{
    ASSERT_TRUE(Group_Prepare());
    const SRipJobInfo prepared = Param().JobInfo();
    SRipJobInfo noLine = prepared;
    noLine.BytesPerLine = 0;
    ASSERT_TRUE(Param().JobInfo(noLine));
    {
        CErrorLogMark mark;
        SrcBandReader builder;
        EXPECT_FALSE(builder.Create(BuilderParam()));
        EXPECT_TRUE(mark.Has("failure"));
        EXPECT_EQ(builder.SourceBandReader_Get(), nullptr);
    }
    ASSERT_TRUE(Param().JobInfo(prepared));

    // A file that no reader accepts: the file reader's Create fails and the reader is gone at once.
    std::filesystem::resize_file(std::filesystem::path(m_job->JobFileFullPath()), 0);
    CErrorLogMark mark;
    SrcBandReader builder;
    EXPECT_FALSE(builder.Create(BuilderParam()));
    EXPECT_TRUE(mark.Has("failure"));
    EXPECT_EQ(builder.SourceBandReader_Get(), nullptr);
    EXPECT_EQ(builder.SourceBandDispatcher_Get(), nullptr);
    EXPECT_TRUE(builder.Stop());
    EXPECT_TRUE(builder.WaitExit());
}

TEST_F(SrcBandReaderTest, ABuilderDestroyedWhileItsChainRunsStopsAndJoinsEveryStage)
{
    ASSERT_TRUE(Group_Prepare());
    auto builder = std::make_unique<SrcBandReader>();
    ASSERT_TRUE(builder->Create(BuilderParam()));
    // Nobody drains the outputs: every stage is busy or waiting. No Stop, no WaitExit.
    ASSERT_TRUE(Eventually([&] {
        return builder->YShiftProcessor_list()[3]->OutputProcessor_Get()->full_element_count() > 0;
    }));
    CErrorLogMark mark;
    builder.reset();
    EXPECT_FALSE(mark.Has("still runs"));
}

TEST_F(SrcBandReaderTest, AnIncompleteFileWithoutTheServerIsFollowedByTheFileReader)
{
    ASSERT_TRUE(Group_Prepare({}, L"G4", 30));
    CErrorLogMark mark;
    SrcBandReader builder;
    ASSERT_TRUE(builder.Create(BuilderParam()));
    EXPECT_EQ(builder.SourceBandReceiver_Get(), nullptr);
    ASSERT_NE(builder.SourceBandReader_Get(), nullptr);
    // Rows 30 to 39 never come: the reader waits for them until the owner stops it.
    ASSERT_TRUE(Eventually([&] { return mark.Has("Wait Rip File Data..."); }));
    EXPECT_FALSE(builder.SourceBandReader_Get()->OutputProcessor_Get()->complete_flag_get());
    builder.Stop();
    EXPECT_TRUE(builder.WaitExit());
}

// A stage that ends mid-stream without completing its output (as a failing stage does; here a colour
// reader made to end) is named, while stages that wait for data are no failure.
TEST_F(SrcBandReaderTest, AStageEndedWithoutCompletingItsOutputIsNamed)
{
    // Rows 30 to 39 never come: every stage waits for more.
    ASSERT_TRUE(Group_Prepare({}, L"G4", 30));
    SrcBandReader builder;
    std::string stage;
    EXPECT_FALSE(builder.StageFailure_Get(stage)); // nothing built
    CErrorLogMark mark;
    ASSERT_TRUE(builder.Create(BuilderParam()));
    ASSERT_TRUE(Eventually([&] { return mark.Has("Wait Rip File Data..."); }));
    EXPECT_FALSE(builder.StageFailure_Get(stage)) << stage;

    builder.ColorDataReader_list()[2]->Stop();
    ASSERT_TRUE(Eventually([&] { return builder.StageFailure_Get(stage); }));
    EXPECT_EQ(stage, "ColorDataReader 2");
    EXPECT_FALSE(builder.YShiftProcessor_list()[2]->OutputProcessor_Get()->complete_flag_get());
    builder.Stop();
    EXPECT_TRUE(builder.WaitExit());
}

struct SChainCase
{
    const char* name;
    SJobLayout layout;
    bool forward;
    std::function<void()> settings;
    int split = 1;                            // the same in X and Y; colour i takes share i
    std::vector<int> kPlanes = {3};           // the planes K is made of
};

int PlaneOf(EColorCode code)
{
    return CRipParserPlug_Base::ColorCode_2_Index(Planes4(), code);
}

TEST_F(SrcBandReaderTest, EveryColourOutputIsItsPlaneOfTheRegionBetweenItsBlankLines)
{
    const SChainCase cases[] = {
        {"one copy, whole image, forward", {}, true, nullptr},
        {"mirrored in Y: backward", {1, 1, 0, 0, false, 0, 0, 0, 0, true}, false, nullptr},
        {"copies 2 x 3, 7 pixels and 4 rows apart, region", {2, 3, 7, 4, true, 101, 3, 333, 30, false}, true, nullptr},
        {"backward copies", {1, 2, 0, 9, true, 0, 5, 1440, 20, true}, false, nullptr},
        {"2 x 2 split",
         {1, 2, 0, 3, false},
         true,
         [] {
             CColorGroupInfo* group = nullptr;
             ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_by_Key(L"G4", group));
             group->SplitRes_list = {SSplitResEntry{0, 0, 0, 0, SSplitResParam{2, 2}}};
             group->SplitIndex_list = {0, 1, 2, 3};
         },
         2},
        {"K as the OR of K and M", {}, true,
         [] {
             ASSERT_TRUE(GC_Helper::DPOption().ColorCombine_list_Set(
                 {{static_cast<int32_t>(EColorCode::K), static_cast<int32_t>(EColorCode::M)}}, false));
         },
         1, {3, 1}},
    };
    for (const SChainCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case from the fixture's settings.
        GC_Helper::Store_Reload();
        tessalinetest::Cart_Set();
        if (c.settings)
            c.settings();
        ASSERT_TRUE(Group_Prepare(c.layout));
        SrcBandReader builder;
        ASSERT_TRUE(builder.Create(BuilderParam()));
        EXPECT_EQ(builder.SourceBandReader_Get()->IsForward(), c.forward);
        const std::vector<SColourOutput> outputs = Outputs_Drain(builder);
        ASSERT_EQ(outputs.size(), 4u);
        for (size_t i = 0; i < outputs.size(); ++i)
        {
            SCOPED_TRACE("colour " + std::to_string(i));
            SColourSource source;
            source.planes = i == 0 ? c.kPlanes : std::vector<int>{PlaneOf(G4Colours()[i])};
            source.splitCount_X = source.splitCount_Y = c.split;
            source.splitIndex = c.split > 1 ? static_cast<int>(i) : -1;
            Output_Expect(outputs[i], Colour_Expected(source, c.forward));
        }
        // Every stage has ended, or ends, with its output complete: no stage failure.
        std::string stage;
        EXPECT_FALSE(builder.StageFailure_Get(stage)) << stage;
        builder.Stop();
        EXPECT_TRUE(builder.WaitExit());
    }
}
} // namespace
