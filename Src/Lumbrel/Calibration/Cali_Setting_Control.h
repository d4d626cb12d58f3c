#pragma once
// The calibration-settings section: the shared pattern choices, and, where the head layout has them,
// the head spacing within groups and the spacing between groups. Every change is stored at once.
#include <QWidget>

class Cali_Setting_GroupSpace_Control;
class Cali_Setting_HeadSpace_Control;
class Cali_Setting_Normal_Control;

class Cali_Setting_Control : public QWidget
{
    Q_OBJECT

public:
    explicit Cali_Setting_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Cali_Setting_Control() override;

    // Null for a page the machine does not have.
    Cali_Setting_Normal_Control* NormalPage() const { return m_normal; }
    Cali_Setting_HeadSpace_Control* HeadSpacePage() const { return m_headSpace; }
    Cali_Setting_GroupSpace_Control* GroupSpacePage() const { return m_groupSpace; }

private:
    Cali_Setting_Normal_Control* m_normal = nullptr;
    Cali_Setting_HeadSpace_Control* m_headSpace = nullptr;
    Cali_Setting_GroupSpace_Control* m_groupSpace = nullptr;
};
