/*
 * Shows the job list as a table in which row i stands for element i of the print element manager,
 * and offers the operator's actions on it in a context menu. Changes made here and change notices
 * from elsewhere all end in TableView_Update, which refills the table, sets the selection again
 * and announces the selected job if it differs from the one before. Notices may come from other
 * threads and pass through a relay to this widget's thread. Printing and cancelling are only
 * emitted as signals, while adding and removing go to the manager directly, except for a held
 * server job. The property dialog can be replaced by a hook shared by all lists.
 */
#include "PrintJobListControl.h"

#include <QAction>
#include <QCursor>
#include <QGridLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>
#include <array>
#include <boost/signals2/connection.hpp>
#include <set>

#include "CCustomBoostLog.h"
#include "CC_LocalString.h"
#include "CConfigContentConvert.h"
#include "EFallowmere.h"
#include "GeneralUnitHelper.h"
#include "JobInformation.h"
#include "JobProperty_Control.h"
#include "LumbrelText.h"
#include "Osmiral.h"
#include "PS_Helper.h"
#include "PrintElementManager.h"
#include "PrintElement_Job.h"
#include "PrintJobPanel_Relay.h"
#include "PrintQueueManager_Base.h"
#include "TolvUIHelper.h"

namespace
{
// The model's columns, the header captions and the texts of RowTexts must all agree with this
// number and with each other in order.
constexpr int PrintJobListControl_ColumnCount = 12;
constexpr int PrintJobListControl_TitleWidth = 300;

// A local static is made on first use, so a hook can be set before any list exists. All lists
// share it.
PrintJobListControl::PropertyDialog_t& PrintJobListControl_PropertyDialog()
{
    static PrintJobListControl::PropertyDialog_t dialog;
    return dialog;
}

// The caller owns the item until it is put into the model with its row.
QStandardItem* PrintJobListControl_Cell(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

QString PrintJobListControl_Number(int value)
{
    return QString::number(value);
}

QString PrintJobListControl_Flag(bool value)
{
    return value ? QStringLiteral("Y") : QStringLiteral("N");
}

// Width x height of the printed part of the image (the region when one is enabled), in the
// operator's length unit.
QString PrintJobListControl_SizeText(const JobInformation& job)
{
    const SRegionConfig& region = job.RegionConfig();
    const float width = region.Enable ? region.Width_mm : job.Width_mm_Get();
    const float height = region.Enable ? region.Height_mm : job.Height_mm_Get();
    // The values carry no unit; the column's caption has the abbreviation of the operator's
    // current unit.
    return QString::fromStdWString(
        CConfigContentConvert::Double_2_WString(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(width), 2, 0) +
        L" x " +
        CConfigContentConvert::Double_2_WString(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(height), 2, 0));
}

using PrintJobListControl_Texts = std::array<QString, PrintJobListControl_ColumnCount>;
// Index of the full path among the texts of RowTexts. Making a row and refreshing it both use it
// to set the tooltip, so it must follow if the columns move.
constexpr int PrintJobListControl_PathColumn = 10;

// Makes the texts of one row from the element's present state without touching the model, so the
// same result serves a new row and the comparison with a shown one.
PrintJobListControl_Texts PrintJobListControl_RowTexts(const std::shared_ptr<PrintElement_Base>& element)
{
    PrintJobListControl_Texts texts;
    const auto* job = dynamic_cast<const PrintElement_Job*>(element.get());
    const JobInformation* info = job ? job->JobInformation_Get().get() : nullptr;
    if (info)
    {
        const SRipJobInfo& rip = info->RipJobInfo_Get();
        const SCopyConfig& copy = info->CopyConfig();
        texts = {QString::fromStdWString(job->Title_Get()),
                 PrintJobListControl_SizeText(*info),
                 PrintJobListControl_Number(rip.XResolution) + QStringLiteral(" x ") +
                     PrintJobListControl_Number(rip.YResolution),
                 PrintJobListControl_Number(info->PassNum()),
                 PrintJobListControl_Number(info->PrintTimes()),
                 PrintJobListControl_Number(copy.xCopyCount),
                 PrintJobListControl_Number(copy.yCopyCount),
                 PrintJobListControl_Flag(info->RegionConfig().Enable),
                 TolvUIHelper::ToQString_EPrintElementStatus(element->Status_Get()),
                 PrintJobListControl_Number(rip.BitsPerPixel),
                 QString::fromStdWString(info->JobFileFullPath()),
                 PrintJobListControl_Flag(info->IsPrinted_Get())};
    }
    else
    {
        // The list holds only jobs; anything else still gets its row, so row i stays element i.
        KLOG_SCOPE();
        // Such a row has empty texts apart from the status in column 8, and a null element leaves
        // that empty too.
        KLOG(Error) << "failure: a listed element is no job with a record";
        if (element)
            texts[8] = TolvUIHelper::ToQString_EPrintElementStatus(element->Status_Get());
    }
    return texts;
}

QList<QStandardItem*> PrintJobListControl_Row(const PrintJobListControl_Texts& texts)
{
    QList<QStandardItem*> row;
    row.reserve(PrintJobListControl_ColumnCount);
    for (const QString& text : texts)
        row << PrintJobListControl_Cell(text);
    // The path seldom fits its column: the whole of it on hovering.
    row[PrintJobListControl_PathColumn]->setToolTip(texts[PrintJobListControl_PathColumn]);
    return row;
}

// Brings a shown row to the texts of its element, touching only the cells that differ.
void PrintJobListControl_RowRefresh(QStandardItemModel& model, int row, const PrintJobListControl_Texts& texts)
{
    for (int column = 0; column < PrintJobListControl_ColumnCount; ++column)
    {
        // No null test is needed, because each row of this model is inserted with an item in all
        // its columns.
        QStandardItem* cell = model.item(row, column);
        if (cell->text() == texts[column])
            continue;
        // The tooltip is separate data of the cell and does not follow the text, so the path's
        // tooltip is renewed along with it.
        cell->setText(texts[column]);
        if (column == PrintJobListControl_PathColumn)
            cell->setToolTip(texts[column]);
    }
}
} // namespace

PrintJobListControl::PrintJobListControl(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    connect(this, &PrintJobListControl::signal_printElementManager_DataChanged, this,
            &PrintJobListControl::printElementManager_DataChanged);
    // The list fires on whatever thread changed a job; the relay only re-emits the signal above, on
    // this widget's thread.
    m_relay = std::make_unique<PrintJobPanel_Relay>(this, &PrintJobListControl::signal_printElementManager_DataChanged);
    auto state = m_relay->State_Get();
    // The slot captures the relay's state, not this widget, because it may run on another thread
    // while the widget is being destroyed.
    m_managerConnection = std::make_unique<boost::signals2::scoped_connection>(
        Osmiral::PrintElementManager_get().connect_DataChanged([state] { PrintJobPanel_Relay::Post(state); }));

    m_menu = new QMenu(this);
    m_action_PrintJob = new QAction(LumbrelText::Text(329), this);
    m_action_Cancel = new QAction(LumbrelText::Text(50), this);
    m_action_Remove = new QAction(LumbrelText::Join({355, 220}), this);
    m_action_RemoveAll = new QAction(LumbrelText::Join({355, 16}), this);
    m_action_Property = new QAction(LumbrelText::Text(342), this);
    m_menu->addAction(m_action_PrintJob);
    m_menu->addAction(m_action_Cancel);
    m_menu->addSeparator();
    m_menu->addAction(m_action_Remove);
    m_menu->addAction(m_action_RemoveAll);
    m_menu->addSeparator();
    m_menu->addAction(m_action_Property);
    connect(m_action_PrintJob, &QAction::triggered, this, &PrintJobListControl::m_action_PrintJob_triggerd);
    connect(m_action_Cancel, &QAction::triggered, this, &PrintJobListControl::action_CancelCurrentJobtriggered);
    connect(m_action_Remove, &QAction::triggered, this, &PrintJobListControl::action_RemoveCurrentJob_triggered);
    connect(m_action_RemoveAll, &QAction::triggered, this, &PrintJobListControl::action_RemoveAllJob_triggered);
    connect(m_action_Property, &QAction::triggered, this, &PrintJobListControl::action_Property_triggered);

    m_tableView = new QTableView(this);
    // With this policy the view emits a signal for a right click instead of handling the menu
    // itself.
    m_tableView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tableView, &QTableView::customContextMenuRequested, this,
            &PrintJobListControl::tableView_customContextMenuRequested);
    // The slot takes no index: a double click edits the job of the current selection, just as the
    // menu entry does.
    connect(m_tableView, &QTableView::doubleClicked, this, &PrintJobListControl::action_Property_triggered);
    m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows can be selected, but the menu's cancel, remove and property entries act on one
    // job, the one CurrentPrintElement_Get returns.
    m_tableView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tableView->setWordWrap(false);
    m_tableView->setStyleSheet(
        "QTableView{background-color: rgb(240, 240, 240);selection-color: black;selection-background-color: rgb(144, "
        "238, 144);}");

