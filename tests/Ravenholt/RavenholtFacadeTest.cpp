// The static facade: the variant the settings choose, its life cycle, and its answers without a server.
#include "ServerTestSupport.h"

#include "Ravenholt.h"
#include "IOnlinePortMonitor.h"

using namespace servertest;

namespace
{
class RavenholtFacade : public CServerSettings
{
protected:
    void TearDown() override
    {
        EXPECT_TRUE(Ravenholt::UnInitialize());
        CServerSettings::TearDown();
    }
    void Variant_Set(int32_t variant)
    {
        SDPConfig_Common common = GC_Helper::DPConfig().CommonData();
        common.PrintDataServer_Variant = variant;
        ASSERT_TRUE(GC_Helper::DPConfig().CommonData_Set(common, false));
    }
};

void Facade_ExpectNoServer()
{
    EXPECT_FALSE(Ravenholt::IsRunningOfClient());
    EXPECT_EQ(nullptr, Ravenholt::OutputProcessor_Get());
    EXPECT_EQ(nullptr, Ravenholt::OutputProcessor_Share());
    SRipFileHeadInfo_QH_0x4557524B_1 header{};
    header.Width = 123;
    EXPECT_FALSE(Ravenholt::RipFileHeaderInfo_Get(header));
    EXPECT_EQ(123, header.Width) << "the record stays untouched";
    std::wstring path = L"kept";
    EXPECT_FALSE(Ravenholt::HotFolderFilePath_Get(path));
    EXPECT_EQ(L"kept", path);
    EXPECT_TRUE(Ravenholt::StopCurrentClientConnection());
    EXPECT_TRUE(Ravenholt::StopAndWaitExit());
    settingstest::CErrorLogMark log;
    EXPECT_FALSE(Ravenholt::Start());
    EXPECT_TRUE(log.Has("failure"));
}
} // namespace

TEST_F(RavenholtFacade, WithoutAServerEveryQueryAnswers)
{
    EXPECT_TRUE(Ravenholt::UnInitialize()) << "without Initialize";
    Facade_ExpectNoServer();
}

TEST_F(RavenholtFacade, VariantWordChoosesTheServer)
{
    // Variant 2 takes the compressed server when its component binds, else the plain one.
    const std::string missing = "/nonexistent/Compress.so";
    struct SCase
    {
        int32_t variant;
        std::string module; // empty: the stand-in beside the library
        bool server;
        bool compressed;
        size_t compressFailures;
    };
    ::setenv("COMPRESS_PORT", "0", 1);
    for (const SCase& c : {SCase{0, "", false, false, 0}, SCase{1, "", true, false, 0}, SCase{2, "", true, true, 0},
                           SCase{2, missing, true, false, 1}, SCase{2, NO_CREATE_VISION_MODULE, true, false, 1},
                           SCase{3, "", false, false, 0}})
    {
        SCOPED_TRACE(std::to_string(c.variant) + " " + c.module);
        Variant_Set(c.variant);
        CDLL_Vision_Compress::ModulePath_TestSet(c.module);
        settingstest::CErrorLogMark log;
        EXPECT_EQ(c.server, Ravenholt::Initialize());
        CDLL_Vision_Compress::ModulePath_TestSet({});
        EXPECT_EQ(c.compressFailures, log.Count("Create Vision Compress failure"));
        IOnlinePortMonitor* server = Ravenholt_Global::OnlinePortMonitor();
        auto* plain = dynamic_cast<COnlinePortMonitor_Ve1*>(server);
        auto* compressed = dynamic_cast<COnlinePortMonitor_Ve2*>(server);
        EXPECT_EQ(c.server && !c.compressed, plain != nullptr);
        EXPECT_EQ(c.compressed, compressed != nullptr);
        EXPECT_FALSE(c.module == NO_CREATE_VISION_MODULE && ::dlopen(NO_CREATE_VISION_MODULE, RTLD_LAZY | RTLD_NOLOAD))
            << "the refused module is unloaded with the discarded server";
        if (server)
        {
            EXPECT_TRUE(Until([&] { return plain ? plain->BoundPort_Get() != 0 : VisionPort_Get() != 0; }))
                << "listening";
            EXPECT_TRUE(Ravenholt::Initialize()) << "a second Initialize changes nothing";
            EXPECT_EQ(server, Ravenholt_Global::OnlinePortMonitor());
            EXPECT_TRUE(Ravenholt::Start()) << "already running";
        }
        else
        {
            EXPECT_TRUE(log.Has("failure"));
            Facade_ExpectNoServer();
        }
        EXPECT_TRUE(Ravenholt::UnInitialize());
        EXPECT_EQ(nullptr, Ravenholt_Global::OnlinePortMonitor());
    }
    ::unsetenv("COMPRESS_PORT");
}

