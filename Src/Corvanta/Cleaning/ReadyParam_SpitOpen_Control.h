#pragma once
// The ready state's spit-on page: the spit sub-page above the absorb-ink sub-page. It shows and reads
// the spit-on record's spit part and the ready record's absorb-ink record (the tray and Z positions
// are the spit-on position page's) and passes its sub-pages' action 1 on as its own.
#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "UIContainer.h"

class ReadyParam_AbsorbInk_Control;
class ReadyParam_Spit_Control;
struct PWCParam_Ready_AbsorbInk;
struct PWCParam_Ready_SpitOpen;

class ReadyParam_SpitOpen_Control : public DuiLib::CVerticalLayoutUI,
                                    public DuiLib::INotifyUI,
                                    public ICustomNotifier,
                                    public ISignal_RunAction
{
public:
    explicit ReadyParam_SpitOpen_Control(DuiLib::CPaintManagerUI* pm);
    ~ReadyParam_SpitOpen_Control() override;

    // Its own notifications change nothing.
    void Notify(DuiLib::TNotifyUI& msg) override;
    bool Notifier_Control_list(std::vector<ICustomNotifier*>& list) override;

    // The spit part into the spit-on record (tray and Z untouched), then the absorb-ink record.
    bool DataParam_Get(PWCParam_Ready_SpitOpen& spitOpen, PWCParam_Ready_AbsorbInk& absorbInk);
    bool DataParam_Set(const PWCParam_Ready_SpitOpen& spitOpen, const PWCParam_Ready_AbsorbInk& absorbInk);

    bool SubControl_RunAction(EActionType action);

    ReadyParam_Spit_Control* Spit_Get() const { return m_spit; }
    ReadyParam_AbsorbInk_Control* AbsorbInk_Get() const { return m_absorbInk; }

private:
    bool Initialize();

    DuiLib::CPaintManagerUI* m_pm;
    ReadyParam_Spit_Control* m_spit = nullptr;
    ReadyParam_AbsorbInk_Control* m_absorbInk = nullptr;
};
