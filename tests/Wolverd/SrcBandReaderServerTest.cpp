// The stage builder beside the print-data server on loopback: the receiver only for the client's own
// hot-folder file, and the same job through the server giving the same outputs as from its file.
#include "ServerTestSupport.h"

#include "COnlinePortMonitor_Ve1.h"
#include "ChainFixture.h"
#include "PS_Helper.h"
#include "Ravenholt.h"
#include "SourceBandDispatcher.h"
#include "SourceBandReader.h"
#include "SourceBandReceiver.h"

using namespace wolverdtest;

namespace
{
class SrcBandReaderServerTest : public CChainTest
{
protected:
    void SetUp() override
    {
        CChainTest::SetUp();
        // The default print way prints "ColorGroup_1": the server's check of a received job needs it.
        std::vector<CColorGroupInfo> groups = GC_Helper::ColorGroup().ItemInfo_list();
        CColorGroupInfo printWayGroup = groups.front();
        printWayGroup.Key = L"ColorGroup_1";
        groups.push_back(printWayGroup);
        ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set(groups, false));
        SDPOption_Common common = GC_Helper::DPOption().Common();
        common.Words[SDPOption_Common::Word_PrintDataServerPort] = 0;
        ASSERT_TRUE(GC_Helper::DPOption().Common_Set(common, false));
        std::error_code ec;
        std::filesystem::remove_all(servertest::HotFolder(), ec);
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        ASSERT_TRUE(Ravenholt::Initialize());
        m_server = dynamic_cast<COnlinePortMonitor_Ve1*>(Ravenholt_Global::OnlinePortMonitor());
        ASSERT_NE(m_server, nullptr);
        ASSERT_TRUE(servertest::Until([&] { return m_server->BoundPort_Get() != 0 && m_server->ProcessState_Get() == 4; }));
    }
    void TearDown() override
    {
        m_client.reset();
        EXPECT_TRUE(Ravenholt::UnInitialize());
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        CChainTest::TearDown();
    }

    // Connects and sends the job's header; returns the hot-folder file the server announced.
    std::wstring Job_Announce()
    {
        m_raster = SRasterShape{m_shape.width, m_shape.height, m_shape.bitsPerPixel, m_shape.colorCount};
        const size_t before = servertest::Message41_Paths().size();
        m_client = std::make_unique<servertest::CClient>(m_server->BoundPort_Get());
        EXPECT_TRUE(m_client->Connected());
        const SRipFileHeadInfo_QH_0x4557524B_1 header = RasterHeader(m_raster);
        EXPECT_TRUE(m_client->Send(&header, sizeof header));
        EXPECT_TRUE(servertest::Until([&] { return servertest::Message41_Paths().size() > before; }));
        std::wstring path;
        EXPECT_TRUE(Ravenholt::HotFolderFilePath_Get(path));
        return path;
    }

    // The job record of a file as the print queue would make it, prepared for G4.
    bool Group_Prepare_File(const std::wstring& path)
    {
        m_job = tessalinetest::Job_Make(m_shape, path);
        ColorDensity_Array densities;
        std::vector<SColorDensity> list;
        for (EColorCode code : Planes4())
            list.push_back({code, 100, 0, 1});
        EXPECT_TRUE(densities.ColorDensity_list(list));
        EXPECT_TRUE(m_job->colorDensityParamArray(densities));
        Param().PrintType(EPrintType::Job_Scanning);
        EXPECT_TRUE(Param().JobInformation(m_job));
        return Param().Print_Prepare() && Param().PrintWay_Prepare() && Param().ColorGroup_Prepare(L"G4");
    }

    // The job's body as a client sends it: the rows of the encoded raster file.
    std::vector<uint8_t> Body() const
    {
        std::vector<uint8_t> body;
        for (int row = 0; row < m_raster.height; ++row)
            for (int plane = 0; plane < m_raster.colorCount; ++plane)
            {
                const std::vector<uint8_t> line = RasterLine(m_raster, row, plane);
                body.insert(body.end(), line.begin(), line.end());
            }
        return body;
    }

    COnlinePortMonitor_Ve1* m_server = nullptr;
    std::unique_ptr<servertest::CClient> m_client;
};

