#pragma once
// The ready state's spit-off page: the Z and tray positions to drive to while idle spitting is off,
// one editor per fitted axis in a group box. It stores nothing: its owner shows and reads the record
// and stores the whole ready record on the run action 1 an editor's change raises.
#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "ReadyParamPos_Common.h"
#include "UIContainer.h"

struct PWCParam_Ready_SpitClose;

class ReadyParam_SpitClose_Control : public DuiLib::CContainerUI,
                                     public DuiLib::INotifyUI,
                                     public ICustomNotifier,
                                     public ISignal_RunAction
{
public:
    explicit ReadyParam_SpitClose_Control(DuiLib::CPaintManagerUI* pm);
    ~ReadyParam_SpitClose_Control() override;

    // Its own notifications change nothing.
    void Notify(DuiLib::TNotifyUI& msg) override;
    bool Notifier_Control_list(std::vector<ICustomNotifier*>& list) override;

    // Tray, then Z, from the editors that exist; a position without its editor stays as passed in.
    bool DataParam_Get(PWCParam_Ready_SpitClose& record);
    bool DataParam_Set(const PWCParam_Ready_SpitClose& record);

    bool SubControl_RunAction(EActionType action);

    const ReadyParamPos_Common::SWidgets& Widgets_Get() const { return m_widgets; }

private:
    bool Initialize();

    DuiLib::CPaintManagerUI* m_pm;
    ReadyParamPos_Common::SWidgets m_widgets;
};
