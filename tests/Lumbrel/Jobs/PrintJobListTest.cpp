// The Qt job list over the process's job list and a holding queue (nothing prints; the tests set the
// element and printer states): its rows and cells, the selection it reports on adding and removing,
// the menu's actions per job and printer state, the cancel question, refreshes fired from another
// thread, and its shots. Captions are checked in the id-text mode (later ids).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Belcaster.h"
#include "CC_LocalString.h"
#include "EFallowmere.h"
#include "JobBasicConfig_Control.h"
#include "JobInformation.h"
#include "JobPagesTestSupport.h"
#include "JobProperty_Control.h"
#include "LumbrelTestSupport.h"
#include "Osmiral.h"
#include "PrintElementManager.h"
#include "PrintElement_Job.h"
#include "PrintJobListControl.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiMachineQueue.h"
#include "UiTestKit.h"

namespace
{
using Element = std::shared_ptr<PrintElement_Base>;

// Clock time a wait may take (the kit's clock runs fast; a loaded machine is slow).
constexpr int64_t PrintJobListTest_Wait_ms = 60000;

class PrintJobListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSerialize_LocalString::IdText_Set(true);
        Belcaster::UnInitialize();
        ASSERT_TRUE(Belcaster::Initialize());
        pagetest::HoldingQueue_Install();
        ASSERT_TRUE(Osmiral::Initialize());
        m_machine.status(EFallowmere::Ready);
    }
    void TearDown() override
    {
        m_list.reset();
        PrintJobListControl::PropertyDialog_Set(nullptr);
        EXPECT_TRUE(Osmiral::UnInitialize());
        pagetest::HoldingQueue_Remove();
        Belcaster::UnInitialize();
        CSerialize_LocalString::IdText_Set(false);
    }

    // A raster file of that name in the jobs folder (the job pages' fixture: 101.6 x 50.8 mm).
    static std::wstring file(const std::string& name)
    {
        const auto made = jobpagestest::Job_Make(name);
        return made ? made->JobInformation_Get()->JobFileFullPath() : std::wstring();
    }
    // Jobs of these names put straight into the job list (the widget learns of them by its notice).
    static std::vector<Element> jobs(const std::vector<std::string>& names)
    {
        std::vector<Element> out;
        for (const std::string& name : names)
        {
            Element job;
            EXPECT_TRUE(Osmiral::PrintElementManager_get().PrintElement_Add(file(name), job)) << name;
            out.push_back(job);
        }
        return out;
    }
    PrintJobListControl* show()
    {
        m_list = std::make_unique<PrintJobListControl>();
        m_list->resize(1100, 300);
        QObject::connect(m_list.get(), &PrintJobListControl::Selected_PrintElement_Changed,
                         [this](const Element& e) { m_told.push_back(e); });
        m_list->show();
        UiTestKit::pump();
        return m_list.get();
    }
    QString cell(int row, int column) const { return m_list->Model_Get()->index(row, column).data().toString(); }
    int rows() const { return m_list->Model_Get()->rowCount(); }
    // Clicks a row's first cell, with modifiers (Ctrl extends the selection).
    void clickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTableView* view = m_list->TableView_Get();
        const QRect r = view->visualRect(m_list->Model_Get()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, r.center());
    }
    // The enabled state of print, cancel, remove, remove all and property, as the menu opens.
    std::vector<bool> enabled()
    {
        m_list->Actions_Enable();
        return {m_list->Action_Print()->isEnabled(), m_list->Action_Cancel()->isEnabled(),
                m_list->Action_Remove()->isEnabled(), m_list->Action_RemoveAll()->isEnabled(),
                m_list->Action_Property()->isEnabled()};
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    std::unique_ptr<PrintJobListControl> m_list;
    std::vector<Element> m_told;
};
} // namespace

