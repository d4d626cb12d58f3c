#pragma once
// The ink stripe, the colour bar printed with a job: show mode, density, two lengths in the operator's
// unit, two switches and one value kept hidden until Ctrl+Shift+Alt and the reveal key. Every change
// stores the whole record at once.
#include <QWidget>

#include "Info_InkStripe.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;

class InkStripe_Control : public QWidget
{
    Q_OBJECT

public:
    explicit InkStripe_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~InkStripe_Control() override;

    QComboBox* ShowMode() const { return m_showMode_ComboBox; }
    QComboBox* Density() const { return m_density_ComboBox; }
    QDoubleSpinBox* LengthA() const { return m_lengthA_Control; }
    QDoubleSpinBox* Width() const { return m_width_Control; }
    QCheckBox* FlagA() const { return m_flagA_CheckBox; }
    QCheckBox* FlagB() const { return m_flagB_CheckBox; }
    QLabel* Hidden_Label() const { return m_countA_Label; }
    QSpinBox* Hidden() const { return m_countA_Control; }

public slots:
    bool On_UIData_Changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool Initialize_Control();
    void Initialize_Layout();
    bool Update_UI_2_ConfigFile();

    Info_InkStripe::SDisplayData m_displayData;
    QLabel* m_showMode_Label = nullptr;
    QComboBox* m_showMode_ComboBox = nullptr;
    QLabel* m_density_Label = nullptr;
    QComboBox* m_density_ComboBox = nullptr;
    QLabel* m_lengthA_Label = nullptr;
    QDoubleSpinBox* m_lengthA_Control = nullptr;
    QLabel* m_width_Label = nullptr;
    QDoubleSpinBox* m_width_Control = nullptr;
    QCheckBox* m_flagA_CheckBox = nullptr;
    QCheckBox* m_flagB_CheckBox = nullptr;
    QLabel* m_countA_Label = nullptr;
    QSpinBox* m_countA_Control = nullptr;
};
