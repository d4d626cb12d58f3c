// The print task list on the whole stack over the emulated printer (the stack tier of UiMachine): print
// from the menu hands the job to the style's print queue, and the row follows it there and back.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "CC_LocalString.h"
#include "EFallowmere.h"
#include "EditUI_Custom.h"
#include "Osmiral.h"
#include "PS_Helper.h"
#include "PrintElementManager.h"
#include "PrintElement_Base.h"
#include "JobSmallPreview_Control.h"
#include "PrintTaskItemUI.h"
#include "PrintTaskListUI.h"
#include "PrintQueueManager_Base.h"
#include "PrintTaskTestSupport.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiTestKit.h"

namespace
{
constexpr int64_t PrintTaskStack_Wait_ms = 600000;

class PrintTaskStack : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSerialize_LocalString::IdText_Set(true);
        UiTestKit::UiMachineStack_Install();
        m_machine = std::make_unique<UiTestKit::UiMachine>("usb3-default", UiTestKit::UiMachine::ETier::Stack);
        ASSERT_TRUE(m_machine->stackUp());
        m_host = std::make_unique<UiTestKit::HostWindow>(700, 768);
        m_list = new PrintTaskListUI(m_host->pmp());
        m_host->add(m_list);
        m_host->show();
    }
    void TearDown() override
    {
        // Nothing left printing when the stack goes.
        for (const auto& job : Osmiral::PrintElementManager_get().PrintElement_list())
        {
            if (job->Status_Get() != EPrintElementStatus::Idle)
                Osmiral::PrintQueueManager_get().CancelJob(job);
        }
        UiTestKit::waitUntil([] { return !PS_Helper::Fallowmere_IsPrinting(); }, PrintTaskStack_Wait_ms);
        m_host.reset();
        m_machine.reset();
        CSerialize_LocalString::IdText_Set(false);
    }

    // Adds a job of that size through the list; its row is then the top one.
    std::shared_ptr<PrintElement_Base> add(const std::string& name, int heightPx)
    {
        if (!m_list->AddTask(printtasktest::RasterFile_Write(name, 720, heightPx)))
        {
            ADD_FAILURE() << "the list refuses " << name;
            return nullptr;
        }
        std::shared_ptr<PrintElement_Base> job = m_list->rows_get().at(0)->JobElement_get();
        // Every status the queue gives the job, on whichever thread it fires; the record is shared
        // with the slot, since the queue thread may still report the job after the test has ended.
        job->connect_DataChanged([seen = m_seen, raw = job.get()] {
            const std::lock_guard<std::mutex> lock(seen->mutex);
            seen->statuses.insert(raw->Status_Get());
        });
        return job;
    }
    std::set<EPrintElementStatus> statuses()
    {
        const std::lock_guard<std::mutex> lock(m_seen->mutex);
        return m_seen->statuses;
    }
    std::wstring text(size_t row) { return m_list->rows_get().at(row)->Status_Get()->GetText().str(); }
    bool textWait(size_t row, const std::wstring& wanted)
    {
        return UiTestKit::waitUntil([&] { return text(row) == wanted; }, PrintTaskStack_Wait_ms);
    }
    // Opens the task menu on the row and chooses the item at that position.
    void menuChoose(size_t row, int item)
    {
        UiTestKit::expectModal(UiTestKit::EModalKind::Menu, UiTestKit::chooseMenuAnswer(item));
        ASSERT_TRUE(UiTestKit::rightClick(m_list->rows_get().at(row)->Preview_Get()));
        ASSERT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; }));
        UiTestKit::pump();
    }

    std::unique_ptr<UiTestKit::UiMachine> m_machine;
    std::unique_ptr<UiTestKit::HostWindow> m_host;
    PrintTaskListUI* m_list = nullptr;
    struct SSeen
    {
        std::mutex mutex;
        std::set<EPrintElementStatus> statuses;
    };
    std::shared_ptr<SSeen> m_seen = std::make_shared<SSeen>();
};
} // namespace

// The default machine lacks the calibration its data side needs, so the print of the job ends at its
// first step; the job still goes the queue's whole road, and its row follows it back to idle.
TEST_F(PrintTaskStack, PrintFromTheMenuTakesTheJobThroughTheQueue)
{
    const auto job = add("small.prn", 60);
    ASSERT_TRUE(job);
    menuChoose(0, 0);
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return statuses().count(EPrintElementStatus::Printing) > 0; }, PrintTaskStack_Wait_ms));
    // The job is idle before its change reaches the slot that records it: wait for the record too.
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return job->Status_Get() == EPrintElementStatus::Idle && !PS_Helper::Fallowmere_IsPrinting() &&
                                                  statuses().count(EPrintElementStatus::Idle) > 0; },
                                     PrintTaskStack_Wait_ms));
    EXPECT_TRUE(textWait(0, L"Idle"));
    EXPECT_EQ(statuses(), (std::set<EPrintElementStatus>{EPrintElementStatus::Idle, EPrintElementStatus::Queued, EPrintElementStatus::Printing}));
    // The print's end may still be moving the carriage home (Moving_X) as the row goes idle.
    EXPECT_TRUE(UiTestKit::waitUntil([] { return PS_Helper::Fallowmere_Get() == EFallowmere::Ready; }, PrintTaskStack_Wait_ms))
        << static_cast<int>(PS_Helper::Fallowmere_Get());
}
