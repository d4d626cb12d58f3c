#pragma once
// The device facade alone on the emulated packet board (the stack tier does not reach Ready on the
// packet link): the rows that need its registers or its status reports, not a whole stack.
#include <gtest/gtest.h>

#include "CEmuPrinter.h"
#include "CSerialize_NetworkCommon.h"
#include "DCC_Helper.h"
#include "DDL_Helper.h"
#include "GC_Helper.h"

namespace MotionTest
{
// Brings the facade up on a freshly reset packet board (the settings machine "packet-link" made
// first) and releases it at the end of its scope.
class PacketBoard
{
public:
    PacketBoard()
    {
        if (!DDL_Helper::IsInitialized() && !DDL_Helper::Backend_Select(EStrathenBackendKind::Emulator))
        {
            ADD_FAILURE() << "the emulated packet link was not selected";
            return;
        }
        GC_Helper::NetworkCommon().MacChannel_list_Set({{static_cast<EMacAddress>(1), "emu0"}}, false);
        SEmuPersonality personality;
        personality.Controller = EEmuController::PacketLink;
        CEmuPrinter::Instance().Reset(personality);
        m_up = DCC_Helper::Initialize();
        EXPECT_TRUE(m_up) << "the device facade did not start";
    }
    ~PacketBoard()
    {
        if (m_up)
            DCC_Helper::UnInitialize();
    }
    PacketBoard(const PacketBoard&) = delete;
    PacketBoard& operator=(const PacketBoard&) = delete;
    bool up() const { return m_up; }

private:
    bool m_up = false;
};
} // namespace MotionTest
