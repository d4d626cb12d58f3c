// The tools' entry to the masks (a container per request) and the storage's clean-up.
#include <gtest/gtest.h>

#include <cstring>

#include "CMaskDataStorage.h"
#include "HalftoneMaskContainer.h"
#include "SMaskParam.h"

namespace
{
SMaskParam HalftoneMaskContainerTest_Request(int nozzles, int passNum, int bits)
{
    SMaskParam p;
    p.nozzleCount = nozzles;
    p.passNum = passNum;
    p.xResPass = 2;
    p.yResPass = 6;
    p.bitsPerPixel = bits;
    return p;
}
} // namespace

// The container gives the mask's rows with their geometry; a refused request or a null argument
// gives no container.
TEST(HalftoneMaskContainer, GivesTheMaskRowsAndGeometry)
{
    const SMaskParam request = HalftoneMaskContainerTest_Request(180, 1, 2);
    SHalftoneMaskContainer* container = nullptr;
    ASSERT_TRUE(halfton_mask_container_create(&request, &container));
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(halfton_mask_line_bytes(container), 8); // 4 * P * bits per pixel
    EXPECT_EQ(halfton_mask_width(container), 32);     // 32 * P pixels
    EXPECT_EQ(halfton_mask_height(container), 1080);  // (180 / 1) * 6 lines
    int index = 0;
    const uint8_t* rows = halfton_mask_data(container, &index);
    ASSERT_NE(rows, nullptr);
    // One position: every pixel of every row is set.
    EXPECT_EQ(rows[0], 0xFF);
    EXPECT_EQ(rows[8 * 1080 - 1], 0xFF);
    EXPECT_EQ(halfton_mask_data(container, nullptr), nullptr);
    EXPECT_TRUE(halfton_mask_container_relase(container));

    const SMaskParam refused = HalftoneMaskContainerTest_Request(180, 1, 3);
    container = reinterpret_cast<SHalftoneMaskContainer*>(&container);
    EXPECT_FALSE(halfton_mask_container_create(&refused, &container));
    EXPECT_EQ(container, nullptr);
    EXPECT_FALSE(halfton_mask_container_create(nullptr, &container));
    EXPECT_FALSE(halfton_mask_container_relase(nullptr));
    EXPECT_EQ(halfton_mask_width(nullptr), 0);
}

// Clearing makes each request build its mask anew, while the masks handed out stay valid.
TEST(MaskDataStorage, ClearingKeepsTheMasksHandedOut)
{
    CMaskDataStorage storage;
    const SMaskParam request = HalftoneMaskContainerTest_Request(320, 4, 1);
    ASSERT_TRUE(storage.MaskData_Current_Init(request));
    CMaskData_Base* current = storage.MaskData_Current_Get();
    CMaskData_Base* applied = nullptr;
    ASSERT_TRUE(storage.MaskData_Apply(request, applied));
    ASSERT_TRUE(storage.MaskData_Clear());
    EXPECT_EQ(storage.MaskData_Current_Get(), current);
    CMaskData_Base* again = nullptr;
    ASSERT_TRUE(storage.MaskData_Apply(request, again));
    EXPECT_NE(again, applied);
    // Still readable: the storage keeps them until it goes.
    EXPECT_EQ(applied->WindowHeight(), current->WindowHeight());
    EXPECT_EQ(again->WindowHeight(), applied->WindowHeight());
}
