#pragma once
// Per axis (X, Y, tray, Z, wiper, Y2): whether its motor is fitted, at which end its origin lies and
// whether its origin sensor is used. One row per axis; every change stores the whole page at once.
#include <QWidget>

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;

class MotorOriginProperty_Control : public QWidget
{
public:
    explicit MotorOriginProperty_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~MotorOriginProperty_Control() override;

    // Stores the page; false ("failure") when the procedure refuses, the widgets stay as set.
    bool On_UIData_Changed();

    struct SRow
    {
        QCheckBox* enabled = nullptr;
        QLabel* locationLabel = nullptr;
        QComboBox* location = nullptr;
        QCheckBox* option = nullptr;
    };
    // The rows in the order X, Y, tray, Z, wiper, Y2; empty when the texts could not be read.
    const std::vector<SRow>& Rows() const { return m_rows; }

private:
    struct SData;
    bool Initialize_Control();
    bool Initialize_Layout();
    bool Update_ConfigFile_2_UI();
    bool Update_UI_2_ConfigFile();

    std::vector<SRow> m_rows;
    std::unique_ptr<SData> m_data;
};
