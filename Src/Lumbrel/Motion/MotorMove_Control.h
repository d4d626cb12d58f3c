#pragma once
// Service page for one stored speed profile of one motor: its maximum frequency and acceleration
// time (stored at every edit), and hand moves of its motor: a measured move and go to origin through
// the motion library, a simple move, an endless move, a stop and a simple go to origin straight to
// the main board. All values are the board's raw units.
#include <QWidget>

#include <atomic>
#include <cstdint>
#include <memory>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;
struct SMotorParam;
enum class EMotorId : int32_t;

class MotorMove_Control : public QWidget
{
    Q_OBJECT

public:
    explicit MotorMove_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    // Stops every consecutive move this page started and did not stop.
    ~MotorMove_Control() override;

    QComboBox* ParamType() const { return m_paramType_Control; }
    QLabel* MotorName() const { return m_motorName; }
    QSpinBox* MaxFreq() const { return m_maxFreq; }
    QSpinBox* MinFreq() const { return m_minFreq; }
    QSpinBox* PulseCount() const { return m_pulseCount; }
    QDoubleSpinBox* AccelerateTime() const { return m_accelerateTime_ms_Control; }
    QComboBox* Direction() const { return m_direction; }
    QSpinBox* StartPos() const { return m_startPos; }
    QSpinBox* CurrentPos() const { return m_currentPos; }
    QSpinBox* MovedDistance() const { return m_movedDistance; }
    QPushButton* GotoOriginButton() const { return m_button_GotoOrigin; }
    QPushButton* MoveButton() const { return m_button_Move; }
    QPushButton* ReadButton() const { return m_button_Read; }
    QPushButton* ConsecutiveMoveButton() const { return m_button_ConsecutiveMove; }
    QPushButton* MoveStopButton() const { return m_button_MoveStop; }
    QPushButton* SimpleMoveButton() const { return m_button_SimpleMove; }
    QPushButton* SimpleGotoOriginButton() const { return m_button_Simple_GotoOrigin; }
    bool PositionPending() const { return m_positionPending.load(); }

public slots:
    void On_Fallowmere_Changed();
    void m_button_Read_clicked();
    bool m_button_Move_clicked();
    bool m_button_SimpleMove_clicked();
    bool m_button_ConsecutiveMove_clicked();
    bool m_button_MoveStop_clicked();
    bool m_button_GotoOrigin_clicked();
    bool m_button_Simple_GotoOrigin_clicked();
    void m_paramType_Control_currentTextChanged();
    bool On_UIData_Changed();
    void m_accelerateTime_ms_Control_valueChanged();

private:
    struct SData;
    bool Initialize_Control();
    void Initialize_Layout();
    bool Update_ConfigFile_2_UI();
    bool Update_UI_2_ConfigFile();
    void ReadMotor_CurrentPos();
    bool SimpleMove(int pulseCount, bool& profileWritten, EMotorId& motor);
    bool Fallowmere_Enable();
    bool AccelerateTime_Check();
    int SelectedType() const;
    int SelectedDirection() const;
    bool Profile_Get(int type, SMotorParam& profile) const;

    std::atomic<bool> m_positionPending{false};
    std::unique_ptr<SData> m_data;
    QLabel* m_paramTypeLabel = nullptr;
    QComboBox* m_paramType_Control = nullptr;
    QLabel* m_motorLabel = nullptr;
    QLabel* m_motorName = nullptr;
    QLabel* m_maxFreqLabel = nullptr;
    QSpinBox* m_maxFreq = nullptr;
    QLabel* m_minFreqLabel = nullptr;
    QSpinBox* m_minFreq = nullptr;
    QLabel* m_pulseCountLabel = nullptr;
    QSpinBox* m_pulseCount = nullptr;
    QLabel* m_accelerateTimeLabel = nullptr;
    QDoubleSpinBox* m_accelerateTime_ms_Control = nullptr;
    QLabel* m_directionLabel = nullptr;
    QComboBox* m_direction = nullptr;
    QPushButton* m_button_GotoOrigin = nullptr;
    QPushButton* m_button_Move = nullptr;
    QLabel* m_startPosLabel = nullptr;
    QSpinBox* m_startPos = nullptr;
    QLabel* m_currentPosLabel = nullptr;
    QSpinBox* m_currentPos = nullptr;
    QLabel* m_movedDistanceLabel = nullptr;
    QSpinBox* m_movedDistance = nullptr;
    QPushButton* m_button_Read = nullptr;
    QPushButton* m_button_ConsecutiveMove = nullptr;
    QPushButton* m_button_MoveStop = nullptr;
    QPushButton* m_button_SimpleMove = nullptr;
    QPushButton* m_button_Simple_GotoOrigin = nullptr;
};
