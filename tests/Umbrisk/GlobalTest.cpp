// The maintenance global's life cycle: creation (once, also on first use), release, the clean percent.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "CUmbrisk_Global.h"
#include "PWC_Helper.h"
#include "UmbriskFixture.h"

namespace umbrisktest
{
namespace
{
class GlobalTest : public UmbriskTest
{
};

TEST_F(GlobalTest, InitializeTwiceKeepsOneObjectAndReleaseEmptiesIt)
{
    ASSERT_TRUE(PWC_Helper::Initialize());
    CUmbrisk_Global* first = CUmbrisk_Global::instance_get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->initialized_get());
    EXPECT_TRUE(PWC_Helper::Initialize());
    EXPECT_EQ(CUmbrisk_Global::instance_get(), first);
    EXPECT_TRUE(PWC_Helper::UnInitialize());
    EXPECT_EQ(CUmbrisk_Global::instance_get(), nullptr);
    // Nothing to release: still true.
    EXPECT_TRUE(PWC_Helper::UnInitialize());
}
} // namespace
} // namespace umbrisktest