TEST_F(SrcBandReaderServerTest, TheReceiverServesOnlyTheClientsOwnFile)
{
    const std::wstring clientFile = Job_Announce();
    ASSERT_FALSE(clientFile.empty());
    ASSERT_TRUE(m_server->IsRunningOfClient());

    // Another job whose file is still being written: the file reader, although a client is connected.
    ASSERT_TRUE(Group_Prepare({}, L"G4", 10));
    {
        SrcBandReader builder;
        ASSERT_TRUE(builder.Create(BuilderParam()));
        EXPECT_EQ(builder.SourceBandReceiver_Get(), nullptr);
        EXPECT_NE(builder.SourceBandReader_Get(), nullptr);
        builder.Stop();
        EXPECT_TRUE(builder.WaitExit());
    }
    // A complete file: the file reader as well.
    ASSERT_TRUE(Group_Prepare());
    {
        SrcBandReader builder;
        ASSERT_TRUE(builder.Create(BuilderParam()));
        EXPECT_EQ(builder.SourceBandReceiver_Get(), nullptr);
        EXPECT_NE(builder.SourceBandReader_Get(), nullptr);
    }
    // The client's header-only file, named by another path to the same file: the receiver.
    const std::filesystem::path roundabout =
        FileHelper::fs_path(clientFile).parent_path() / "." / FileHelper::fs_path(clientFile).filename();
    ASSERT_TRUE(Group_Prepare_File(FileHelper::wide_path_get(roundabout)));
    SrcBandReader builder;
    ASSERT_TRUE(builder.Create(BuilderParam()));
    EXPECT_NE(builder.SourceBandReceiver_Get(), nullptr);
    EXPECT_EQ(builder.SourceBandReader_Get(), nullptr);
    EXPECT_EQ(builder.SourceBandDispatcher_Get()->SourceBandDispatcherParam_Get().inputProcessor,
              builder.SourceBandReceiver_Get()->OutputProcessor_Get());
    // The owner's stop ends the receiver, whose end closes the client's connection.
    builder.Stop();
    EXPECT_TRUE(builder.WaitExit());
    EXPECT_TRUE(m_client->ClosedByServer());
}

// A job the server announced whose client left before its print: the print is cancelled at once with
// one line (message 18), never read as a file that would wait for its data for ever.
TEST_F(SrcBandReaderServerTest, AServedJobWhoseClientIsGoneIsCancelledNotReadAsAFile)
{
    const std::wstring clientFile = Job_Announce();
    ASSERT_FALSE(clientFile.empty());
    m_client.reset();
    // The server lets the client go and listens again; the file stays in the hot folder.
    ASSERT_TRUE(servertest::Until([&] { return m_server->ProcessState_Get() == 4 && !m_server->IsRunningOfClient(); }));
    ASSERT_TRUE(std::filesystem::exists(FileHelper::fs_path(clientFile)));
    EXPECT_TRUE(Ravenholt::HotFolderFile_IsServed(clientFile));
    ASSERT_TRUE(Group_Prepare_File(clientFile));
    settingstest::CErrorLogMark mark;
    const size_t cancels = servertest::Message_Count(EBrannochId::Print_Cancel);
    SrcBandReader builder;
    EXPECT_FALSE(builder.Create(BuilderParam()));
    EXPECT_EQ(builder.SourceBandReader_Get(), nullptr);
    EXPECT_EQ(builder.SourceBandReceiver_Get(), nullptr);
    EXPECT_TRUE(mark.Has("is gone; the print is cancelled")) << mark.Text();
    EXPECT_FALSE(mark.Has("Wait Rip File Data..."));
    EXPECT_EQ(servertest::Message_Count(EBrannochId::Print_Cancel), cancels + 1);
}

TEST_F(SrcBandReaderServerTest, TheSameJobThroughTheServerGivesTheSameOutputsAsFromItsFile)
{
    ASSERT_TRUE(Group_Prepare());
    std::vector<SColourOutput> fromFile;
    {
        SrcBandReader builder;
        ASSERT_TRUE(builder.Create(BuilderParam()));
        fromFile = Outputs_Drain(builder);
    }
    for (const SColourOutput& out : fromFile)
        ASSERT_TRUE(out.complete);
    const std::wstring clientFile = Job_Announce();
    ASSERT_TRUE(Group_Prepare_File(clientFile));
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    SrcBandReader builder;
    ASSERT_TRUE(builder.Create(BuilderParam()));
    ASSERT_NE(builder.SourceBandReceiver_Get(), nullptr);
    const std::vector<uint8_t> body = Body();
    std::thread sender([&] {
        // Pieces that do not end on a line.
        for (size_t at = 0; at < body.size(); at += 10007)
            m_client->Send(body.data() + at, std::min<size_t>(10007, body.size() - at));
    });
    const std::vector<SColourOutput> fromServer = Outputs_Drain(builder);
    sender.join();
    ASSERT_EQ(fromServer.size(), fromFile.size());
    for (size_t i = 0; i < fromFile.size(); ++i)
    {
        SCOPED_TRACE("colour " + std::to_string(i));
        EXPECT_TRUE(fromServer[i].complete);
        EXPECT_EQ(fromServer[i].bandCount, fromFile[i].bandCount);
        EXPECT_TRUE(fromServer[i].lines == fromFile[i].lines);
    }
    EXPECT_TRUE(m_client->ClosedByServer());
}
} // namespace