TEST_F(PrintJobListTest, EmptyListHasCaptionsNoRowAndNoSelection)
{
    PrintJobListControl* list = show();
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(list->Model_Get()->columnCount(), 12);
    EXPECT_EQ(list->TableView_Get()->columnWidth(0), 300);
    EXPECT_EQ(list->CurrentPrintElement_Get(), nullptr);
    std::vector<Element> selected{nullptr};
    EXPECT_TRUE(list->SelectedPrintElement_Get(selected));
    EXPECT_TRUE(selected.empty());
    const std::vector<QString> captions = {"S285",       "S403(mm)",   "S371",  "Pass", "S339 S445", "S82(X)",
                                           "S82(Y)",     "S366 S339", "S416", "S39",  "S160 S315", "S72"};
    for (int column = 0; column < 12; ++column)
        EXPECT_EQ(list->Model_Get()->headerData(column, Qt::Horizontal).toString(), captions[column]) << column;
    // Nothing to tell: no job was ever selected.
    EXPECT_TRUE(m_told.empty());
}

TEST_F(PrintJobListTest, CellsShowTheJobAndItsRegionSize)
{
    const std::vector<Element> all = jobs({"plain.prn", "region.prn"});
    auto* regionJob = dynamic_cast<PrintElement_Job*>(all[1].get());
    ASSERT_NE(regionJob, nullptr);
    JobInformation& info = *regionJob->JobInformation_Get();
    ASSERT_TRUE(info.RegionConfig(SRegionConfig{true, 10.0F, 5.0F, 40.5F, 20.25F}));
    ASSERT_TRUE(info.CopyConfig(SCopyConfig{2, 3, 1.0F, 1.0F}));
    info.PrintTimes(4);
    all[1]->Status_Set(EPrintElementStatus::Queued);
    const std::wstring plainPath = dynamic_cast<PrintElement_Job&>(*all[0]).JobInformation_Get()->JobFileFullPath();
    show();
    ASSERT_EQ(rows(), 2);
    // 1440 x 600 px at 360 x 300 dpi: 101.6 x 50.8 mm.
    const std::vector<QString> plain = {"plain", "101.60 x 50.80", "360 x 300", QString::number(info.PassNum()), "1",
                                        "1",     "1",              "N",         "S200",                         "2",
                                        QString::fromStdWString(plainPath),
                                        "N"};
    const std::vector<QString> region = {"region", "40.50 x 20.25", "360 x 300", QString::number(info.PassNum()), "4",
                                         "2",      "3",             "Y",         "S465",                         "2",
                                         QString::fromStdWString(info.JobFileFullPath()), "N"};
    for (int column = 0; column < 12; ++column)
    {
        EXPECT_EQ(cell(0, column), plain[column]) << column;
        EXPECT_EQ(cell(1, column), region[column]) << column;
        EXPECT_EQ(m_list->Model_Get()->item(0, column)->textAlignment(), Qt::AlignCenter) << column;
    }
}

TEST_F(PrintJobListTest, AddingSelectsTheNewLastRowAndARefusedFileChangesNothing)
{
    jobs({"a.prn"});
    PrintJobListControl* list = show();
    // The first row is selected on building, without a notice (the shell asks once).
    ASSERT_EQ(rows(), 1);
    const Element first = list->CurrentPrintElement_Get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(m_told.empty());

    Element added;
    ASSERT_TRUE(list->PrintElement_Add(file("b.prn"), added));
    ASSERT_EQ(rows(), 2);
    EXPECT_EQ(list->CurrentPrintElement_Get(), added);
    EXPECT_EQ(cell(1, 0), "b");
    ASSERT_EQ(m_told.size(), 1u);
    EXPECT_EQ(m_told[0], added);

    m_told.clear();
    EXPECT_FALSE(list->PrintElement_Add(L"jobs/missing.prn"));
    std::filesystem::create_directories("jobs/folder.prn");
    EXPECT_FALSE(list->PrintElement_Add(std::filesystem::absolute("jobs/folder.prn").wstring()));
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(list->CurrentPrintElement_Get(), added);
    EXPECT_TRUE(m_told.empty());
}

