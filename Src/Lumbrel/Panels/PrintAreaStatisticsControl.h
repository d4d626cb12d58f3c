#pragma once
// The read-only table of the area printed so far, one row per pair of X and Y resolution, as the
// print queue has summed it in the printed-area statistic. Filled once, when the window is built.
#include <QWidget>

class QStandardItemModel;
class QTableView;

class PrintAreaStatisticsControl : public QWidget
{
    Q_OBJECT

public:
    explicit PrintAreaStatisticsControl(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~PrintAreaStatisticsControl() override;


    QTableView* Table_View() const { return m_tableView; }
    QStandardItemModel* Table_Model() const { return m_model; }

private:
    void Initialize_Layout();
    void Header_Fill();
    void Rows_Fill();

    QTableView* m_tableView = nullptr;
    QStandardItemModel* m_model = nullptr;
};
