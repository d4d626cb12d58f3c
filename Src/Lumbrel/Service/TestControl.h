#pragma once
// The print-data test page: announces a job and a band, sends generated test data for the band, sends
// the band command, clears the boards' print data, and sets and dumps a head board's print-data
// monitor, one button per step, each run synchronously against the boards.
#include <QWidget>

class QLineEdit;
class QPushButton;
class QSpinBox;

class TestControl : public QWidget
{
    Q_OBJECT

public:
    explicit TestControl(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~TestControl() override = default;

public slots:
    void m_button_Print_Job_Start_clicked();
    void m_button_Print_Band_Data_Start_clicked();
    void m_button_SendPrintData_clicked();
    void m_button_PrintBand_clicked();
    void m_button_ALL_Prepare_PrintBand_clicked();
    void m_button_ClearPrintData_clicked();
    void m_button_PrintData_Prepare_clicked();
    void m_button_PrintData_Log_clicked();

private:
    void Initialize_Control();
    void Initialize_Layout();
    bool SendPrintData();
    bool PrintBand();
    bool ALL_Prepare_PrintBand();

    QPushButton* m_button_Print_Job_Start = nullptr;
    QSpinBox* m_bandIndex_Control = nullptr;
    QSpinBox* m_frameCount_dst_Control = nullptr;
    QPushButton* m_button_Print_Band_Data_Start = nullptr;
    QSpinBox* m_printDateSizeOfPacket_Control = nullptr;
    QPushButton* m_button_SendPrintData = nullptr;
    QSpinBox* m_frameCountOfEachFire_Control = nullptr;
    QSpinBox* m_fireCount_Control = nullptr;
    QSpinBox* m_xStartPos_Control = nullptr;
    QSpinBox* m_xSpeed_Control = nullptr;
    QSpinBox* m_xDir_Control = nullptr;
    QSpinBox* m_xFrequencyDivision_Control = nullptr;
    QPushButton* m_button_PrintBand = nullptr;
    QPushButton* m_button_ALL_Prepare_PrintBand = nullptr;
    QPushButton* m_button_ClearPrintData = nullptr;
    QSpinBox* m_headBoardIndex_Control = nullptr;
    QLineEdit* m_printDataFlag_Control = nullptr;
    QPushButton* m_button_PrintData_Prepare = nullptr;
    QPushButton* m_button_PrintData_Log = nullptr;
};
