// The print-data server thread over real loopback sockets: whole jobs, cancels, stops and hostile peers.
#include "ServerTestSupport.h"

#include "CMergeRipFile_Processor.h"
#include "CPrintDataStream.h"
#include "StringUtils.h"

using namespace servertest;

TEST_F(CServerTest, JobCycleGivesTheFileTheFormAndTheDataIntact)
{
    const auto shape = Shape(7);
    const auto header = rastertest::Header_Make(shape);
    std::wstring path;
    EXPECT_FALSE(server->HotFolderFilePath_Get(path)) << "no file before a job";
    EXPECT_EQ(nullptr, server->OutputProcessor_Get());

    CClient client(port);
    ASSERT_TRUE(client.Send(header));
    ASSERT_TRUE(Until([] { return Message41_Paths().size() == 1; }));
    ASSERT_TRUE(server->HotFolderFilePath_Get(path));
    EXPECT_EQ(StringUtils::wstring_2_u16string(path), Message41_Paths()[0]) << "UTF-16 without terminator";
    EXPECT_EQ(HotFolder(), FileHelper::fs_path(path).parent_path());
    EXPECT_EQ(header, rastertest::File_Read(FileHelper::fs_path(path))) << "the header as received";
    EXPECT_TRUE(server->IsRunningOfClient());
    SRipFileHeadInfo_QH_0x4557524B_1 form{};
    ASSERT_TRUE(server->RipFileHeaderInfo_Get(form));
    EXPECT_EQ(0, std::memcmp(&form, header.data(), sizeof form));

    // Waiting to print: message 41 comes again about every 5 s of clock time.
    ASSERT_TRUE(Until([] { return Message41_Paths().size() >= 2; }));
    const auto body = Body(shape);
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    ASSERT_TRUE(client.Send(body));
    auto* pool = server->OutputProcessor_Get();
    ASSERT_NE(nullptr, pool);
    EXPECT_EQ(body, Drain(*pool, body.size()));
    // Every announced byte arrived: the server closes, then waits for the receiver's completion.
    EXPECT_TRUE(client.ClosedByServer());
    EXPECT_TRUE(server->IsRunningOfClient());
    EXPECT_TRUE(server->HotFolderFilePath_Get(path));
    EXPECT_TRUE(server->StopCurrentClientConnection());
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    ASSERT_TRUE(Until([&] { return server->ProcessState_Get() == 4 && !server->IsRunningOfClient(); }));
    EXPECT_FALSE(server->HotFolderFilePath_Get(path)) << "the file belongs to the connection until the next listen";
    EXPECT_EQ(0u, Message_Count(EBrannochId::Print_Cancel));

    // A second job in the same second keeps both files.
    Job_ServeIntact(Shape(3));
    EXPECT_EQ(2u, HotFolder_FileCount());
}

TEST_F(CServerTest, ShortHeaderGivesA48ByteFileAndTheConvertedForm)
{
    auto shape = Shape(2);
    shape.magic = 0x6D626F71;
    const auto header = rastertest::Header_Make(shape);
    ASSERT_EQ(48u, header.size());
    CClient client(port);
    ASSERT_TRUE(client.Send(header));
    ASSERT_TRUE(Until([] { return Message41_Paths().size() == 1; }));
    std::wstring path;
    ASSERT_TRUE(server->HotFolderFilePath_Get(path));
    EXPECT_EQ(header, rastertest::File_Read(FileHelper::fs_path(path)));
    SRipFileHeadInfo_QH_0x4557524B_1 form{};
    ASSERT_TRUE(server->RipFileHeaderInfo_Get(form));
    EXPECT_EQ(0x4557524Bu, form.Magic);
    EXPECT_EQ(1, form.Reserved_4);
    EXPECT_EQ(1, form.PrintDirection);
    EXPECT_EQ(0, form.PassNum);
    EXPECT_EQ(72, form.Width);
    EXPECT_EQ(2, form.Height);
    EXPECT_EQ(18, form.BytesPerLine);
    client.Close();
}

