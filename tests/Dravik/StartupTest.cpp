// Start and release of the packet family's device stack: the layers in order, a refusing layer, a
// refused release leaving the objects in place. The USB family's are in UsbStartupTest.cpp.
#include "AutoReportValue_Help.h"
#include "DLM_Helper.h"
#include "DravikFixture.h"
#include "Gorlestan.h"

using namespace draviktest;

namespace
{
// Calls of the replaced layer entry points, in order.
std::vector<std::string> g_calls;
bool g_refuse_gorlestan_init = false;
bool g_refuse_ddl_init = false;
bool g_refuse_ddl_uninit = false;
bool g_refuse_gorlestan_uninit = false;

class StartupTest : public DravikStackTest
{
protected:
    void SetUp() override
    {
        g_calls.clear();
        g_refuse_gorlestan_init = g_refuse_ddl_init = g_refuse_ddl_uninit = g_refuse_gorlestan_uninit = false;
        // Recording wrappers around the real layers; a refusing step does not reach its layer.
        Dravik_Global::Layers() = Dravik_Global::SLayerCalls{
            +[] {
                g_calls.push_back("Gorlestan::Initialize");
                return !g_refuse_gorlestan_init && Gorlestan::Initialize();
            },
            +[] {
                g_calls.push_back("Gorlestan::UnInitialize");
                return !g_refuse_gorlestan_uninit && Gorlestan::UnInitialize();
            },
            +[](bool reserved) {
                g_calls.push_back(reserved ? "DDL_Helper::Initialize(true)" : "DDL_Helper::Initialize(false)");
                return !g_refuse_ddl_init && DDL_Helper::Initialize(reserved);
            },
            +[] {
                g_calls.push_back("DDL_Helper::UnInitialize");
                return !g_refuse_ddl_uninit && DDL_Helper::UnInitialize();
            },
            &DLM_Helper::Initialize,
            &DLM_Helper::unInitialize,
        };
    }
};

using Calls = std::vector<std::string>;
} // namespace

TEST_F(StartupTest, PacketFamilyStartsAndReleasesInOrder)
{
    ASSERT_TRUE(Stack_Start(ECommunicationType::NetWork));
    EXPECT_EQ(g_calls, (Calls{"Gorlestan::Initialize", "DDL_Helper::Initialize(false)"}));
    EXPECT_NE(Dravik_Global::Communication_Get(), nullptr);
    EXPECT_NE(Dravik_Global::AutoReportValue_Get(), nullptr);
    EXPECT_TRUE(DDL_Helper::IsInitialized());
    g_calls.clear();
    const std::string marker = Log_Mark();
    Stack_Stop();
    EXPECT_EQ(g_calls, (Calls{"DDL_Helper::UnInitialize", "Gorlestan::UnInitialize"}));
    EXPECT_EQ(Dravik_Global::Communication_Get(), nullptr);
    EXPECT_EQ(Dravik_Global::AutoReportValue_Get(), nullptr);
    EXPECT_FALSE(DDL_Helper::IsInitialized());
    const std::string info = Log_After(marker, "Info");
    EXPECT_NE(info.find("DCC_Helper::UnInitialize : Start"), std::string::npos);
    EXPECT_NE(info.find("DCC_Helper::UnInitialize : End; returnValue = 1"), std::string::npos);
}

TEST_F(StartupTest, RefusedDeviceCommonLibraryStopsTheStart)
{
    g_refuse_gorlestan_init = true;
    const std::string marker = Log_Mark();
    EXPECT_FALSE(Stack_Start(ECommunicationType::NetWork));
    EXPECT_EQ(g_calls, (Calls{"Gorlestan::Initialize"}));
    EXPECT_EQ(Dravik_Global::Communication_Get(), nullptr);
    EXPECT_EQ(Dravik_Global::AutoReportValue_Get(), nullptr);
    EXPECT_FALSE(DDL_Helper::IsInitialized());
    const std::string log = Log_After(marker);
    EXPECT_NE(log.find("Dravik_Global.cpp,Initialize,"), std::string::npos);  // the scope column: file, function, line
    EXPECT_EQ(Count_Of(log, "failure"), 1);
}

TEST_F(StartupTest, RefusedDirectDeviceLayerLeavesTheDeviceCommonLibraryStarted)
{
    g_refuse_ddl_init = true;
    EXPECT_FALSE(Stack_Start(ECommunicationType::NetWork));
    EXPECT_EQ(g_calls, (Calls{"Gorlestan::Initialize", "DDL_Helper::Initialize(false)"}));
    EXPECT_EQ(Dravik_Global::Communication_Get(), nullptr);
    EXPECT_EQ(Dravik_Global::AutoReportValue_Get(), nullptr);
    int x = 5;
    EXPECT_FALSE(DCC_Helper::MotorPos_X_Get(x));
    EXPECT_EQ(x, 5);
}

TEST_F(StartupTest, RefusedReleaseLeavesBothObjects)
{
    const struct
    {
        bool* refuse;
        Calls calls;
    } cases[] = {
        {&g_refuse_ddl_uninit, {"DDL_Helper::UnInitialize"}},
        {&g_refuse_gorlestan_uninit, {"DDL_Helper::UnInitialize", "Gorlestan::UnInitialize"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.calls.back());
        ASSERT_TRUE(Stack_Start(ECommunicationType::NetWork));
        *c.refuse = true;
        g_calls.clear();
        EXPECT_FALSE(DCC_Helper::UnInitialize());
        EXPECT_EQ(g_calls, c.calls);
        EXPECT_NE(Dravik_Global::Communication_Get(), nullptr);
        EXPECT_NE(Dravik_Global::AutoReportValue_Get(), nullptr);
        EXPECT_EQ(DCC_Helper::Cmd_Move_Dir(), EDirectionGeneral::Positive);
        *c.refuse = false;
        Stack_Stop();
        EXPECT_EQ(Dravik_Global::Communication_Get(), nullptr);
    }
}
