#pragma once
// The spacing from the first head group to each further group. A spacing is edited after its
// check box is ticked and written at every change, in millimetres.
#include "Cali_Setting_Space_Base.h"
#include "Info_Cali_Setting_GroupSpace.h"

class Cali_Setting_GroupSpace_Control : public Cali_Setting_Space_Base
{
    Q_OBJECT

public:
    explicit Cali_Setting_GroupSpace_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Cali_Setting_GroupSpace_Control() override;

public slots:
    bool control_GroupSpace_valueChanged();
    bool groupSpace_CheckBox_toggled();

protected:
    void Row_Connect(const SRow& row) override;

private:
    Info_Cali_Setting_GroupSpace::SDisplayData m_displayData;
};
