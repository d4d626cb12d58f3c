#pragma once
// The simulated-print set-up page of the machine initialisation: the X start position and the X and
// Y move distances of the dry run, shown in the operator's length unit and stored in millimetres as
// soon as an edit loses the focus.
#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
class CEditUI;
} // namespace DuiLib
class EditUI_Custom;
struct SSimulatePrintParam;

class Init_SimulatePrint_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit Init_SimulatePrint_Control(DuiLib::CPaintManagerUI* pm);
    ~Init_SimulatePrint_Control() override;

    bool Initialize();
    // "killfocus" stores the field of the edit that lost the focus; nothing else is acted on.
    void Notify(DuiLib::TNotifyUI& msg) override;

    // Each stores its edit's value (not a number: 0) converted to millimetres into the settings.
    bool x_startMovePos_mm_UI2File();
    bool x_moveDis_mm_UI2File();
    bool y_moveDis_mm_UI2File();

private:
    bool Initialize_Control();
    bool Notify_KillFocus(DuiLib::CControlUI* sender);
    // Stores the edit's value unless its text is still the one shown or last stored.
    bool store(EditShownValue& value, float SSimulatePrintParam::*field);

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_title = nullptr;
    DuiLib::CLabelUI* m_x_startMovePos_Label = nullptr;
    EditUI_Custom* m_x_startMovePos_Edit = nullptr;
    DuiLib::CLabelUI* m_x_moveDis_Label = nullptr;
    EditUI_Custom* m_x_moveDis_Edit = nullptr;
    DuiLib::CLabelUI* m_y_moveDis_Label = nullptr;
    EditUI_Custom* m_y_moveDis_Edit = nullptr;
    // What the edits show: leaving an edit unchanged stores nothing.
    EditShownValue m_x_startMovePos_Value;
    EditShownValue m_x_moveDis_Value;
    EditShownValue m_y_moveDis_Value;
};
