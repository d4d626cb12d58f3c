#pragma once
// The job table of the Qt main window: one row per job of the procedures library's job list, row i
// always element i of that list. It owns no jobs: every change goes through the list, whose change
// notification refills the table. Tells the other job panels which job is selected, and offers a
// context menu to print, cancel, remove, remove all and edit jobs.
#include <QItemSelection>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class PrintElement_Base;
class PrintJobPanel_Relay;
class QAction;
class QMenu;
class QStandardItemModel;
class QTableView;
namespace boost::signals2
{
class scoped_connection;
}

class PrintJobListControl : public QWidget
{
    Q_OBJECT
public:
    using Element = std::shared_ptr<PrintElement_Base>;
    // Test seam: stands in for the job property dialog the property action opens (run with the list as
    // parent, returning when it closes); without it the list runs the real dialog.
    using PropertyDialog_t = std::function<void(QWidget* parent, const Element& job)>;

    explicit PrintJobListControl(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~PrintJobListControl() override;

    // Adds a job file (the new job becomes the selected last row); false ("failure") when refused.
    bool PrintElement_Add(const std::wstring& file);
    bool PrintElement_Add(const std::wstring& file, Element& out);
    bool PrintElement_Remove(const Element& element);
    // The job of the first selected row; empty when none is selected.
    Element CurrentPrintElement_Get() const;
    // The jobs of all selected rows in ascending row order; always true.
    bool SelectedPrintElement_Get(std::vector<Element>& out) const;
    void Edit_CurrentPrintJobElement();

    static void PropertyDialog_Set(PropertyDialog_t dialog);

    // For the shell and the tests: the table, its model and the menu's five actions in menu order.
    QTableView* TableView_Get() const { return m_tableView; }
    QStandardItemModel* Model_Get() const { return m_model; }
    QMenu* Menu_Get() const { return m_menu; }
    QAction* Action_Print() const { return m_action_PrintJob; }
    QAction* Action_Cancel() const { return m_action_Cancel; }
    QAction* Action_Remove() const { return m_action_Remove; }
    QAction* Action_RemoveAll() const { return m_action_RemoveAll; }
    QAction* Action_Property() const { return m_action_Property; }
    // Sets each action's enabled state as the menu does when it opens.
    void Actions_Enable();

signals:
    void Selected_PrintElement_Changed(std::shared_ptr<PrintElement_Base> element);
    void CancelPrintJob(std::shared_ptr<PrintElement_Base> element);
    void signal_m_action_PrintJob_triggerd();
    void signal_printElementManager_DataChanged();

public slots:
    bool TableView_selectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void tableView_customContextMenuRequested(const QPoint& pos);
    void action_CancelCurrentJobtriggered();
    void action_RemoveCurrentJob_triggered();
    void action_RemoveAllJob_triggered();
    void action_Property_triggered();
    void printElementManager_DataChanged();
    bool m_action_PrintJob_triggerd();

private:
    void TableView_Update(const Element& previous, int row);
    void TableView_Fill();
    int CurrentRow_Get() const;
    bool SelectedRows_Get(std::vector<int>& rows) const;
    Element Element_At(int row) const;

    std::unique_ptr<PrintJobPanel_Relay> m_relay;
    std::unique_ptr<boost::signals2::scoped_connection> m_managerConnection;
    QTableView* m_tableView = nullptr;
    QStandardItemModel* m_model = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_action_PrintJob = nullptr;
    QAction* m_action_Cancel = nullptr;
    QAction* m_action_Remove = nullptr;
    QAction* m_action_RemoveAll = nullptr;
    QAction* m_action_Property = nullptr;
    // The element each row was made for (compared by address only), to keep the rows that stay.
    std::vector<const PrintElement_Base*> m_rowElements;
};