TEST_F(CServerTest, HeightZeroQueuesOneEmptyBufferAndCloses)
{
    CClient client(port);
    ASSERT_TRUE(client.Send(rastertest::Header_Make(Shape(0))));
    ASSERT_TRUE(Until([] { return Message41_Paths().size() == 1; }));
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    EXPECT_TRUE(client.ClosedByServer());
    auto pool = server->OutputProcessor_Share();
    ASSERT_TRUE(pool);
    ExpandBuffer* buffer = nullptr;
    ASSERT_TRUE(pool->full_pop(buffer, 5000));
    EXPECT_EQ(0, buffer->m_validLen);
    pool->empty_push(buffer, 100);
    EXPECT_EQ(0, pool->full_element_count());
}

TEST_F(CServerTest, ReceiverStopDuringABlockedReadCancelsThePrint)
{
    const auto shape = Shape(50);
    CClient client(port);
    ASSERT_TRUE(client.Send(rastertest::Header_Make(shape)));
    ASSERT_TRUE(Until([] { return Message41_Paths().size() == 1; }));
    const auto body = Body(shape);
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    ASSERT_TRUE(client.Send(body.data(), 100)); // then silence: the server waits inside the data
    ASSERT_TRUE(Until([&] { return server->ProcessState_Get() == 20; }));
    settingstest::CErrorLogMark log;
    EXPECT_TRUE(server->StopCurrentClientConnection());
    ASSERT_TRUE(Until([] { return Message_Count(EBrannochId::Print_Cancel) == 1; }, 5)) << "the read returns at once";
    EXPECT_TRUE(client.ClosedByServer());
    ASSERT_TRUE(Until([&] { return server->ProcessState_Get() == 3 || server->ProcessState_Get() == 4; }));
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    Job_ServeIntact(Shape(4));
}

TEST_F(CServerTest, ReceiverStopBetweenChunksEndsWithoutACancel)
{
    // More data than the 100 buffers hold, and no consumer: the server waits for an empty buffer.
    const auto shape = Shape(400000);
    CClient client(port);
    ASSERT_TRUE(client.Send(rastertest::Header_Make(shape)));
    ASSERT_TRUE(Until([] { return Message41_Paths().size() == 1; }));
    // Built before printing starts: the server counts its stall time from then on.
    const auto body = Body(shape);
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    std::thread sender([&] { client.Send(body); });
    auto pool = server->OutputProcessor_Share();
    ASSERT_TRUE(Until([&] { return pool->full_element_count() == PrintDataStream_PoolBuffers; }));
    ASSERT_TRUE(Until([&] { return server->ProcessState_Get() == 19; }));
    EXPECT_TRUE(server->StopCurrentClientConnection());
    ASSERT_TRUE(Until([&] { return server->ProcessState_Get() == 3 || server->ProcessState_Get() == 4; }));
    sender.join();
    EXPECT_EQ(0u, Message_Count(EBrannochId::Print_Cancel));
}

TEST_F(CServerTest, StopDuringAcceptEndsTheThreadAtOnce)
{
    ASSERT_EQ(4, server->ProcessState_Get());
    EXPECT_TRUE(server->StopAndWaitExit(5000)) << "the blocked accept returns at once";
    EXPECT_FALSE(server->joinable());
}

TEST_F(CServerTest, StopDuringTheDataEndsTheReadAsABrokenConnection)
{
    const auto shape = Shape(50);
    CClient client(port);
    ASSERT_TRUE(client.Send(rastertest::Header_Make(shape)));
    ASSERT_TRUE(Until([] { return Message41_Paths().size() == 1; }));
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    ASSERT_TRUE(Until([&] { return server->ProcessState_Get() == 20; }));
    EXPECT_TRUE(server->StopAndWaitExit(5000));
    EXPECT_TRUE(client.ClosedByServer());
}

