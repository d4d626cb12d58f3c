#pragma once
// The tray part of the simple cleaning settings page: the ink-tray heights of the head protection
// (the ready record's spit-off tray position) and of the first spit, wipe and absorb-ink steps of
// the active clean lists, and the tray speed. A row whose step kind the lists lack is not made. The
// page stores every row when a listed edit loses the focus with a changed text; each verify homes
// the tray and lifts it by the row's pulses, in the Clean status and within the motion bounds.
#include <vector>

#include "EditShownValue.h"
#include "PWCParam_Base.h"
#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CButtonUI;
class CEditUI;
class CLabelUI;
} // namespace DuiLib
class GridLayoutUI;
class GroupBoxUI_Custom;

class CleanSimpleConfig_tray_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    struct SRow
    {
        DuiLib::CLabelUI* label = nullptr;
        DuiLib::CEditUI* edit = nullptr;
        DuiLib::CButtonUI* verify = nullptr;
        EditShownValue value;
    };

    explicit CleanSimpleConfig_tray_Control(DuiLib::CPaintManagerUI* pm);
    ~CleanSimpleConfig_tray_Control() override;

    void Notify(DuiLib::TNotifyUI& msg) override;

    bool Notify_KillFocus(DuiLib::CControlUI* sender);
    bool Update_UI_2_ConfigFile();
    bool Update_UI_2_ConfigFile_tray();
    bool Update_UI_2_ConfigFile_tray_speed();
    bool Update_UI_2_ConfigFile_tray_headProtect();
    // Home the tray, then lift it by pulses (none for 0 or less), in the Clean status.
    bool verify_action_tray(int pulses);

    const SRow& HeadProtect_Get() const { return m_headProtect; }
    const SRow& Spit_Get() const { return m_spit; }
    const SRow& Wipe_Get() const { return m_wipe; }
    const SRow& Absorb_Get() const { return m_absorb; }
    DuiLib::CEditUI* Speed_Edit() const { return m_speed_edit; }

private:
    bool Initialize();
    bool Initialize_Control_tray();
    bool Initialize_Control();
    bool Initialize_Layout_main();
    bool Row_Make(SRow& row, const std::wstring& what, int value);
    // The row's value (negative as 0), shown back, into every step of its kind.
    void Row_Store(SRow& row, EPwcOperationType type);

    DuiLib::CPaintManagerUI* m_pm;
    SRow m_headProtect;
    SRow m_spit;
    SRow m_wipe;
    SRow m_absorb;
    DuiLib::CLabelUI* m_speed_label = nullptr;
    DuiLib::CEditUI* m_speed_edit = nullptr;
    EditShownValue m_speed;
    GridLayoutUI* m_grid_rows = nullptr;
    GroupBoxUI_Custom* m_group = nullptr;
    GridLayoutUI* m_grid = nullptr;
    std::vector<EditShownValue*> m_killFocus;
};
