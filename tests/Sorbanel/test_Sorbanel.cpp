// Text-to-band and PNG output through the forwarders, as the pipeline calls them (no GUI).
#include "CSorbanel.h"
#include "TextBandChecks.h"

#include <filesystem>

TEST(SorbanelTextTest, SizesFollowRotation)
{
    textband::Sizes_FollowRotation<CSorbanel>();
}

TEST(SorbanelTextTest, PolarityAndMirrors)
{
    textband::Polarity_Inverts<CSorbanel>();
}

TEST(SorbanelTextTest, BadRequestsFail)
{
    textband::BadRequests_Fail<CSorbanel>();
}

TEST(SorbanelPngTest, WrittenOrFailed)
{
    const auto folder = std::filesystem::absolute("png_scratch");
    std::filesystem::create_directories(folder);
    textband::Png_WrittenOrFailed<CSorbanel>(folder);
    std::filesystem::remove_all(folder);
    EXPECT_TRUE(CSorbanel::TestFunc());
}
