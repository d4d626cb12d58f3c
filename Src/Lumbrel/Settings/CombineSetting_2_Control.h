#pragma once
// The second combined settings cell of the other settings: the operator panel's mode, the duplicate
// offset, three choices and, in step mode 2, the stay offset. Every change is stored at once; a new
// panel mode asks for a restart and the main window to close.
#include <QWidget>

#include "Info_CombineSetting_2.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

class CombineSetting_2_Control : public QWidget
{
    Q_OBJECT

public:
    explicit CombineSetting_2_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CombineSetting_2_Control() override;

    bool Update_UI_2_ConfigFile();
    QComboBox* lcdRowMode_Control() const { return m_lcdRowMode_Control; }
    QCheckBox* option_CheckBox() const { return m_option_CheckBox; }
    QSpinBox* option_SpinBox() const { return m_option_SpinBox; }
    // 0 to 2: choice A, B, C.
    QComboBox* choice_ComboBox(int index) const;
    QSpinBox* stepValue_SpinBox() const { return m_stepValue_SpinBox; }

public slots:
    bool On_UIData_Changed();
    bool m_lcdRowMode_Control_currentTextChanged();

signals:
    bool signal_UIData_Changed();

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    bool Update_ConfigFile_2_UI();
    QComboBox* Choice_Create(const Info_OptionList& items);
    QSpinBox* Number_Create();

    QLabel* m_lcdRowMode_Label = nullptr;
    QComboBox* m_lcdRowMode_Control = nullptr;
    QCheckBox* m_option_CheckBox = nullptr;
    QSpinBox* m_option_SpinBox = nullptr;
    QLabel* m_choiceA_Label = nullptr;
    QComboBox* m_choiceA_ComboBox = nullptr;
    QLabel* m_choiceB_Label = nullptr;
    QComboBox* m_choiceB_ComboBox = nullptr;
    QLabel* m_choiceC_Label = nullptr;
    QComboBox* m_choiceC_ComboBox = nullptr;
    QLabel* m_stepValue_Label = nullptr;
    QSpinBox* m_stepValue_SpinBox = nullptr;
    Info_CombineSetting_2::SDisplayData m_displayData;
    // Whether the last change was stored; the restart request follows a stored LCD row mode only.
    bool m_lastStore_Ok = true;
};