    m_model = new QStandardItemModel(0, PrintJobListControl_ColumnCount, this);
    m_tableView->setModel(m_model);
    // Must come after setModel, which gives the view a new selection model; a connection made
    // earlier would not reach it.
    connect(m_tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PrintJobListControl::TableView_selectionChanged);
    const QStringList captions = {
        LumbrelText::Text(276),
        QString::fromStdWString(GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(LumbrelText::Text(385).toStdWString())),
        LumbrelText::Text(357),
        QStringLiteral("Pass"),
        LumbrelText::Join({329, 421}),
        LumbrelText::Text(78) + QStringLiteral("(X)"),
        LumbrelText::Text(78) + QStringLiteral("(Y)"),
        LumbrelText::Join({353, 329}),
        LumbrelText::Text(404),
        LumbrelText::Text(39),
        LumbrelText::Join({153, 305}),
        LumbrelText::Text(69),
    };
    m_model->setHorizontalHeaderLabels(captions);

    // Selects the first row if the list already holds jobs. The signal this emits comes before
    // anyone outside can have connected, so a new listener has to ask for the current element
    // itself.
    TableView_Update(Element(), 0);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tableView, 0, 0);
}

// Disconnecting does not wait for a slot already running on another thread. With the relay closed
// beforehand, such a late notice no longer reaches the widget.
PrintJobListControl::~PrintJobListControl()
{
    // First: the job list must not reach a widget being destroyed.
    m_relay->Close();
    m_managerConnection.reset();
}