TEST_F(PrintJobListTest, RemovingMovesTheSelectionUpAndTheLastRemovalTellsNoJob)
{
    const std::vector<Element> all = jobs({"a.prn", "b.prn"});
    PrintJobListControl* list = show();
    clickRow(1);
    ASSERT_EQ(list->CurrentPrintElement_Get(), all[1]);
    m_told.clear();

    // The menu's remove: the selected last row goes, the row above becomes selected.
    list->Action_Remove()->trigger();
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(list->CurrentPrintElement_Get(), all[0]);
    ASSERT_FALSE(m_told.empty());
    EXPECT_EQ(m_told.back(), all[0]);

    // The shell's remove of the only job: no row, no selection, an empty handle told.
    m_told.clear();
    ASSERT_TRUE(list->PrintElement_Remove(all[0]));
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(list->CurrentPrintElement_Get(), nullptr);
    ASSERT_FALSE(m_told.empty());
    EXPECT_EQ(m_told.back(), nullptr);
    EXPECT_FALSE(list->PrintElement_Remove(all[0])) << "no longer listed";
}

TEST_F(PrintJobListTest, MenuActionsFollowTheJobAndPrinterState)
{
    const std::vector<Element> all = jobs({"a.prn", "b.prn"});
    show();
    struct SCase
    {
        EPrintElementStatus job;
        EFallowmere printer;
        std::vector<bool> enabled; // print, cancel, remove, remove all, property
    };
    const std::vector<SCase> cases = {
        {EPrintElementStatus::Idle, EFallowmere::Ready, {true, false, true, true, true}},
        {EPrintElementStatus::Idle, EFallowmere::Printing, {true, false, true, false, true}},
        {EPrintElementStatus::Idle, EFallowmere::Printing_Pause, {true, false, true, false, true}},
        {EPrintElementStatus::Idle, EFallowmere::Offline, {false, false, true, true, true}},
        {EPrintElementStatus::Queued, EFallowmere::Ready, {false, true, false, false, true}},
        {EPrintElementStatus::Printing, EFallowmere::Printing, {false, true, false, false, true}},
    };
    clickRow(0);
    for (const SCase& c : cases)
    {
        all[0]->Status_Set(c.job);
        m_machine.status(c.printer);
        EXPECT_EQ(enabled(), c.enabled) << static_cast<int>(c.job) << " " << static_cast<int>(c.printer);
    }
    // Print only tells the shell, which prints the selected jobs.
    all[0]->Status_Set(EPrintElementStatus::Idle);
    m_machine.status(EFallowmere::Ready);
    int printAsked = 0;
    QObject::connect(m_list.get(), &PrintJobListControl::signal_m_action_PrintJob_triggerd, [&] { ++printAsked; });
    ASSERT_TRUE(enabled()[0]);
    m_list->Action_Print()->trigger();
    EXPECT_EQ(printAsked, 1);
    EXPECT_EQ(all[0]->Status_Get(), EPrintElementStatus::Idle);
    // Nothing selected: only remove all can be on.
    m_list->TableView_Get()->clearSelection();
    m_list->TableView_Get()->setCurrentIndex(QModelIndex());
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, true, false}));
}

TEST_F(PrintJobListTest, RightClickOnARowOpensTheMenuAndOnEmptySpaceNothing)
{
    jobs({"a.prn"});
    PrintJobListControl* list = show();
    QTableView* view = list->TableView_Get();
    // A right click as the window system reports it: a context-menu event on the table's viewport.
    const auto rightClick = [view](const QPoint& at) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &event);
    };
    // Below the only row: no menu (an unscripted menu would fail the test).
    rightClick(QPoint(20, view->viewport()->height() - 5));
    UiTestKit::pump();
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());

    UiTestKit::expectModal(UiTestKit::EModalKind::Menu, UiTestKit::cancelAnswer());
    rightClick(view->visualRect(list->Model_Get()->index(0, 0)).center());
    ASSERT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; }, PrintJobListTest_Wait_ms));
    ASSERT_EQ(UiTestKit::modalsSeen().size(), 1u);
    EXPECT_EQ(UiTestKit::modalsSeen()[0].items,
              (std::vector<std::wstring>{L"S339", L"S52", L"S368 S229", L"S368 S16", L"S354"}));
}

