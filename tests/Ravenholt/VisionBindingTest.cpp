// The binding to the compression component: where the module is loaded from, a module without its
// entry points, a second Initialize, and how often the server releases the component's object.
#include "ServerTestSupport.h"

#include "Ravenholt.h"

using namespace servertest;

namespace
{
bool Module_IsLoaded(const fs::path& path)
{
    void* module = ::dlopen(fs::absolute(path).c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (module)
        ::dlclose(module);
    return module != nullptr;
}

fs::path Module_Of(const void* address)
{
    Dl_info info{};
    if (::dladdr(address, &info) == 0 || !info.dli_fname)
        return {};
    return fs::canonical(info.dli_fname);
}

// Resets the process-wide module path hook at the end of a test.
struct CModulePathHook
{
    explicit CModulePathHook(const fs::path& path) { CDLL_Vision_Compress::ModulePath_TestSet(path); }
    ~CModulePathHook() { CDLL_Vision_Compress::ModulePath_TestSet({}); }
};

} // namespace

TEST(VisionBinding, LoadsTheStandInFromBesideTheLibraryNeverFromTheWorkingFolder)
{
    // A module planted in the working folder under the component's name.
    fs::copy_file(NO_CREATE_VISION_MODULE, CDLL_Vision_Compress::ModuleName, fs::copy_options::overwrite_existing);
    CDLL_Vision_Compress binding;
    const fs::path libraryFolder = Module_Of(reinterpret_cast<const void*>(&Ravenholt::Initialize)).parent_path();
    EXPECT_EQ(libraryFolder / CDLL_Vision_Compress::ModuleName, fs::canonical(binding.ModulePath_Get()));
    ASSERT_TRUE(binding.Initialize());
    ASSERT_TRUE(binding.IsBound());
    auto* const* create = binding.CreateVision_Get().target<VisionCreate_Function*>();
    ASSERT_NE(nullptr, create);
    EXPECT_EQ(libraryFolder / CDLL_Vision_Compress::ModuleName, Module_Of(reinterpret_cast<const void*>(*create)));
    EXPECT_FALSE(Module_IsLoaded(CDLL_Vision_Compress::ModuleName)) << "the planted module";
}

TEST(VisionBinding, ModuleWithoutCreateVisionIsRefusedAndUnloaded)
{
    CModulePathHook hook(NO_CREATE_VISION_MODULE);
    settingstest::CErrorLogMark log;
    {
        CDLL_Vision_Compress binding;
        EXPECT_FALSE(binding.Initialize());
        EXPECT_TRUE(log.Has("failure"));
        EXPECT_FALSE(binding.IsBound());
        EXPECT_FALSE(Module_IsLoaded(NO_CREATE_VISION_MODULE)) << "unloaded at once";
        EXPECT_FALSE(binding.Initialize()) << "a failed binding never counts as bound";
    }
    CModulePathHook missing("/nonexistent/Compress.so");
    CDLL_Vision_Compress binding;
    EXPECT_FALSE(binding.Initialize());
    EXPECT_TRUE(log.Has("/nonexistent/Compress.so")) << "the loader's error text";
}

TEST(VisionBinding, SecondInitializeLoadsNothing)
{
    const fs::path copy = fs::absolute("copy") / CDLL_Vision_Compress::ModuleName;
    fs::create_directories(copy.parent_path());
    fs::copy_file(CDLL_Vision_Compress::ModulePath_Default(), copy, fs::copy_options::overwrite_existing);
    CModulePathHook hook(copy);
    {
        CDLL_Vision_Compress binding;
        ASSERT_TRUE(binding.Initialize());
        auto* const* create = binding.CreateVision_Get().target<VisionCreate_Function*>();
        ASSERT_NE(nullptr, create);
        const VisionCreate_Function* first = *create;
        EXPECT_TRUE(binding.Initialize());
        EXPECT_EQ(first, *binding.CreateVision_Get().target<VisionCreate_Function*>());
        EXPECT_TRUE(Module_IsLoaded(copy));
    }
    EXPECT_FALSE(Module_IsLoaded(copy)) << "one load, undone by the binding's end";
}

TEST_F(CServerSettings, ComponentObjectIsReleasedOnceWhenTheThreadGotOne)
{
    struct SCase
    {
        const char* name;
        bool start;     // the thread is started
        bool giveNull;  // "CreateVision" hands out no object
        bool serverUp;  // Server_Start succeeds
        int creates;
        int releases;
        bool threadEnds;
    };
    for (const SCase& c : {SCase{"never started", false, false, true, 0, 0, false},
                           SCase{"listening", true, false, true, 1, 1, false},
                           SCase{"no object", true, true, true, 1, 0, true},
                           SCase{"no server", true, false, false, 1, 1, true}})
    {
        SCOPED_TRACE(c.name);
        SFakeComponent component;
        component.giveNull = c.giveNull;
        component.vision.start = c.serverUp;
        settingstest::CErrorLogMark log;
        {
            COnlinePortMonitor_Ve2 server(component.Binding());
            EXPECT_TRUE(server.Create_Vision_Compress());
            if (c.start)
            {
                ASSERT_TRUE(server.Create());
                if (c.threadEnds)
                    EXPECT_TRUE(server.Wait_Exit(20000));
                else
                    ASSERT_TRUE(Until([&] { return server.ProcessState_Get() == 4; }));
            }
        }
        EXPECT_EQ(c.creates, component.creates.load());
        EXPECT_EQ(c.releases, component.releases.load());
        EXPECT_EQ(c.threadEnds, log.Has("m_processState = 2"));
    }
}

TEST_F(CServerSettings, ServerWithoutItsComponentDoesNotStart)
{
    CModulePathHook hook("/nonexistent/Compress.so");
    COnlinePortMonitor_Ve2 server;
    settingstest::CErrorLogMark log;
    EXPECT_FALSE(server.Create_Vision_Compress());
    EXPECT_FALSE(server.Create_Vision_Compress()) << "a failed binding is never taken as bound";
    EXPECT_FALSE(server.Create());
    EXPECT_FALSE(server.joinable());
    EXPECT_TRUE(log.Has("failure"));
}
