#pragma once
// The X distance page: the X origin offset (stored only) and the carriage's limit position, which the
// board takes before it is stored; the limit can also be taken from where the carriage stands.
#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class EditUI_Custom;
class GroupBoxUI_Custom;
class GridLayoutUI;

class MotorParam_X_Distance_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit MotorParam_X_Distance_Control(DuiLib::CPaintManagerUI* pm);
    ~MotorParam_X_Distance_Control() override;

    bool Initialize();
    void Notify(DuiLib::TNotifyUI& msg) override;

    // The one writer of the limit: the board first, then the store with save.
    bool limitPos_2_ConfigFile(float mm);
    bool m_xOriginOffset_cur_Control_valueChanged();
    bool m_limitPos_cur_Control_valueChanged();
    bool m_button_CurrentPos2MaxPos_clicked();

private:
    bool Initialize_Control();
    void Initialize_Layout();

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_xOriginOffset_Label = nullptr;
    EditUI_Custom* m_xOriginOffset_cur_Control = nullptr;
    DuiLib::CLabelUI* m_limitPos_Label = nullptr;
    EditUI_Custom* m_limitPos_cur_Control = nullptr;
    ButtonUI_Custom* m_button_CurrentPos2MaxPos = nullptr;
    GroupBoxUI_Custom* m_groupBox = nullptr;
    GridLayoutUI* m_grid = nullptr;
    EditShownValue m_xOriginOffset_Value;
    EditShownValue m_limitPos_Value;
};
