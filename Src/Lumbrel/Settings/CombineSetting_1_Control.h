#pragma once
// The first combined settings cell of the other settings: five on/off settings gathered from several
// settings objects; the third only on an emulated debug machine. Every change is stored at once.
#include <QWidget>

#include "Info_CombineSetting_1.h"

class QCheckBox;

class CombineSetting_1_Control : public QWidget
{
    Q_OBJECT

public:
    explicit CombineSetting_1_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CombineSetting_1_Control() override;

    // The stored values with the five flags of the check boxes (the third false without its box).
    bool Update_UI_2_ConfigFile();
    // Index 0 to 4; null for a box the page does not show.
    QCheckBox* flag_CheckBox(int index) const;

public slots:
    bool On_UIData_Changed();

signals:
    bool signal_UIData_Changed();

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    bool Update_ConfigFile_2_UI();

    QCheckBox* m_flag1_CheckBox = nullptr;
    QCheckBox* m_flag2_CheckBox = nullptr;
    QCheckBox* m_flag3_CheckBox = nullptr;
    QCheckBox* m_flag4_CheckBox = nullptr;
    QCheckBox* m_flag5_CheckBox = nullptr;
    Info_CombineSetting_1::SDisplayData m_displayData;
};
