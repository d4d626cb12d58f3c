#pragma once
// The settings of a test folder with neither the first-level settings nor the job library loaded, and an
// empty preview queue, before and after each test of the unreadable-settings binary.
#include "Belcaster.h"
#include "BelcasterTestSupport.h"
#include "Fendrake.h"
#include "Pemberlin.h"

namespace belcastertest
{
class CFreshStoreTest : public CSettingsTest
{
protected:
    void SetUp() override
    {
        CSettingsTest::SetUp();
        Fendrake::UnInitialize();
        Belcaster::UnInitialize();
        Pemberlin::Queue_Clear();
    }
    void TearDown() override
    {
        Fendrake::UnInitialize();
        Belcaster::UnInitialize();
        CSettingsTest::TearDown();
    }
};
} // namespace belcastertest