// Replaces the built-in dialog for every list at once; an empty function brings the built-in
// dialog back.
void PrintJobListControl::PropertyDialog_Set(PropertyDialog_t dialog)
{
    PrintJobListControl_PropertyDialog() = std::move(dialog);
}

// A negative row is the usual "nothing selected" and gives a null element without asking the
// manager.
PrintJobListControl::Element PrintJobListControl::Element_At(int row) const
{
    if (row < 0)
        return Element();
    return Osmiral::PrintElementManager_get().PrintElement_Get(row);
}

// Takes the first selected index, not the view's current index. Qt does not sort the selected
// indexes, so with several rows selected this need not be the topmost. Returns -1 when nothing is
// selected.
int PrintJobListControl::CurrentRow_Get() const
{
    const QModelIndexList selected = m_tableView->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

bool PrintJobListControl::SelectedRows_Get(std::vector<int>& rows) const
{
    // Selecting a row yields one index per column, so two rows give 24 indexes. The set reduces
    // them to one number per row in ascending order: rows 5 and 2 come out as 2, 5.
    std::set<int> unique;
    for (const QModelIndex& index : m_tableView->selectionModel()->selectedIndexes())
        unique.insert(index.row());
    rows.assign(unique.begin(), unique.end());
    return true;
}

PrintJobListControl::Element PrintJobListControl::CurrentPrintElement_Get() const
{
    return Element_At(CurrentRow_Get());
}

// Rows without an element are skipped, so the result may be shorter than the selection. An empty
// selection gives an empty list and still returns true.
bool PrintJobListControl::SelectedPrintElement_Get(std::vector<Element>& out) const
{
    out.clear();
    std::vector<int> rows;
    SelectedRows_Get(rows);
    for (int row : rows)
    {
        if (Element element = Element_At(row))
            out.push_back(element);
    }
    return true;
}

// To be called with the selection model's signals blocked, as TableView_Update does; otherwise
// clearing the selection here would announce a change while the table is half updated.
void PrintJobListControl::TableView_Fill()
{
    // A copy: the rows are matched to it in two passes.
    const std::vector<Element> list = Osmiral::PrintElementManager_get().PrintElement_list();
    // Plain pointers serve for comparing identity only and are not followed, since by the next
    // fill a removed job may no longer exist.
    std::vector<const PrintElement_Base*> shown;
    shown.reserve(list.size());
    for (const Element& element : list)
        shown.push_back(element.get());
    // As when every row is made anew: no row of the last fill stays selected or current.
    m_tableView->selectionModel()->clear();
    // If the model and the remembered elements disagree in number, they cannot be matched row by
    // row, so everything is made anew.
    if (m_model->rowCount() != static_cast<int>(m_rowElements.size()))
    {
        m_model->removeRows(0, m_model->rowCount());
        m_rowElements.clear();
    }
    // A change notice mostly concerns one job: the rows of the jobs still listed at the same place
    // before and after the rows that came or went are kept, each cell rewritten only when its text
    // changed. The kept rows are matched by element; their texts are compared all the same.
    const int before = static_cast<int>(m_rowElements.size());
    const int after = static_cast<int>(shown.size());
    // Counts the unchanged rows from the top. From A B C D to A C D, head is 1 and tail is 2, so 4
    // - 1 - 2 = 1 row is removed at row 1 and none is inserted.
    int head = 0;
    while (head < before && head < after && m_rowElements[head] == shown[head])
        ++head;
    // Both limits leave out the rows already counted in head, so no row is counted twice. From A B
    // to A B C, head is 2 and tail must stay 0, and C is inserted at row 2.
    int tail = 0;
    while (tail < before - head && tail < after - head && m_rowElements[before - 1 - tail] == shown[after - 1 - tail])
        ++tail;
    if (before - head - tail > 0)
        m_model->removeRows(head, before - head - tail);
    // After the removal the model holds just the head and tail rows. Going upwards, each insertion
    // pushes the tail down by one, so the tail rows stand at their final places when the loop
    // reaches them. Another order would refresh the wrong rows.
    for (int row = 0; row < after; ++row)
    {
        const PrintJobListControl_Texts texts = PrintJobListControl_RowTexts(list[row]);
        if (row >= head && row < after - tail)
            m_model->insertRow(row, PrintJobListControl_Row(texts));
        else
            PrintJobListControl_RowRefresh(*m_model, row, texts);
    }
    // Kept for the next fill and in step with the model's rows, which the comparison above relies
    // on.
    m_rowElements = std::move(shown);
    m_tableView->setColumnWidth(0, PrintJobListControl_TitleWidth);
    // The selection is set again with its signals blocked: the view would not repaint it on its own.
    m_tableView->viewport()->update();
}

// Callers pass the element that was selected before their change and the row to select after it; a
// negative row selects nothing. At most one signal goes out, at the end, and only if the selected
// element is a different one.
void PrintJobListControl::TableView_Update(const Element& previous, int row)
{
    QItemSelectionModel* selection = m_tableView->selectionModel();
    // Keeps the steps below from being announced one by one. It holds until the function returns,
    // so a selection made by a listener of the signal emitted below is not reported either.
    const QSignalBlocker blocker(selection);
    TableView_Fill();
    const int rows = m_model->rowCount();
    if (rows > 0 && row >= 0)
    {
        // A row beyond the end becomes the last one: row 5 with 4 rows left selects row 3.
        const int target = std::min(row, rows - 1);
        m_tableView->setCurrentIndex(m_model->index(target, 0));
        // Leaves exactly this row selected, whatever setCurrentIndex chose. Both calls are needed,
        // since Actions_Enable reads the current index for printing and the selection for the
        // other entries.
        selection->select(m_model->index(target, 0),
                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_tableView->scrollTo(m_tableView->currentIndex());
    }
    else
    {
        selection->clearSelection();
    }
    // Read after the selection is set again. For an empty table it is null, which is announced too
    // if a job was selected before.
    const Element current = CurrentPrintElement_Get();
    if (current != previous)
        emit Selected_PrintElement_Changed(current);
}

// For callers that do not need the new element; the table update happens in the other overload.
bool PrintJobListControl::PrintElement_Add(const std::wstring& file)
{
    Element out;
    if (!PrintElement_Add(file, out))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: the job file was not added";
        return false;
    }
    return true;
}

bool PrintJobListControl::PrintElement_Add(const std::wstring& file, Element& out)
{
    KLOG_SCOPE();
    // Taken before the list changes, so that the update can tell whether the selection really
    // moved to another job.
    const Element previous = CurrentPrintElement_Get();
    PrintElementManager& manager = Osmiral::PrintElementManager_get();
    if (!manager.PrintElement_Add(file, out))
    {
        KLOG(Error) << "failure: the job list refuses the file";
        return false;
    }
    // Selects the last row, where the new job is expected: with 5 jobs in the list that is row 4.
    TableView_Update(previous, static_cast<int>(manager.PrintElement_list().size()) - 1);
    return true;
}

bool PrintJobListControl::PrintElement_Remove(const Element& element)
{
    KLOG_SCOPE();
    // Has to be read before the removal, because afterwards the same row number stands for the
    // next job.
    const Element previous = CurrentPrintElement_Get();
    if (!Osmiral::PrintElementManager_get().PrintElement_Remove(element))
    {
        KLOG(Error) << "failure: the job list refuses to remove the job";
        return false;
    }
    // The row number is kept, not the job: if the selected job at row 2 is removed, the one that
    // moves up into row 2 becomes selected.
    TableView_Update(previous, CurrentRow_Get());
    return true;
}

// Runs for selection changes made outside TableView_Update. It does not compare with the job
// announced before, so listeners may get the same element twice, for instance when the selection
// is extended.
bool PrintJobListControl::TableView_selectionChanged(const QItemSelection&, const QItemSelection&)
{
    emit Selected_PrintElement_Changed(CurrentPrintElement_Get());
    return true;
}

// Sets the entries just before the menu opens. Printing looks at the view's current row, the other
// entries at the selection. Cancel needs a job that is not idle and Remove an idle one, so the two
// are never enabled together.
void PrintJobListControl::Actions_Enable()
{
    // An invalid current index has row -1, which gives a null element and so disables printing.
    const Element current = Element_At(m_tableView->currentIndex().row());
    const int printer = static_cast<int>(PS_Helper::Fallowmere_Get());
    const bool printerTakesJobs = printer == static_cast<int>(EFallowmere::Ready) ||
                                  printer == static_cast<int>(EFallowmere::Printing) ||
                                  printer == static_cast<int>(EFallowmere::Printing_Pause);
    m_action_PrintJob->setEnabled(current && current->Status_Get() == EPrintElementStatus::Idle && printerTakesJobs);
    const Element selected = CurrentPrintElement_Get();
    m_action_Cancel->setEnabled(selected && selected->Status_Get() != EPrintElementStatus::Idle);
    m_action_Remove->setEnabled(selected && selected->Status_Get() == EPrintElementStatus::Idle);
    m_action_RemoveAll->setEnabled(Osmiral::PrintElementManager_get().Can_RemoveAllJob());
    m_action_Property->setEnabled(static_cast<bool>(selected));
}

void PrintJobListControl::tableView_customContextMenuRequested(const QPoint& pos)
{
    // A click below the last row hits no cell and opens no menu.
    if (!m_tableView->indexAt(pos).isValid())
        return;
    Actions_Enable();
    // The requested position is relative to the table, while a menu opens at screen coordinates,
    // hence the cursor's position.
    m_menu->exec(QCursor::pos());
}

void PrintJobListControl::action_CancelCurrentJobtriggered()
{
    const QString question = QString::fromStdWString(CC_LocalString().StringConnect(
        {LumbrelText::Text(50).toStdWString(), LumbrelText::Text(220).toStdWString(), std::wstring(L"?")}));
    if (QMessageBox::question(this, QStringLiteral("Title"), question, QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::NoButton) != QMessageBox::Yes)
        return;
    // Looked up again: the job may have changed while the question was open.
    const Element selected = CurrentPrintElement_Get();
    // Only asks for the cancellation; the table changes when the list reports the result.
    if (selected && selected->Status_Get() != EPrintElementStatus::Idle)
        emit CancelPrintJob(selected);
}

void PrintJobListControl::action_RemoveCurrentJob_triggered()
{
    // Tested again, as the job may have started since the menu was opened.
    const Element selected = CurrentPrintElement_Get();
    if (!selected || selected->Status_Get() != EPrintElementStatus::Idle)
        return;
    // The print-data server's held job goes as its cancel does: the queue lets the sender go, and
    // the completion notification takes the row and the file.
    if (Osmiral::PrintQueueManager_get().ServerJob_IsHeld(selected))
    {
        emit CancelPrintJob(selected);
        return;
    }
    // The row and the element are both taken before the removal. If the removal succeeds, the job
    // now at this row is selected and announced; if it is refused, the same job is selected again
    // and no signal is sent.
    const int row = CurrentRow_Get();
    // The list's answer does not matter: the table shows the list as it is either way.
    Osmiral::PrintElementManager_get().PrintElement_Remove(row);
    TableView_Update(selected, row);
}

void PrintJobListControl::action_RemoveAllJob_triggered()
{
    const Element previous = CurrentPrintElement_Get();
    // Refused by the list while anything prints or waits; the selection is cleared either way.
    Osmiral::PrintElementManager_get().PrintElement_RemoveAll();
    // Row -1 leaves nothing selected, so listeners get a null element if a job was selected
    // before.
    TableView_Update(previous, -1);
}

// A double click arrives here without Actions_Enable having run, so the editing method checks the
// selection itself.
void PrintJobListControl::action_Property_triggered()
{
    Edit_CurrentPrintJobElement();
}

void PrintJobListControl::Edit_CurrentPrintJobElement()
{
    KLOG_SCOPE();
    const Element selected = CurrentPrintElement_Get();
    if (!selected)
    {
        KLOG(Error) << "failure: no job is selected";
        return;
    }
    // A hook takes the place of the whole built-in path, including the check that the element is a
    // job.
    if (const PropertyDialog_t& hook = PrintJobListControl_PropertyDialog())
    {
        hook(this, selected);
        return;
    }
    auto* job = dynamic_cast<PrintElement_Job*>(selected.get());
    if (job == nullptr)
    {
        KLOG(Error) << "failure: the selected element is no job";
        return;
    }
    // The selection handle keeps the job alive while the dialog edits it.
    JobProperty_Control dialog(this);
    if (!dialog.Initialize(job))
    {
        KLOG(Error) << "failure: the job property dialog is not made";
        return;
    }
    // The dialog runs its own event loop, so change notices still refill the table meanwhile. The
    // result of exec is not needed, as the pages write into the job directly.
    dialog.exec();
}

void PrintJobListControl::printElementManager_DataChanged()
{
    // Keeps the selected row number across the change. If the list shrinks from 5 to 3 rows with
    // row 4 selected, row 2 is selected; with no selection the row is -1 and nothing gets
    // selected.
    TableView_Update(CurrentPrintElement_Get(), CurrentRow_Get());
}

// Passes the request on without naming a job, so the receiver has to find out itself which one is
// meant.
bool PrintJobListControl::m_action_PrintJob_triggerd()
{
    emit signal_m_action_PrintJob_triggerd();
    return true;
}