TEST_F(CServerTest, ReceiverHoldingThePreviousPoolOutlivesTheNextJob)
{
    const auto first = Shape(4);
    CClient client(port);
    ASSERT_TRUE(client.Send(rastertest::Header_Make(first)));
    ASSERT_TRUE(Until([] { return Message41_Paths().size() == 1; }));
    const auto body = Body(first);
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    ASSERT_TRUE(client.Send(body));
    EXPECT_TRUE(client.ClosedByServer());
    auto held = server->OutputProcessor_Share();
    ASSERT_TRUE(held);
    // Printing stops without the receiver's completion: the server moves on to the next client.
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    CClient second(port);
    ASSERT_TRUE(second.Send(rastertest::Header_Make(Shape(2))));
    ASSERT_TRUE(Until([] { return Message41_Paths().size() == 2; }));
    EXPECT_NE(held.get(), server->OutputProcessor_Get());
    EXPECT_EQ(body, Drain(*held, body.size())) << "the held pool still holds the first job's lines";
}

TEST_F(CServerTest, HotFolderThatCannotBeWrittenEndsThatConnectionOnly)
{
    // A file where the folder should be: not even root can write into it.
    fs::create_directories(HotFolder().parent_path());
    rastertest::File_Write(HotFolder(), {1, 2, 3});
    CClient client(port);
    ASSERT_TRUE(client.Send(rastertest::Header_Make(Shape(2))));
    EXPECT_TRUE(client.ClosedByServer());
    ASSERT_TRUE(Until([&] { return server->ProcessState_Get() == 4; }));
    EXPECT_TRUE(server->joinable());
    EXPECT_TRUE(Message41_Paths().empty());
    fs::remove(HotFolder());
    Job_ServeIntact(Shape(3));
}

TEST_F(CServerTest, RefusedHotFolderClosesTheConnectionAndWritesNothing)
{
    // The root is no hot folder: its path is empty, and the writer takes no relative name for it.
    ASSERT_TRUE(GC_Helper::HotFolder().HotFolder_Set(SHotFolder{L"/"}, false));
    ASSERT_EQ(L"", GC_Helper::DPConfig().HotFolderPath());
    const auto before = std::distance(fs::directory_iterator(fs::current_path()), fs::directory_iterator());
    CClient client(port);
    ASSERT_TRUE(client.Send(rastertest::Header_Make(Shape(2))));
    EXPECT_TRUE(client.ClosedByServer());
    ASSERT_TRUE(Until([&] { return server->ProcessState_Get() == 4; }));
    EXPECT_TRUE(Message41_Paths().empty());
    EXPECT_EQ(before, std::distance(fs::directory_iterator(fs::current_path()), fs::directory_iterator()));
}

// (A connection taken while the printer is busy: ServedWholeTest.)
TEST_F(CServerTest, AHeaderArrivingWhileThePrinterIsBusyWaitsForReady)
{
    CClient client(port);
    ASSERT_TRUE(Until([&] { return server->ProcessState_Get() == 7; }));
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Busy);
    ASSERT_TRUE(client.Send(rastertest::Header_Make(Shape(2))));
    ASSERT_TRUE(Until([&] { return server->ProcessState_Get() == 14; }));
    EXPECT_TRUE(Message41_Paths().empty());
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    ASSERT_TRUE(Until([] { return Message41_Paths().size() == 1; }));
}

