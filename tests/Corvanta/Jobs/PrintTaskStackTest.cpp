// The print task list's rows that reach the print queue, on the whole stack over the emulated printer
// (the stack tier of UiMachine): print from the menu with the status texts following the job, cancel
// of the printing job, pause and resume, and the delete of a queued job.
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
        // Every status the queue gives the job, on whichever thread it fires.
        job->connect_DataChanged([this, raw = job.get()] {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_statuses.insert(raw->Status_Get());
        });
        return job;
    }
    std::set<EPrintElementStatus> statuses()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_statuses;
    }
    std::wstring text(size_t row) { return m_list->rows_get().at(row)->Status_Get()->GetText().str(); }
    // Waits for the row's text, keeping every text it showed meanwhile.
    bool textWait(size_t row, const std::wstring& wanted)
    {
        return UiTestKit::waitUntil(
            [&] {
                m_texts.insert(text(row));
                return text(row) == wanted;
            },
            PrintTaskStack_Wait_ms);
    }
    // Opens the task menu on the row and chooses the item at that position.
    void menuChoose(size_t row, int item, const std::vector<std::wstring>& texts = {})
    {
        UiTestKit::expectModal(UiTestKit::EModalKind::Menu, [item, texts](UiTestKit::ModalContext& modal) {
            if (!texts.empty())
                EXPECT_EQ(modal.record().items, texts);
            EXPECT_TRUE(modal.chooseMenuItem(item));
        });
        ASSERT_TRUE(UiTestKit::rightClick(m_list->rows_get().at(row)->Preview_Get()));
        ASSERT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; }));
        UiTestKit::pump();
    }

    std::unique_ptr<UiTestKit::UiMachine> m_machine;
    std::unique_ptr<UiTestKit::HostWindow> m_host;
    PrintTaskListUI* m_list = nullptr;
    std::mutex m_mutex;
    std::set<EPrintElementStatus> m_statuses;
    std::set<std::wstring> m_texts;
};
} // namespace

TEST_F(PrintTaskStack, PrintFromTheMenuPrintsTheJobWithTheStatusTextsFollowing)
{
    const auto job = add("small.prn", 60);
    ASSERT_TRUE(job);
    menuChoose(0, 0);
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return statuses().count(EPrintElementStatus::Printing) > 0; }, PrintTaskStack_Wait_ms));
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return job->Status_Get() == EPrintElementStatus::Idle && !PS_Helper::Fallowmere_IsPrinting(); },
                                     PrintTaskStack_Wait_ms));
    EXPECT_TRUE(textWait(0, L"Idle"));
    EXPECT_EQ(statuses(), (std::set<EPrintElementStatus>{EPrintElementStatus::Idle, EPrintElementStatus::Queued, EPrintElementStatus::Printing}));
    EXPECT_GE(job->print_progress(), 99.0f);
}

TEST_F(PrintTaskStack, CancelFromTheMenuEndsThePrintingJob)
{
    const auto job = add("long.prn", 60000);
    ASSERT_TRUE(job);
    menuChoose(0, 0);
    ASSERT_TRUE(textWait(0, L"Printing"));
    menuChoose(0, 1);
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return job->Status_Get() == EPrintElementStatus::Idle && !PS_Helper::Fallowmere_IsPrinting(); },
                                     PrintTaskStack_Wait_ms));
    EXPECT_TRUE(textWait(0, L"Idle"));
    EXPECT_LT(job->print_progress(), 100.0f);
}

TEST_F(PrintTaskStack, PauseAndResumeShowInTheStatusTexts)
{
    const auto job = add("long.prn", 60000);
    ASSERT_TRUE(job);
    menuChoose(0, 0);
    ASSERT_TRUE(textWait(0, L"Printing"));
    menuChoose(0, 4, {L"S339", L"S52", L"S368 S229", L"S368 S16", L"S316"});
    ASSERT_TRUE(UiTestKit::waitUntil([] { return PS_Helper::Fallowmere_Get() == EFallowmere::Printing_Pause; }, PrintTaskStack_Wait_ms));
    // The list refreshed every row after pausing; the job still prints.
    ASSERT_TRUE(m_list->Update_TaskStatus_all());
    EXPECT_EQ(text(0), L"Printing_Pause");
    menuChoose(0, 4, {L"S339", L"S52", L"S368 S229", L"S368 S16", L"S374"});
    ASSERT_TRUE(UiTestKit::waitUntil([] { return PS_Helper::Fallowmere_Get() == EFallowmere::Printing; }, PrintTaskStack_Wait_ms));
    ASSERT_TRUE(m_list->Update_TaskStatus_all());
    EXPECT_EQ(text(0), L"Printing");
    EXPECT_EQ(job->Status_Get(), EPrintElementStatus::Printing);
}

TEST_F(PrintTaskStack, DeleteOfAQueuedJobCancelsAndRemovesIt)
{
    const auto first = add("long.prn", 60000);
    const auto second = add("second.prn", 60);
    ASSERT_TRUE(first && second);
    menuChoose(1, 0);
    ASSERT_TRUE(textWait(1, L"Printing"));
    menuChoose(0, 0);
    ASSERT_TRUE(textWait(0, L"Queued"));
    EXPECT_TRUE(m_list->RemoveTask(second));
    UiTestKit::pump();
    ASSERT_EQ(m_list->GetCount(), 1);
    EXPECT_EQ(m_list->rows_get().at(0)->JobElement_get(), first);
    const auto& jobs = Osmiral::PrintElementManager_get().PrintElement_list();
    EXPECT_EQ(std::find(jobs.begin(), jobs.end(), second), jobs.end());
    EXPECT_EQ(second->Status_Get(), EPrintElementStatus::Idle) << "out of the queue";
}
