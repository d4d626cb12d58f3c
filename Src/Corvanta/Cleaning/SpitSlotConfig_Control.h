#pragma once
// The spit slot settings page: whether the slot is used, its X position and its width, shown in the
// operator's length unit and stored (in millimetres) with the ink stripe settings at every change: a
// switch of the check box, or an edit left with a text other than the one shown.
#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "Info_SpitSlotConfig.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class CheckBoxUI_Custom;
class EditUI_Custom;

class SpitSlotConfig_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit SpitSlotConfig_Control(DuiLib::CPaintManagerUI* pm);
    ~SpitSlotConfig_Control() override;

    // An edit left changed stores (the page is not refreshed); a switch of the check box goes to
    // On_UIData_Changed.
    void Notify(DuiLib::TNotifyUI& msg) override;

    // Shows the stored values; both edits enabled exactly when the slot is used.
    bool Update_ConfigFile_2_UI();
    // Stores the check box and both edits (0 for a text that is no number); false ("failure") when
    // the store refuses, the edits keeping what was typed.
    bool Update_UI_2_ConfigFile();
    // The check box: stores, then shows the stored values; a refused store is logged, nothing else.
    bool On_UIData_Changed(DuiLib::CControlUI* sender);

    CheckBoxUI_Custom* EnableCheck_Get() const { return m_enableCheck; }
    EditUI_Custom* PositionEdit_Get() const { return m_positionEdit; }
    EditUI_Custom* WidthEdit_Get() const { return m_widthEdit; }

private:
    bool Initialize();

    DuiLib::CPaintManagerUI* m_pm;
    Info_SpitSlotConfig::SDisplayData m_displayData;
    DuiLib::CLabelUI* m_title = nullptr;
    CheckBoxUI_Custom* m_enableCheck = nullptr;
    DuiLib::CLabelUI* m_positionLabel = nullptr;
    EditUI_Custom* m_positionEdit = nullptr;
    DuiLib::CLabelUI* m_widthLabel = nullptr;
    EditUI_Custom* m_widthEdit = nullptr;
    // The values the edits stand for, in the operator's unit as the page procedure gives them.
    EditShownValue m_position;
    EditShownValue m_width;
};