TEST_F(PrintJobListTest, CancelAsksAndTellsTheQueueOnlyOnYes)
{
    const std::vector<Element> all = jobs({"a.prn"});
    PrintJobListControl* list = show();
    all[0]->Status_Set(EPrintElementStatus::Printing);
    std::vector<Element> cancelled;
    QObject::connect(list, &PrintJobListControl::CancelPrintJob, [&](const Element& e) { cancelled.push_back(e); });

    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::clickButtonAnswer(L"&No"));
    list->Action_Cancel()->trigger();
    EXPECT_TRUE(cancelled.empty());

    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::clickButtonAnswer(L"&Yes"));
    list->Action_Cancel()->trigger();
    ASSERT_EQ(cancelled.size(), 1u);
    EXPECT_EQ(cancelled[0], all[0]);
    ASSERT_EQ(UiTestKit::modalsSeen().size(), 2u);
    EXPECT_EQ(UiTestKit::modalsSeen()[1].title, L"Title");
    EXPECT_EQ(UiTestKit::modalsSeen()[1].text, L"S52 S229 ?");
    // The job itself stays listed: the queue cancels it.
    EXPECT_EQ(rows(), 1);

    // A job that went idle while the question was open is not cancelled.
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, [&](UiTestKit::ModalContext& box) {
        all[0]->Status_Set(EPrintElementStatus::Idle);
        EXPECT_TRUE(box.clickButton(L"&Yes"));
    });
    list->Action_Cancel()->trigger();
    EXPECT_EQ(cancelled.size(), 1u);
}

TEST_F(PrintJobListTest, RemoveAllWhileAJobWaitsKeepsTheListButClearsTheSelection)
{
    const std::vector<Element> all = jobs({"a.prn", "b.prn"});
    PrintJobListControl* list = show();
    all[1]->Status_Set(EPrintElementStatus::Queued);
    ASSERT_EQ(list->CurrentPrintElement_Get(), all[0]);
    list->Action_RemoveAll()->trigger();
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(list->CurrentPrintElement_Get(), nullptr);
    ASSERT_FALSE(m_told.empty());
    EXPECT_EQ(m_told.back(), nullptr);

    all[1]->Status_Set(EPrintElementStatus::Idle);
    clickRow(1);
    list->Action_RemoveAll()->trigger();
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(Osmiral::PrintElementManager_get().PrintElement_list().empty());
}

TEST_F(PrintJobListTest, SeveralSelectedRowsComeInRowOrderWhileActionsTakeTheFirstSelected)
{
    const std::vector<Element> all = jobs({"a.prn", "b.prn", "c.prn"});
    PrintJobListControl* list = show();
    clickRow(2);
    clickRow(0, Qt::ControlModifier);
    std::vector<Element> selected;
    ASSERT_TRUE(list->SelectedPrintElement_Get(selected));
    EXPECT_EQ(selected, (std::vector<Element>{all[0], all[2]}));
    // The first index of the selection is the row selected first.
    EXPECT_EQ(list->CurrentPrintElement_Get(), all[2]);
    std::vector<Element> opened;
    PrintJobListControl::PropertyDialog_Set([&](QWidget*, const Element& job) { opened.push_back(job); });
    list->Action_Property()->trigger();
    EXPECT_EQ(opened, std::vector<Element>{all[2]});
    list->Action_Remove()->trigger();
    EXPECT_EQ(Osmiral::PrintElementManager_get().PrintElement_list(), (std::vector<Element>{all[0], all[1]}));
}

