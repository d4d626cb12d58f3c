#include <gtest/gtest.h>

#include "CMainBoardDefault.h"

TEST(MainBoardBinding, NullDeviceIsRefused)
{
    CMainBoardDefault board;
    EXPECT_FALSE(board.SetUsbDriver(nullptr));
}
