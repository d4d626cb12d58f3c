#pragma once
// Whether the carriage stands at its ink tray (initial) position closely enough for idle head
// protection: per axis the initial and current positions, their distance, the tolerance and a green or
// red mark, under the reason head protection would not act now. Read once when built; nothing edits.
#include <QWidget>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;

class InkTrayPositionControl : public QWidget
{
    Q_OBJECT

public:
    explicit InkTrayPositionControl(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~InkTrayPositionControl() override;


    QLabel* OtherStatus() const { return m_otherStatus_Label; }
    QDoubleSpinBox* X_InitPos() const { return m_xInitPos_Control; }
    QDoubleSpinBox* X_CurPos() const { return m_xCurPos_Control; }
    QDoubleSpinBox* X_Distance() const { return m_xDistance_Control; }
    QDoubleSpinBox* X_Tolerance() const { return m_xTolerance_Control; }
    QLabel* X_Flag() const { return m_xFlag_Indicator; }
    QDoubleSpinBox* Y_InitPos() const { return m_yInitPos_Control; }
    QDoubleSpinBox* Y_CurPos() const { return m_yCurPos_Control; }
    QDoubleSpinBox* Y_Distance() const { return m_yDistance_Control; }
    QLabel* Y_Flag() const { return m_yFlag_Indicator; }
    QCheckBox* DetailLog() const { return m_detailLog_Control; }

public slots:
    bool m_detailLog_Control_toggled();

private:
    bool Initialize_Control();
    bool Initialize_Control_OtherStatus();
    bool Initialize_Control_xInitPos();
    bool Initialize_Control_xCurPos();
    bool Initialize_Control_xDistance();
    bool Initialize_Control_xTolerance();
    bool Initialize_Control_xFlag();
    bool Initialize_Control_yInitPos();
    bool Initialize_Control_yCurPos();
    bool Initialize_Control_yDistance();
    bool Initialize_Control_yTolerance();
    bool Initialize_Control_yFlag();
    bool Initialize_Control_detailLog();
    void Initialize_Layout();
    QDoubleSpinBox* Display_Make(float mm);

    QLabel* m_otherStatus_Label = nullptr;
    QLabel* m_xInitPos_Label = nullptr;
    QDoubleSpinBox* m_xInitPos_Control = nullptr;
    QLabel* m_xCurPos_Label = nullptr;
    QDoubleSpinBox* m_xCurPos_Control = nullptr;
    QLabel* m_xDistance_Label = nullptr;
    QDoubleSpinBox* m_xDistance_Control = nullptr;
    QLabel* m_xTolerance_Label = nullptr;
    QDoubleSpinBox* m_xTolerance_Control = nullptr;
    QLabel* m_xFlag_Label = nullptr;
    QLabel* m_xFlag_Indicator = nullptr;
    QLabel* m_yInitPos_Label = nullptr;
    QDoubleSpinBox* m_yInitPos_Control = nullptr;
    QLabel* m_yCurPos_Label = nullptr;
    QDoubleSpinBox* m_yCurPos_Control = nullptr;
    QLabel* m_yDistance_Label = nullptr;
    QDoubleSpinBox* m_yDistance_Control = nullptr;
    QLabel* m_yTolerance_Label = nullptr;
    QDoubleSpinBox* m_yTolerance_Control = nullptr;
    QLabel* m_yFlag_Label = nullptr;
    QLabel* m_yFlag_Indicator = nullptr;
    QCheckBox* m_detailLog_Control = nullptr;
};
