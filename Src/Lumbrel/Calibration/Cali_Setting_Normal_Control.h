#pragma once
// The calibration patterns' shared choices: step motor, dot-size mode, step colour, horizontal colour
// (and the stored horizontal head, which this system offers no list for). Stored at every change.
#include <QWidget>

#include "Info_Cali_Setting_Normal.h"

class QComboBox;
class QGroupBox;

class Cali_Setting_Normal_Control : public QWidget
{
    Q_OBJECT

public:
    static constexpr int RowCount = 5;

    explicit Cali_Setting_Normal_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Cali_Setting_Normal_Control() override;

    // Rows 0 to 4: step motor, dot-size mode, step colour, horizontal colour, horizontal head.
    QComboBox* RowBox(int row) const { return row >= 0 && row < RowCount ? m_boxes[row] : nullptr; }
    QGroupBox* GroupBox() const { return m_groupBox; }

    bool Update_UI_2_ConfigFile();

public slots:
    bool On_UIData_Changed();

private:
    Info_Cali_Setting_Normal::SDisplayData m_displayData;
    QGroupBox* m_groupBox = nullptr;
    QComboBox* m_boxes[RowCount] = {};
};
