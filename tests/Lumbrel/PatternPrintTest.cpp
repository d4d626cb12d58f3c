// The test-pattern print on the started stack (emulated printer, network machine), the print itself
// scripted so that a pattern can hold the queue.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "CCustomBoostLog.h"
#include "CSerialize_DPOption.h"
#include "DLLP_Helper.h"
#include "EFallowmere.h"
#include "EPrintType.h"
#include "GC_Helper.h"
#include "Marrowby.h"
#include "Server_ExternalCommunicate.h"
#include "Server_ExternalCommunicate_Usb.h"
#include "LogAfter.h"
#include "MirrowenTestSupport.h"
#include "Osmiral.h"
#include "PS_Helper.h"
#include "PrintQueueManager_Base.h"
#include "TolvUIHelper.h"

namespace
{
// One test starts the whole stack and asks for the test pattern in three situations: status not
// Ready, Ready with an empty queue, and Ready with an element waiting. The settings for the
// emulator and the ports come before initialisation, and the scripted print is confined to a block
// that ends before the stack is shut down. The polling helper waits for progress made elsewhere,
// and the mark helper writes a unique log line so that later checks look only at what follows it.
bool PatternTest_Eventually(const std::function<bool()>& done)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done())
    {
        // The condition is tested before the clock, so a result that is already there returns at
        // once, and a missing one fails after 20 seconds instead of hanging.
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

std::string PatternTest_Mark()
{
    static int serial = 0;
    // The closing semicolon keeps mark 1 from matching the start of mark 10.
    const std::string mark = "pattern-mark-" + std::to_string(++serial) + ";";
    KLOG(Error) << mark;
    return mark;
}
} // namespace

TEST(PrintPatternTest, QueuedOnlyWhenReadyAndNothingWaits)
{
    ::setenv("PRINTER_EMULATOR", "1", 1);
    // Ephemeral ports for the stack's command servers: tests run side by side.
    Server_ExternalCommunicate_get().AnyPort_Test_Set(true);
    Server_ExternalCommunicate_Usb_get().AnyPort_Test_Set(true);
    SDPOption_Common common = GC_Helper::DPOption().Common();
    // Port 0 lets the system pick a free port; the changed copy has to be stored before
    // initialisation.
    common.Words[SDPOption_Common::Word_PrintDataServerPort] = 0;
    ASSERT_TRUE(GC_Helper::DPOption().Common_Set(common, false));
    ASSERT_TRUE(DLLP_Helper::Initialize());
    PrintQueueManager_Base& queue = Osmiral::PrintQueueManager_get();
    ASSERT_FALSE(queue.IsInert());
    {
        mirrowentest::CScriptedPrint script(mirrowentest::EScriptForm::UntilAborted);
        // Not Ready: nothing queued, nothing logged.
        for (EFallowmere status : {EFallowmere::Printing, EFallowmere::Offline, EFallowmere::Printing_Pause})
        {
            PS_Helper::Fallowmere_Test_Set(status);
            const std::string mark = PatternTest_Mark();
            EXPECT_FALSE(TolvUIHelper::Print_Pattern_Test());
            EXPECT_FALSE(queue.PrintElement_Exist(0));
            EXPECT_EQ(testlog::Log_After(mark).find("TolvUIHelper.cpp"), std::string::npos) << testlog::Log_After(mark);
        }
        // Ready and idle: pattern 3 goes to the print.
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        ASSERT_TRUE(TolvUIHelper::Print_Pattern_Test());
        ASSERT_TRUE(PatternTest_Eventually([&] { return script.Begins() == 1; }));
        EXPECT_EQ(script.LastType(), EPrintType::Pattern_Test);
        // While it prints another pattern waits behind it: refused without a word.
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        // The status was just set to Ready again, so the refusal below comes from the waiting
        // element and not from the status.
        ASSERT_TRUE(queue.PrintPattern(EPrintType::Pattern_CheckNozzle));
        ASSERT_TRUE(queue.PrintElement_Exist(0));
        const std::string mark = PatternTest_Mark();
        EXPECT_FALSE(TolvUIHelper::Print_Pattern_Test());
        EXPECT_EQ(testlog::Log_After(mark).find("TolvUIHelper.cpp"), std::string::npos) << testlog::Log_After(mark);
        // The count is still 1: neither the waiting pattern nor the refused one has begun.
        EXPECT_EQ(script.Begins(), 1);
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
        EXPECT_TRUE(Osmiral::cancel());
        script.Finish();
    }
    EXPECT_TRUE(DLLP_Helper::UnInitialize());
}
