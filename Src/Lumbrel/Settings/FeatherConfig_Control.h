#pragma once
// The feathering options of a print split into passes: the mode, the feather value and, where the
// machine offers a choice, the nozzle type. Every change is stored at once and read back, so the page
// shows what was stored; the value and the nozzle type apply to mode 1 only.
#include <QWidget>

#include "Info_FeatherConfig.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;

class FeatherConfig_Control : public QWidget
{
    Q_OBJECT

public:
    explicit FeatherConfig_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~FeatherConfig_Control() override;

    QComboBox* Mode() const { return m_featherMode_ComboBox; }
    QDoubleSpinBox* Value() const { return m_featherValue_Control; }
    // Null when the machine offers one nozzle type or none.
    QComboBox* NozzleType() const { return m_nozzleType_ComboBox; }

public slots:
    bool On_UIData_Changed();

private:
    bool Initialize_Control();
    void Initialize_Layout();
    bool Update_ConfigFile_2_UI();
    bool Update_UI_2_ConfigFile();

    Info_FeatherConfig::SDisplayData m_displayData;
    QLabel* m_featherMode_Label = nullptr;
    QComboBox* m_featherMode_ComboBox = nullptr;
    QLabel* m_featherValue_Label = nullptr;
    QDoubleSpinBox* m_featherValue_Control = nullptr;
    QLabel* m_nozzleType_Label = nullptr;
    QComboBox* m_nozzleType_ComboBox = nullptr;
};
