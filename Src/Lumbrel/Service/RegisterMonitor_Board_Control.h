#pragma once
// The register page of one board: its registers in a five-column table, read all of them in one
// background pass, read the selected one at once, edit one through the register value dialog, and
// stop a running pass.
#include <QWidget>

#include <memory>
#include <mutex>

#include "Info_RegisterMonitor_Board.h"
#include "OpRegValue_Control.h"
#include "ReadRegister_Thread.h"
#include "SRegParam_Board.h"

class QPushButton;
class QStandardItemModel;
class QTableView;

class RegisterMonitor_Board_Control : public QWidget
{
    Q_OBJECT

public:
    explicit RegisterMonitor_Board_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~RegisterMonitor_Board_Control() override;

    bool Initialize(const SRegParam_Board& param);
    bool ReadRegister_Thread_RunAction(ReadRegister_Thread::EActionType action, int index);
    bool OpRegValue_Control_RunAction(OpRegValue_Control::EActionType action, SOpRegParam param);
    int selectedRowIndex_get() const;

signals:
    void signal_Update_tableView_model(int selectedRowIndex);

public slots:
    bool update_tableView_model(int selectedRowIndex);
    bool m_button_Edit_clicked();
    bool m_button_ReadCurrentRow_clicked();
    bool m_button_ReadAll_clicked();
    bool m_button_Stop_clicked();

private:
    bool Initialize_Control();
    bool Initialize_Thread();

    // The page record, written by the reading thread's notification and used on the UI thread.
    mutable std::mutex m_regParam_Board_lock;
    SRegParam_Board m_regParam_Board;
    QTableView* m_tableView = nullptr;
    QStandardItemModel* m_model = nullptr;
    QPushButton* m_button_Edit = nullptr;
    QPushButton* m_button_ReadCurrentRow = nullptr;
    QPushButton* m_button_ReadAll = nullptr;
    QPushButton* m_button_Stop = nullptr;
    std::unique_ptr<ReadRegister_Thread> m_readRegister_Thread;
    // The same object for its own notification, which may still run while the owner deletes it.
    ReadRegister_Thread* m_readRegister_Thread_running = nullptr;
    Info_RegisterMonitor_Board::SDisplayData m_displayData;
};