TEST_F(RavenholtFacade, CompressedServerServesAJobAndUnInitializeReleasesItsComponent)
{
    ::setenv("COMPRESS_PORT", "0", 1);
    Variant_Set(2);
    ASSERT_TRUE(Ravenholt::Initialize());
    auto* server = dynamic_cast<COnlinePortMonitor_Ve2*>(Ravenholt_Global::OnlinePortMonitor());
    ASSERT_NE(nullptr, server);
    ASSERT_TRUE(Until([&] { return server->ProcessState_Get() == 4 && VisionPort_Get() != 0; }));
    Job_ServeIntact<CDeflateClient>(*server, VisionPort_Get(), Shape(6));
    EXPECT_TRUE(Ravenholt::UnInitialize());
    EXPECT_EQ(0, VisionPort_Get()) << "the component's object is released";
    EXPECT_FALSE(::dlopen(CDLL_Vision_Compress::ModulePath_Default().c_str(), RTLD_LAZY | RTLD_NOLOAD))
        << "and the module unloaded";
    ::unsetenv("COMPRESS_PORT");
}

TEST_F(RavenholtFacade, UnInitializeDuringTheDataBreaksTheJobAndJoins)
{
    ASSERT_TRUE(Ravenholt::Initialize());
    auto* server = dynamic_cast<COnlinePortMonitor_Ve1*>(Ravenholt_Global::OnlinePortMonitor());
    ASSERT_NE(nullptr, server);
    ASSERT_TRUE(Until([&] { return server->ProcessState_Get() == 4; }));
    const auto shape = Shape(30);
    CClient client(server->BoundPort_Get());
    ASSERT_TRUE(client.Send(rastertest::Header_Make(shape)));
    ASSERT_TRUE(Until([] { return Message41_Paths().size() == 1; }));
    std::wstring path;
    EXPECT_TRUE(Ravenholt::HotFolderFilePath_Get(path));
    EXPECT_TRUE(Ravenholt::IsRunningOfClient());
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    ASSERT_TRUE(Until([&] { return server->ProcessState_Get() == 20; }));
    EXPECT_EQ(Ravenholt::OutputProcessor_Share().get(), Ravenholt::OutputProcessor_Get());
    EXPECT_TRUE(Ravenholt::UnInitialize());
    EXPECT_TRUE(client.ClosedByServer());
    EXPECT_EQ(1u, Message_Count(EBrannochId::Print_Cancel));
    Facade_ExpectNoServer();
}

TEST_F(RavenholtFacade, VariantComesFromTheSettingsFileAndDefaultsToThePlainStream)
{
    EXPECT_EQ(1, GC_Helper::DPConfig().CommonData().PrintDataServer_Variant);
    settingstest::File_Write(settingstest::SettingsFolder() / "DPConfig.xml",
                             settingstest::SettingsXml("<DPConfig><CommonData><PrintDataServer_Variant>3</PrintDataServer_Variant></CommonData></DPConfig>"));
    GC_Helper::Store_Reload();
    EXPECT_EQ(3, GC_Helper::DPConfig().CommonData().PrintDataServer_Variant);
    EXPECT_FALSE(Ravenholt::Initialize());
}

TEST(PrinterStatus, PrintingCoversThePauseAndTheCancel)
{
    for (int status = 0; status <= int(EFallowmere::ReadyAction); ++status)
    {
        PS_Helper::Fallowmere_Test_Set(EFallowmere(status));
        EXPECT_EQ(status >= 14 && status <= 16, PS_Helper::Fallowmere_IsPrinting()) << status;
    }
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
}
