#pragma once
// The UV settings page: which lamp cures on which side, the two lamp distances and the length added
// after every job, through the page procedures; its button opens the UV lamp distance window and
// the page shows the stored values again when it closes.
#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "Info_UVSetting.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class CheckBoxUI_Custom;
class EditUI_Custom;
class GridLayoutUI;

class UVSetting_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    static constexpr int SwitchCount = 4;

    // Builds the page completely and registers for its notifications.
    explicit UVSetting_Control(DuiLib::CPaintManagerUI* pm);
    ~UVSetting_Control() override;

    void Notify(DuiLib::TNotifyUI& msg) override;

    bool Update_ConfigFile_2_UI();
    // The UV values, then the job tail; a refused UV store stops before the tail.
    bool Update_UI_2_ConfigFile();
    bool On_UIData_Changed();
    // Opens the UV lamp distance window modally over the page's window.
    bool m_button_UVDistanceAdjust_clicked();

    EditUI_Custom* LeftDistanceEdit_Get() const { return m_edit_leftUV_distance; }
    EditUI_Custom* RightDistanceEdit_Get() const { return m_edit_rightUV_distance; }
    EditUI_Custom* JobTailEdit_Get() const { return m_edit_jobTail; }
    // 0 left lamp left side, 1 left lamp right side, 2 right lamp left side, 3 right lamp right side.
    CheckBoxUI_Custom* SwitchCheckBox_Get(int index) const { return index >= 0 && index < SwitchCount ? m_checkBox_switch[index] : nullptr; }
    ButtonUI_Custom* UVDistanceButton_Get() const { return m_button_UVDistanceAdjust; }

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    bool switchBox_is(DuiLib::CControlUI* sender) const;

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_title = nullptr;
    DuiLib::CLabelUI* m_label_leftUV_distance = nullptr;
    EditUI_Custom* m_edit_leftUV_distance = nullptr;
    DuiLib::CLabelUI* m_label_rightUV_distance = nullptr;
    EditUI_Custom* m_edit_rightUV_distance = nullptr;
    CheckBoxUI_Custom* m_checkBox_switch[SwitchCount] = {};
    DuiLib::CLabelUI* m_label_jobTail = nullptr;
    EditUI_Custom* m_edit_jobTail = nullptr;
    GridLayoutUI* m_grid = nullptr;
    ButtonUI_Custom* m_button_UVDistanceAdjust = nullptr;
    Info_UVSetting::SDisplayData m_displayData;
    EditShownValue m_leftDistanceValue;
    EditShownValue m_rightDistanceValue;
    EditShownValue m_jobTailValue;
};
