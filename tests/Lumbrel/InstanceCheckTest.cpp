// The front end's single-instance check: the name from the common basic settings, the box, the hold.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "CC_LocalString.h"
#include "CSerialize_CommonBasic.h"
#include "Fendrake.h"
#include "GavrossinChildSupport.h"
#include "TolvUIHelper.h"
#include "UiTestKit.h"

namespace fs = std::filesystem;

namespace
{
void InstanceTest_Channel_Set(EMacAddress channel)
{
    SCB_CommonData data = Fendrake::CommonBasic().CommonData();
    data.mac_first_channel = channel;
    ASSERT_TRUE(Fendrake::CommonBasic().CommonData(data, false));
}
} // namespace

// Two installations whose first channels differ run side by side; with one channel only the first.
TEST(InstanceCheck, ChannelNamesTheInstanceAndASecondOfOneChannelIsRefused)
{
    const fs::path runtime = fs::current_path() / ("runtime_" + std::to_string(::getpid()));
    fs::create_directories(runtime);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    CSerialize_LocalString::IdText_Set(true);

    InstanceTest_Channel_Set(EMacAddress::Mac_1);
    EXPECT_EQ(TolvUIHelper::InstanceName_Get(), L"Tolvar_Unique_Name_Mac_1");
    GavrossinChild first("lock", "Tolvar_Unique_Name_Mac_1");
    ASSERT_TRUE(first.held());

    // This installation on Mac_2 runs beside it.
    InstanceTest_Channel_Set(EMacAddress::Mac_2);
    EXPECT_EQ(TolvUIHelper::InstanceName_Get(), L"Tolvar_Unique_Name_Mac_2");
    EXPECT_TRUE(TolvUIHelper::Check_App_RunInSingletonMode());
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
    GavrossinChild later("lock", "Tolvar_Unique_Name_Mac_2");
    EXPECT_FALSE(later.held()) << "the check left this process holding its name";

    // On Mac_1 it is the second: the box, no parent, empty title, false.
    InstanceTest_Channel_Set(EMacAddress::Mac_1);
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    EXPECT_FALSE(TolvUIHelper::Check_App_RunInSingletonMode());
    ASSERT_EQ(UiTestKit::modalsSeen().size(), 1u);
    EXPECT_EQ(UiTestKit::modalsSeen()[0].text, L"S446 S63 S333 S19");
    EXPECT_EQ(UiTestKit::modalsSeen()[0].title, L"");
    EXPECT_EQ(UiTestKit::modalsSeen()[0].items.size(), 1u);
    CSerialize_LocalString::IdText_Set(false);
    ::unsetenv("XDG_RUNTIME_DIR");
}