// Without a stand-in the list runs the real property dialog: a double-click on the second row and
// Property from the menu on it each open one application-modal dialog, parented by the list, showing
// that job's values, and gone once it is answered; Property with no selection logs "failure" and
// opens nothing.
TEST_F(PrintJobListTest, PropertyOpensTheJobPropertyDialogOfTheSelectedJob)
{
    const std::vector<Element> all = jobs({"a.prn", "b.prn"});
    const auto times = [](const Element& e) {
        return std::dynamic_pointer_cast<PrintElement_Job>(e)->JobInformation_Get()->PrintTimes();
    };
    std::dynamic_pointer_cast<PrintElement_Job>(all[0])->JobInformation_Get()->PrintTimes(2);
    std::dynamic_pointer_cast<PrintElement_Job>(all[1])->JobInformation_Get()->PrintTimes(5);
    PrintJobListControl* list = show();
    QTableView* view = list->TableView_Get();
    const QPoint second = view->visualRect(list->Model_Get()->index(1, 0)).center();

    struct SSeen
    {
        bool modal = false;
        QWidget* parent = nullptr;
        int printTimes = 0;
        QPointer<JobProperty_Control> dialog;
    };
    std::vector<SSeen> seen;
    // Answers the dialog once it is up (it runs its own loop), for as long as the step is running.
    bool stepRunning = false;
    std::function<void()> answer = [&] {
        if (!stepRunning)
            return;
        if (auto* dialog = qobject_cast<JobProperty_Control*>(QApplication::activeModalWidget()))
        {
            seen.push_back({dialog->windowModality() == Qt::ApplicationModal, dialog->parentWidget(),
                            dialog->jobBasic()->printTimes_Control()->value(), dialog});
            dialog->reject();
            return;
        }
        QTimer::singleShot(10, list, answer);
    };
    const auto step = [&](const std::function<void()>& run) {
        stepRunning = true;
        QTimer::singleShot(0, list, answer);
        run();
        stepRunning = false;
    };

    // The second click of a double-click is the double-click event (the first press selects).
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, second);
    step([&] { QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, second); });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].modal);
    EXPECT_EQ(seen[0].parent, list);
    EXPECT_EQ(seen[0].printTimes, 5);
    EXPECT_TRUE(seen[0].dialog.isNull());

    clickRow(0);
    clickRow(1);
    UiTestKit::expectModal(UiTestKit::EModalKind::Menu,
                           [](UiTestKit::ModalContext& menu) { EXPECT_TRUE(menu.chooseMenuItem(L"S354")); });
    step([&] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, second, view->viewport()->mapToGlobal(second));
        QApplication::sendEvent(view->viewport(), &event);
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return UiTestKit::modalsPending() == 0 && seen.size() == 2; },
                                         PrintJobListTest_Wait_ms));
    });
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[1].modal);
    EXPECT_EQ(seen[1].printTimes, 5);
    EXPECT_TRUE(seen[1].dialog.isNull());
    EXPECT_EQ(times(all[1]), 5);
    EXPECT_TRUE(list->findChildren<JobProperty_Control*>().isEmpty());

    view->clearSelection();
    ASSERT_EQ(list->CurrentPrintElement_Get(), nullptr);
    const settingstest::CErrorLogMark mark;
    step([&] { list->Edit_CurrentPrintJobElement(); });
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_TRUE(mark.Has("failure: no job is selected"));
}

TEST_F(PrintJobListTest, ChangesFromAnotherThreadRefreshTheRowsOnTheUiThread)
{
    const std::vector<Element> all = jobs({"a.prn"});
    show();
    ASSERT_EQ(cell(0, 8), "S200");
    std::thread queue([&] {
        all[0]->Status_Set(EPrintElementStatus::Printing);
        all[0]->invoke_DataChanged();
    });
    queue.join();
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return cell(0, 8) == "S340"; }, PrintJobListTest_Wait_ms));

    // Gone widget: a later notice from the queue thread reaches nothing.
    m_list.reset();
    std::thread late([&] { all[0]->invoke_DataChanged(); });
    late.join();
    UiTestKit::pump();
}