TEST_F(CServerTest, MergedJobFromTheMergeProcessorArrivesIntact)
{
    auto a = Shape(9, 128, 32), b = Shape(9, 128, 32);
    a.colorCount = b.colorCount = 2;
    b.seed = 77;
    SMergeRipParam param;
    param.Job_1_FilePath = rastertest::Raster_Write("out/job1.prt", a);
    param.Job_2_FilePath = rastertest::Raster_Write("out/job2.prt", b);
    param.Output_FilePath = FileHelper::wide_path_get(fs::absolute("out/merged.prt"));
    {
        CMergeRipFile_Processor toFile;
        ASSERT_TRUE(toFile.Create(param));
        ASSERT_TRUE(toFile.Wait_Exit(20000));
    }
    const auto merged = rastertest::File_Read("out/merged.prt");
    ASSERT_GT(merged.size(), 84u);

    // The merge processor finds the server on the port of the data-processing options.
    SDPOption_Common common = GC_Helper::DPOption().Common();
    common.Words[SDPOption_Common::Word_PrintDataServerPort] = port;
    ASSERT_TRUE(GC_Helper::DPOption().Common_Set(common, false));
    param.IsSendToServer = true;
    CMergeRipFile_Processor toServer;
    ASSERT_TRUE(toServer.Create(param));
    ASSERT_TRUE(Until([] { return Message41_Paths().size() == 1; }));
    SRipFileHeadInfo_QH_0x4557524B_1 form{};
    ASSERT_TRUE(server->RipFileHeaderInfo_Get(form));
    EXPECT_EQ(4, form.ColorCount);
    std::wstring path;
    ASSERT_TRUE(server->HotFolderFilePath_Get(path));
    auto received = rastertest::File_Read(FileHelper::fs_path(path));
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    const auto body = Drain(*server->OutputProcessor_Share(), merged.size() - received.size());
    received.insert(received.end(), body.begin(), body.end());
    EXPECT_EQ(merged, received);
    ASSERT_TRUE(toServer.Wait_Exit(20000));
    server->StopCurrentClientConnection();
}

TEST_F(CServerTest, FailedAcceptWaitsAndListensAgain)
{
    server->AcceptFaults_Set(3);
    // The accept already pending takes this short connection; the faults hit the tries after it.
    CClient(port).Close();
    ASSERT_TRUE(Until([&] { return server->AcceptErrors_Get() == 3; })) << "each failure waits, then listens again";
    EXPECT_TRUE(server->joinable());
    Job_ServeIntact(Shape(3));
}

// The reader of an earlier connection that ends once the server has the next client (a cut job's
// print ending late) leaves that client alone; the current reader's stop closes it.
TEST_F(CServerTest, TheReaderOfAnEarlierConnectionDoesNotStopTheNextOne)
{
    const auto shape = Shape(3);
    const size_t before = Message41_Paths().size();
    std::shared_ptr<CRyxPtrQueueBuffer<ExpandBuffer>> first;
    {
        CClient client(port);
        ASSERT_TRUE(client.Send(rastertest::Header_Make(shape)));
        ASSERT_TRUE(Until([&] { return Message41_Paths().size() > before; }));
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
        first = server->OutputProcessor_Share();
        ASSERT_TRUE(first);
        const auto body = Body(shape);
        ASSERT_TRUE(client.Send(body));
        EXPECT_EQ(body, Drain(*first, body.size()));
        EXPECT_TRUE(server->StopClientConnection_Of(first.get()));
        EXPECT_TRUE(client.ClosedByServer());
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        ASSERT_TRUE(Until([&] { return server->ProcessState_Get() == 4 && !server->IsRunningOfClient(); }));
    }
    CClient next(port);
    ASSERT_TRUE(next.Send(rastertest::Header_Make(shape)));
    ASSERT_TRUE(Until([&] { return Message41_Paths().size() > before + 1; }));
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    const auto current = server->OutputProcessor_Share();
    ASSERT_TRUE(current);
    ASSERT_NE(current, first);
    EXPECT_TRUE(server->StopClientConnection_Of(first.get()));
    const auto body = Body(shape);
    ASSERT_TRUE(next.Send(body));
    EXPECT_EQ(body, Drain(*current, body.size())) << "the next client's data was cut";
    EXPECT_TRUE(server->StopClientConnection_Of(current.get()));
    EXPECT_TRUE(next.ClosedByServer());
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    ASSERT_TRUE(Until([&] { return server->ProcessState_Get() == 4 && !server->IsRunningOfClient(); }));
}
