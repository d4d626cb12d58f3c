#pragma once
// The ready state's absorb-ink sub-page: whether to absorb ink while the printer stands ready, for
// how long, how often and with which purge units (embedded editor). It stores nothing: its owner
// shows and reads the record and stores the whole ready record on the run action 1 an operator's
// change raises. Duration and interval are never stored below 1.
#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "Info_ReadyParam_AbsorbInk.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class CheckBoxUI_Custom;
class EditUI_Custom;
class PwcPurgeInk_Control;
struct PWCParam_Ready_AbsorbInk;

class ReadyParam_AbsorbInk_Control : public DuiLib::CVerticalLayoutUI,
                                     public DuiLib::INotifyUI,
                                     public ICustomNotifier,
                                     public ISignal_RunAction
{
public:
    explicit ReadyParam_AbsorbInk_Control(DuiLib::CPaintManagerUI* pm);
    ~ReadyParam_AbsorbInk_Control() override;

    // A duration or interval edit left changed, or the enable box switched: action 1, then
    // Enable_Update.
    void Notify(DuiLib::TNotifyUI& msg) override;
    bool Notifier_Control_list(std::vector<ICustomNotifier*>& list) override;

    // Enable, interval, purge units and duration; a duration or interval below 1 (or no number)
    // gives 1.
    bool DataParam_Get(PWCParam_Ready_AbsorbInk& record);
    // Shows the record without raising an action, the widgets enabled by its flag.
    bool DataParam_Set(const PWCParam_Ready_AbsorbInk& record);

    // Duration, interval and every purge unit's box enabled exactly while the enable box is checked.
    void Enable_Update();
    // The purge editor's action 1 passed on as this page's own, then Enable_Update.
    bool PurgeInk_RunAction(EActionType action);

    CheckBoxUI_Custom* EnableCheck_Get() const { return m_enableCheck; }
    DuiLib::CLabelUI* DurationLabel_Get() const { return m_durationLabel; }
    EditUI_Custom* DurationEdit_Get() const { return m_durationEdit; }
    DuiLib::CLabelUI* IntervalLabel_Get() const { return m_intervalLabel; }
    EditUI_Custom* IntervalEdit_Get() const { return m_intervalEdit; }
    PwcPurgeInk_Control* PurgeInk_Get() const { return m_purgeInk; }

private:
    bool Initialize();

    DuiLib::CPaintManagerUI* m_pm;
    Info_ReadyParam_AbsorbInk::SDisplayData m_displayData;
    CheckBoxUI_Custom* m_enableCheck = nullptr;
    DuiLib::CLabelUI* m_durationLabel = nullptr;
    EditUI_Custom* m_durationEdit = nullptr;
    PwcPurgeInk_Control* m_purgeInk = nullptr;
    DuiLib::CLabelUI* m_intervalLabel = nullptr;
    EditUI_Custom* m_intervalEdit = nullptr;
    EditShownValue m_duration;
    EditShownValue m_interval;
};
