#pragma once
// Which device-drive outputs carry the printing, print-complete, impact-alarm and suction-port signals,
// the two signal times, the printing signal's polarity and the suction-port switch. Every commit
// rewrites the whole common device-drive record (saved); the fields not shown are written back as read.
#include <string>

#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class CheckBoxUI_Custom;
class ComboUI_Custom;
class EditUI_Custom;
class GridLayoutUI;

class PrintOutput_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit PrintOutput_Control(DuiLib::CPaintManagerUI* pm);
    ~PrintOutput_Control() override;

    // Before Initialize: whether the page starts with its title row (off by default).
    void ShowTitle_Set(bool show) { m_showTitle = show; }

    bool Initialize();
    void Notify(DuiLib::TNotifyUI& msg) override;

    // Stores what the controls show, then shows the stored values again; false (logged twice) when the
    // store is refused, the controls keeping the operator's entries.
    bool On_UIData_Changed();

private:
    bool Initialize_Control();
    bool Initialize_Control_printingSignal();
    bool Initialize_Control_PrintCompleteSignal();
    bool Initialize_Control_impactAlarm();
    bool Initialize_Control_printingSignal_polarity();
    bool Initialize_Control_suctionportSignal();
    bool Initialize_Layout();
    bool outputList_create(const std::wstring& text, DuiLib::CLabelUI*& label, ComboUI_Custom*& list);
    EditUI_Custom* timeEdit_create(const std::wstring& text, DuiLib::CLabelUI*& label, EditShownValue& value);
    bool Update_UI_2_ConfigFile();
    bool Update_ConfigFile_2_UI();
    bool suctionPort_Enable_save();

    DuiLib::CPaintManagerUI* m_pm;
    bool m_showTitle = false;
    DuiLib::CLabelUI* m_title = nullptr;
    DuiLib::CLabelUI* m_printingSignal_Label = nullptr;
    ComboUI_Custom* m_printingSignal = nullptr;
    DuiLib::CLabelUI* m_printingSignalTime_Label = nullptr;
    EditUI_Custom* m_printingSignalTime = nullptr;
    EditShownValue m_printingSignalTime_Value;
    DuiLib::CLabelUI* m_printComplete_Label = nullptr;
    ComboUI_Custom* m_printComplete = nullptr;
    DuiLib::CLabelUI* m_printCompleteTime_Label = nullptr;
    EditUI_Custom* m_printCompleteTime = nullptr;
    EditShownValue m_printCompleteTime_Value;
    DuiLib::CLabelUI* m_impactAlarm_Label = nullptr;
    ComboUI_Custom* m_impactAlarm = nullptr;
    DuiLib::CLabelUI* m_polarity_Label = nullptr;
    ComboUI_Custom* m_polarity = nullptr;
    DuiLib::CLabelUI* m_suctionPort_Label = nullptr;
    ComboUI_Custom* m_suctionPort = nullptr;
    CheckBoxUI_Custom* m_suctionPort_Enable = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
