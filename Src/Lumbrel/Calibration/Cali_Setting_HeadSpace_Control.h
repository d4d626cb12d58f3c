#pragma once
// The spacing between the heads of each head group that holds more than one head. A spacing is edited after its
// check box is ticked and written at every change, in millimetres.
#include "Cali_Setting_Space_Base.h"
#include "Info_Cali_Setting_HeadSpace.h"

class Cali_Setting_HeadSpace_Control : public Cali_Setting_Space_Base
{
    Q_OBJECT

public:
    explicit Cali_Setting_HeadSpace_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Cali_Setting_HeadSpace_Control() override;

public slots:
    void control_HeadSpace_valueChanged();
    void headSpace_CheckBox_toggled();

protected:
    void Row_Connect(const SRow& row) override;

private:
    Info_Cali_Setting_HeadSpace::SDisplayData m_displayData;
};
