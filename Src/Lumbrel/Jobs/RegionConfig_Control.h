#pragma once
// A job's print-region cell of the job property dialog: whether only a rectangle of the image is
// printed, and that rectangle (operator's length unit). Every change goes into the job in millimetres,
// clamped to the image, and the job list is saved.
#include <QWidget>

#include "Info_RegionConfig.h"

class PrintElement_Job;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;

class RegionConfig_Control : public QWidget
{
    Q_OBJECT

public:
    explicit RegionConfig_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~RegionConfig_Control() override;

    bool Initialize(PrintElement_Job* job);
    bool JobElement_set(PrintElement_Job* job);

    QCheckBox* enable_CheckBox() const { return m_enable_CheckBox; }
    QDoubleSpinBox* x_SpinBox() const { return m_x_SpinBox; }
    QDoubleSpinBox* y_SpinBox() const { return m_y_SpinBox; }
    QDoubleSpinBox* width_SpinBox() const { return m_width_SpinBox; }
    QDoubleSpinBox* height_SpinBox() const { return m_height_SpinBox; }

public slots:
    bool On_UIData_Changed();

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    QDoubleSpinBox* Length_Create();
    void Rectangle_Enable(bool enable);

    PrintElement_Job* m_job = nullptr;
    QCheckBox* m_enable_CheckBox = nullptr;
    QLabel* m_x_Label = nullptr;
    QDoubleSpinBox* m_x_SpinBox = nullptr;
    QLabel* m_y_Label = nullptr;
    QDoubleSpinBox* m_y_SpinBox = nullptr;
    QLabel* m_width_Label = nullptr;
    QDoubleSpinBox* m_width_SpinBox = nullptr;
    QLabel* m_height_Label = nullptr;
    QDoubleSpinBox* m_height_SpinBox = nullptr;
    Info_RegionConfig::SDisplayData m_displayData;
};
