#pragma once
// The ready state's spit-on position page: the Z and tray positions to drive to while idle spitting
// is on, one editor per fitted axis in a group box (0 by 0, and hidden, without both axes). Its owner
// shows the positions through the two setters and reads the editors itself; their action 1 is passed
// on as the page's own.
#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "ReadyParamPos_Common.h"
#include "UIContainer.h"

struct PWCParam_Tray_Pos;
struct PWCParam_Z_Pos;

class ReadyParam_SpitOpen_Pos_Control : public DuiLib::CContainerUI,
                                        public DuiLib::INotifyUI,
                                        public ICustomNotifier,
                                        public ISignal_RunAction
{
public:
    explicit ReadyParam_SpitOpen_Pos_Control(DuiLib::CPaintManagerUI* pm);
    ~ReadyParam_SpitOpen_Pos_Control() override;

    // Its own notifications change nothing.
    void Notify(DuiLib::TNotifyUI& msg) override;
    bool Notifier_Control_list(std::vector<ICustomNotifier*>& list) override;

    // Shows one position; true without its editor.
    bool PWCParam_Ready_Tray_set(const PWCParam_Tray_Pos& position);
    bool PWCParam_Ready_Z_set(const PWCParam_Z_Pos& position);

    bool SubControl_RunAction(EActionType action);

    const ReadyParamPos_Common::SWidgets& Widgets_Get() const { return m_widgets; }

private:
    bool Initialize();

    DuiLib::CPaintManagerUI* m_pm;
    ReadyParamPos_Common::SWidgets m_widgets;
};
