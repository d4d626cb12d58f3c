#pragma once
// The small dialog that asks how many times the job list goes to the print queue: Print hands the
// count to whoever connected signal_Add_JobQueue and closes the dialog.
#include <QWidget>

class QLabel;
class QPushButton;
class QSpinBox;

class Add_JobQueue_Control : public QWidget
{
    Q_OBJECT

public:
    explicit Add_JobQueue_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Add_JobQueue_Control() override;

    // The main window's way in: only while the printer is Ready, the job list holds a job and the
    // print queue holds nothing, the dialog shown centred on the main window (the caller connects
    // signal_Add_JobQueue); otherwise the failure box and null.
    static Add_JobQueue_Control* Open(QWidget* mainWindow);

    QSpinBox* LoopCount_SpinBox() const { return m_loopCount_SpinBox; }
    QPushButton* Print_Button() const { return m_print_Button; }

signals:
    void signal_Add_JobQueue(int loopCount);

private slots:
    void m_print_Button_clicked();

private:
    void Initialize_Control();

    QLabel* m_loopCount_Label = nullptr;
    QSpinBox* m_loopCount_SpinBox = nullptr;
    QPushButton* m_print_Button = nullptr;
};
