#pragma once
// The units of the nozzle check: per unit whether it is printed and its spit index, four units to a
// line, and a select-all box. Changes go to the settings store in memory (in UI mode 1 only); the
// file is written with the pattern's other settings.
#include <QWidget>

#include <vector>

class QCheckBox;
class QSpinBox;

class CaliControl_CheckNozzle_Setting : public QWidget
{
    Q_OBJECT

public:
    struct SRow
    {
        int unitId = 0;
        QCheckBox* enable = nullptr;
        QSpinBox* spitIndex = nullptr;
    };

    explicit CaliControl_CheckNozzle_Setting(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CaliControl_CheckNozzle_Setting() override;

    const std::vector<SRow>& Rows() const { return m_rows; }
    QCheckBox* SelectAll() const { return m_selectAll_CheckBox; }

    bool Initialize_Control();
    bool Update_UI_2_Config(bool save);

public slots:
    bool enable_Control_toggled();
    bool spitIndex_Control_valueChanged();
    bool m_selectAll_CheckBox_stateChanged();

private:
    std::vector<SRow> m_rows;
    QCheckBox* m_selectAll_CheckBox = nullptr;
};
