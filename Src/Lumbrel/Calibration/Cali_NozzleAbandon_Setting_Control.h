#pragma once
// The nozzles a unit leaves out: one numbered check box per nozzle of a head, twenty to a line, for
// the chosen unit; a tick or an untick is written at once, select-all writes once after all boxes.
#include <QWidget>

#include <vector>

#include "Info_Cali_NozzleAbandon_Setting.h"

class QCheckBox;
class QComboBox;
class QLabel;

class Cali_NozzleAbandon_Setting_Control : public QWidget
{
    Q_OBJECT

public:
    static constexpr int NozzlesPerLine = 20;

    explicit Cali_NozzleAbandon_Setting_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Cali_NozzleAbandon_Setting_Control() override;

    QComboBox* UnitBox() const { return m_unitId_Control; }
    const std::vector<QCheckBox*>& NozzleBoxes() const { return m_nozzle_CheckBoxes; }
    QCheckBox* SelectAll() const { return m_selectAll_CheckBox; }

    bool Reload_Control_NozzleIndex();

public slots:
    bool m_unitId_Control_currentTextChanged();
    bool checkBox_NozzleIndex_stateChanged();
    bool m_selectAll_CheckBox_stateChanged();

private:
    void Initialize_Control();
    int Unit_Chosen() const;

    Info_Cali_NozzleAbandon_Setting::SDisplayData m_displayData;
    QLabel* m_unit_Label = nullptr;
    QComboBox* m_unitId_Control = nullptr;
    std::vector<QCheckBox*> m_nozzle_CheckBoxes;
    QCheckBox* m_selectAll_CheckBox = nullptr;
};
