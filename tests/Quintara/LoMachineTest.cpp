// The flatbed sender's life cycle: Prepare and Finally, the loop's link and ready checks, a state without
// a step, Initialize and the last step.
#include "LoFixture.h"

#include "PS_Helper.h"

namespace
{
using namespace lotest;

// A Lo1 sender whose job start jumps to a chosen state (the number without a step, say).
class Lo1Jump : public SendPrintCmd_Lo1
{
public:
    explicit Lo1Jump(int target) : m_target(target) {}
    ~Lo1Jump() override { StopAndWaitExit(CTiberonClock::Infinite); }

protected:
    bool Print_Job_Start() override
    {
        m_processState.store(m_target);
        return true;
    }

private:
    int m_target;
};

class LoMachineTest : public LoTest
{
};

TEST_F(LoMachineTest, PrepareWithThePrinterNotReadyStartsNoWriterAndLeavesTheStatus)
{
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing_Pause);
    ASSERT_TRUE(Job_Start({}));
    ASSERT_TRUE(Job_Ends());
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Printing_Pause);
    EXPECT_TRUE(Steps().empty()) << Join(Steps());
    // The prefix text of Prepare, then Finally's empty text; no micro-spit texts after the refusal.
    const auto texts = StepTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], L"Lo1:Prepare");
    EXPECT_EQ(texts[1], L"");
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
}

TEST_F(LoMachineTest, TheNumberWithoutAStepEndsTheJobAndFinallyRestoresReady)
{
    m_sender = std::make_unique<Lo1Jump>(SendPrintCmd_Lo1::Lo1_NoStep);
    ASSERT_TRUE(Job_Start({}));
    ASSERT_TRUE(Job_Ends());
    EXPECT_EQ(Join(Steps()), "Initialize,Print_Job_Start");
    EXPECT_EQ(m_sender->ProcessState_Get(), 67);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    ASSERT_FALSE(StepTexts().empty());
    EXPECT_EQ(StepTexts().back(), L"");
}
} // namespace
