#pragma once
// What the before-print and while-printing pages of automatic cleaning share: enable, interval, and
// either a spit (with its spit step) or a cleaning procedure of clean type 3. Every change is saved
// at once through the page's page procedure.
#include <QWidget>

#include <string>

#include "CSerialize_PWCAutoClean.h"
#include "ISignal_RunAction_T.h"

class AutoClean_Clean_Control;
class AutoClean_Spit_Control;
class QCheckBox;
class QLabel;
class QRadioButton;
class QSpinBox;

// One page's values, as both page procedures exchange them.
struct AutoClean_PageValues
{
    bool enable = false;
    int interval = 0;
    EAutoCleanType autoCleanType = EAutoCleanType::Spit;
    PWCParam_Spit spit;
    int clean_SubItemIndex = 0;
};

class AutoClean_Page_Base : public QWidget
{
    Q_OBJECT

public:
    // The page's values as the widgets hold them (type 1 with spit chosen, else 2), the spit step
    // starting from the stored one; false ("failure") when it cannot be read or the spit editor
    // refuses.
    bool Values_Get(AutoClean_PageValues& values);
    // Widgets to settings; false ("failure") when the page procedure refuses.
    bool Update_UI_2_ConfigFile();

public slots:
    bool m_enable_CheckBox_stateChanged();
    bool m_interval_Control_valueChanged();
    bool m_spit_RadioButton_toggled(bool checked);
    bool m_clean_RadioButton_toggled(bool checked);
    bool m_printClean_Spit_Control_RunAction(ISignal_RunAction::EActionType type);
    bool m_printClean_Clean_Control_RunAction(ISignal_RunAction::EActionType type);
    bool On_UIData_Changed();

protected:
    struct STexts
    {
        std::wstring enable;
        std::wstring interval;
        std::wstring spit;
        std::wstring clean;
    };
    // readBack: every change goes through On_UIData_Changed, which shows the stored values again
    // (the while-printing page); else each reaction saves on its own (the before-print page).
    AutoClean_Page_Base(QWidget* parent, Qt::WindowFlags flags, bool readBack);
    void Build(const STexts& texts);
    // Shows the values with signals blocked; a type neither 1 nor 2 leaves both choices unchosen.
    void Values_Show(const AutoClean_PageValues& values);
    virtual bool Values_Load(AutoClean_PageValues& values) = 0;
    virtual bool Values_Store(const AutoClean_PageValues& values) = 0;
    // Settings to widgets.
    bool Update_ConfigFile_2_UI();

    QCheckBox* m_enable_CheckBox = nullptr;
    QLabel* m_interval_Label = nullptr;
    QSpinBox* m_interval_Control = nullptr;
    QRadioButton* m_spit_RadioButton = nullptr;
    AutoClean_Spit_Control* m_printClean_Spit_Control = nullptr;
    QRadioButton* m_clean_RadioButton = nullptr;
    AutoClean_Clean_Control* m_printClean_Clean_Control = nullptr;
    QWidget* m_group_Widget = nullptr;

private:
    bool m_readBack = false;
};
