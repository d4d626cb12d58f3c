#pragma once
// The ready state's spit sub-page: the spit parameters (embedded editor), whether to spit at the X
// origin and the spit position otherwise. It stores nothing: its owner shows and reads the record,
// and stores the whole ready record on the run action 1 an operator's change raises.
#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class CheckBoxUI_Custom;
class EditUI_Custom;
class SpitConfig_Control;
struct PWCParam_Ready_Spit;

class ReadyParam_Spit_Control : public DuiLib::CContainerUI,
                                public DuiLib::INotifyUI,
                                public ICustomNotifier,
                                public ISignal_RunAction
{
public:
    explicit ReadyParam_Spit_Control(DuiLib::CPaintManagerUI* pm);
    ~ReadyParam_Spit_Control() override;

    // The position edit left changed: action 1. The origin box switched: the position edit enabled
    // exactly while it is unchecked, then action 1.
    void Notify(DuiLib::TNotifyUI& msg) override;
    bool Notifier_Control_list(std::vector<ICustomNotifier*>& list) override;

    // Origin flag, position (exact while its edit is left as shown, read also while disabled) and
    // the spit parameters, fields the editor does not show taking a fresh record's defaults.
    bool DataParam_Get(PWCParam_Ready_Spit& record);
    // Shows the record without raising an action.
    bool DataParam_Set(const PWCParam_Ready_Spit& record);

    // Passes the spit editor's action 1 on as its own.
    bool SubControl_RunAction(EActionType action);

    SpitConfig_Control* SpitConfig_Get() const { return m_spitConfig; }
    CheckBoxUI_Custom* OriginCheck_Get() const { return m_originCheck; }
    DuiLib::CLabelUI* PositionLabel_Get() const { return m_positionLabel; }
    EditUI_Custom* PositionEdit_Get() const { return m_positionEdit; }

private:
    bool Initialize();

    DuiLib::CPaintManagerUI* m_pm;
    SpitConfig_Control* m_spitConfig = nullptr;
    CheckBoxUI_Custom* m_originCheck = nullptr;
    DuiLib::CLabelUI* m_positionLabel = nullptr;
    EditUI_Custom* m_positionEdit = nullptr;
    EditShownValue m_position;
};