TEST_F(PrintJobListTest, Shot)
{
    CSerialize_LocalString::IdText_Set(false);
    PrintJobListControl* list = show();
    list->resize(1500, 300);
    LumbrelTest::Shot(list, "PrintJobList", "empty");
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_PrintJobList_empty", [&] { return show(); });
    list = m_list.get();
    const std::vector<Element> all = jobs({"poster_front.prn", "banner_long_name_2026.prn", "label.prn"});
    all[0]->Status_Set(EPrintElementStatus::Printing);
    all[1]->Status_Set(EPrintElementStatus::Queued);
    Osmiral::PrintElementManager_get().invoke_DataChanged();
    UiTestKit::pump();
    ASSERT_EQ(rows(), 3);
    LumbrelTest::Shot(list, "PrintJobList", "jobs");
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_PrintJobList_jobs", [&] { return show(); });
}

// The rows are kept across change notices, only what changed rewritten: after each change the table
// holds, cell by cell (text, tooltip, alignment), what a list built afresh from the job list shows.
TEST_F(PrintJobListTest, RowsKeptAcrossChangesShowWhatAFreshListShows)
{
    const std::vector<Element> all = jobs({"a.prn", "b.prn", "c.prn", "d.prn", "e.prn"});
    PrintJobListControl* list = show();
    PrintElementManager& manager = Osmiral::PrintElementManager_get();
    const auto record = [](const Element& e) { return dynamic_cast<PrintElement_Job&>(*e).JobInformation_Get(); };
    const auto dump = [](const PrintJobListControl& shown) {
        std::vector<std::string> cells;
        const QStandardItemModel* model = shown.Model_Get();
        for (int row = 0; row < model->rowCount(); ++row)
            for (int column = 0; column < model->columnCount(); ++column)
            {
                const QStandardItem* item = model->item(row, column);
                cells.push_back(
                    (item->text() + "|" + item->toolTip() + "|" + QString::number(int(item->textAlignment())))
                        .toStdString());
            }
        return cells;
    };
    struct SStep
    {
        const char* what;
        std::function<void()> change;
    };
    const std::vector<SStep> steps = {
        {"a middle job removed", [&] { ASSERT_TRUE(list->PrintElement_Remove(all[2])); }},
        {"the first job removed",
         [&] {
             ASSERT_TRUE(manager.PrintElement_Remove(0));
             manager.invoke_DataChanged();
         }},
        {"kept jobs changed, one notice",
         [&] {
             all[4]->Status_Set(EPrintElementStatus::Printing);
             ASSERT_TRUE(record(all[3])->RegionConfig(SRegionConfig{true, 1.0F, 2.0F, 30.0F, 15.5F}));
             ASSERT_TRUE(record(all[1])->CopyConfig(SCopyConfig{3, 2, 1.0F, 1.0F}));
             record(all[1])->PrintTimes(7);
             manager.invoke_DataChanged();
         }},
        {"a job added", [&] { ASSERT_TRUE(list->PrintElement_Add(file("f.prn"))); }},
        {"the first and last job removed, one notice",
         [&] {
             all[4]->Status_Set(EPrintElementStatus::Idle);
             ASSERT_TRUE(manager.PrintElement_Remove(static_cast<int>(manager.PrintElement_list().size()) - 1));
             ASSERT_TRUE(manager.PrintElement_Remove(0));
             manager.invoke_DataChanged();
         }},
        {"all removed", [&] { list->Action_RemoveAll()->trigger(); }},
        {"jobs added again",
         [&] {
             jobs({"g.prn", "h.prn"});
             manager.invoke_DataChanged();
         }},
    };
    for (const SStep& step : steps)
    {
        step.change();
        UiTestKit::pump();
        PrintJobListControl fresh;
        EXPECT_EQ(dump(*list), dump(fresh)) << step.what;
        EXPECT_EQ(rows(), static_cast<int>(manager.PrintElement_list().size())) << step.what;
    }
}
