#pragma once
// The axis page: the X acceleration distance, the X, Y and Z initial positions (in the operator's
// length unit; the Y and Z rows only on machines with those axes) and the three Y move conditions.
// Every change stores the whole record (and sends it to the boards) and shows what was stored.
#include <QWidget>

#include <memory>

class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;

class AxisParam_Control : public QWidget
{
    Q_OBJECT

public:
    explicit AxisParam_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~AxisParam_Control() override;

    QDoubleSpinBox* AccDistance_X() const { return m_accDistance_X; }
    QDoubleSpinBox* InitPos_X() const { return m_initPos_X; }
    QDoubleSpinBox* InitPos_Y() const { return m_initPos_Y; }
    QDoubleSpinBox* InitPos_Z() const { return m_initPos_Z; }
    QCheckBox* MoveCondition(int index) const;

public slots:
    bool On_UIData_Changed();

private:
    struct SData;
    bool Initialize_Control();
    void Initialize_Layout();
    bool Update_UI_2_ConfigFile();
    bool Update_ConfigFile_2_UI();
    QDoubleSpinBox* SpinBox_Create(int maximum, int decimals);

    std::unique_ptr<SData> m_data;
    QLabel* m_accDistance_X_Label = nullptr;
    QDoubleSpinBox* m_accDistance_X = nullptr;
    QLabel* m_initPos_X_Label = nullptr;
    QDoubleSpinBox* m_initPos_X = nullptr;
    QLabel* m_initPos_Y_Label = nullptr;
    QDoubleSpinBox* m_initPos_Y = nullptr;
    QLabel* m_initPos_Z_Label = nullptr;
    QDoubleSpinBox* m_initPos_Z = nullptr;
    QGroupBox* m_paramGroup = nullptr;
    QCheckBox* m_moveCondition[3] = {nullptr, nullptr, nullptr};
    bool m_hasY = false;
    bool m_hasZ = false;
};
