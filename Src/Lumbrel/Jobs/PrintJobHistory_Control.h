#pragma once
// The print history window: one row per finished or cancelled print, as the settings store keeps
// them, read when the window is built and after a Clear. The Clear button, which deletes the whole
// history after a question, stays hidden until the reveal chord (Shift+Ctrl+Alt and the reveal key).
#include <QWidget>

#include "Info_PrintJobHistory.h"

class QPushButton;
class QStandardItemModel;
class QTableView;

class PrintJobHistory_Control : public QWidget
{
    Q_OBJECT
public:
    explicit PrintJobHistory_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~PrintJobHistory_Control() override;

    bool Initialize_Control();

    // For the tests.
    QTableView* TableView_Get() const { return m_tableView; }
    QStandardItemModel* Model_Get() const { return m_model; }
    QPushButton* Button_Clear() const { return m_button_Clear; }
    QPushButton* Button_Close() const { return m_button_Close; }

public slots:
    bool m_button_Clear_clicked();
    bool m_button_Close_clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Rows_Fill();

    Info_PrintJobHistory::SDisplayData m_displayData;
    QTableView* m_tableView = nullptr;
    QStandardItemModel* m_model = nullptr;
    QPushButton* m_button_Clear = nullptr;
    QPushButton* m_button_Close = nullptr;
};
