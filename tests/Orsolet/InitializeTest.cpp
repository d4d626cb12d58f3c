/*
 * Checks that the library's load and unload entry points both report success.
 */
#include "Orsolet.h"

#include <gtest/gtest.h>

TEST(OrsoletLibrary, LoadAndUnloadEntryPointsSucceed)
{
    EXPECT_TRUE(Orsolet_Initialize());
    EXPECT_TRUE(Orsolet_UnInitialize());
}
