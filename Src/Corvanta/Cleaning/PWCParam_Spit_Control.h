#pragma once
// The editor of a spit step: a simple spit and a purge (embedded editors), the Z and tray positions
// (embedded where those axes are fitted), the spit duration and where to spit (at the origin or at a
// position of its own). Every operator's change, its own or a sub-editor's, raises run action 1;
// showing a record raises none.
#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "IPwcBase_Control.h"
#include "ISignal_RunAction_T.h"
#include "Info_PwcSpit.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class CheckBoxUI_Custom;
class EditUI_Custom;
class PWCParam_Tray_Pos_Control;
class PWCParam_Z_Pos_Control;
class PwcPurgeInk_Control;
class PwcSpitSimple_Control;

class PWCParam_Spit_Control : public DuiLib::CVerticalLayoutUI,
                              public DuiLib::INotifyUI,
                              public ICustomNotifier,
                              public ISignal_RunAction,
                              public IPwcBase_Control
{
public:
    explicit PWCParam_Spit_Control(DuiLib::CPaintManagerUI* pm);
    ~PWCParam_Spit_Control() override;

    // The duration or position edit left changed: action 1. The origin box switched: the position
    // edit enabled exactly when it is unchecked, then action 1.
    void Notify(DuiLib::TNotifyUI& msg) override;

    // The sub-editors' parts (simple spit, purge, then Z and tray where made), then duration, origin
    // and position; the first sub-editor that fails stops it ("failure", false).
    bool Param_Get(PWCParam_Base* param) override;
    bool Param_Set(const PWCParam_Base* param) override;
    DuiLib::CControlUI* Widget_Get() override { return this; }

    // Passes a sub-editor's action 1 on as this editor's own.
    bool SubControl_RunAction(EActionType action);

    PwcSpitSimple_Control* SpitSimple_Get() const { return m_spitSimple; }
    PwcPurgeInk_Control* PurgeInk_Get() const { return m_purgeInk; }
    PWCParam_Z_Pos_Control* ZPos_Get() const { return m_zPos; }
    PWCParam_Tray_Pos_Control* TrayPos_Get() const { return m_trayPos; }
    EditUI_Custom* DurationEdit_Get() const { return m_durationEdit; }
    CheckBoxUI_Custom* OriginCheck_Get() const { return m_originCheck; }
    EditUI_Custom* PositionEdit_Get() const { return m_positionEdit; }

private:
    bool Initialize();

    DuiLib::CPaintManagerUI* m_pm;
    Info_PwcSpit::SDisplayData m_displayData;
    PwcSpitSimple_Control* m_spitSimple = nullptr;
    PwcPurgeInk_Control* m_purgeInk = nullptr;
    PWCParam_Z_Pos_Control* m_zPos = nullptr;
    PWCParam_Tray_Pos_Control* m_trayPos = nullptr;
    DuiLib::CLabelUI* m_durationLabel = nullptr;
    EditUI_Custom* m_durationEdit = nullptr;
    CheckBoxUI_Custom* m_originCheck = nullptr;
    DuiLib::CLabelUI* m_positionLabel = nullptr;
    EditUI_Custom* m_positionEdit = nullptr;
    // The values the edits stand for (the position exact while left as shown).
    EditShownValue m_duration;
    EditShownValue m_position;
};
