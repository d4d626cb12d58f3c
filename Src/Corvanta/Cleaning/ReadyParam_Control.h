#pragma once
// The ready parameters page: what the idle head protection does while the printer stands ready,
// edited in the spit-off, spit-on and spit-on position sub-pages. No apply button: every operator's
// change stores the whole ready record (the idle spitting switch passed through as stored), which
// tells the head protection thread, and then shows the stored record again. A refused store leaves
// the operator's input on screen; the next change tries again.
#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "Info_ReadyParam.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class GridLayoutUI;
class ReadyParam_SpitClose_Control;
class ReadyParam_SpitOpen_Control;
class ReadyParam_SpitOpen_Pos_Control;

class ReadyParam_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit ReadyParam_Control(DuiLib::CPaintManagerUI* pm);
    ~ReadyParam_Control() override;

    // Its own notifications change nothing; the sub-pages report through their action 1.
    void Notify(DuiLib::TNotifyUI& msg) override;
    // The spit-on and the spit-off page (the position page registers itself).
    bool Notifier_Control_list(std::vector<ICustomNotifier*>& list) override;

    // Stores, then shows the stored record; false ("failure") when the store failed.
    bool On_UIData_Changed();
    // The whole record from the widgets, stored (the thread told by the store).
    bool Update_UI_2_ConfigFile();
    // The stored record shown: spit-off, spit-on, then the spit-on positions.
    bool Update_ConfigFile_2_UI();
    // The stored record with every half the page edits taken from the widgets; a position whose
    // editor was not made gets the empty record's default.
    bool DataParam_Get(CPWCParam_Ready& record);
    // Action 1 of a sub-page: On_UIData_Changed.
    bool SubControl_RunAction(ISignal_RunAction::EActionType action);

    DuiLib::CLabelUI* Title_Get() const { return m_title; }
    ReadyParam_SpitOpen_Control* SpitOpen_Get() const { return m_spitOpen; }
    ReadyParam_SpitClose_Control* SpitClose_Get() const { return m_spitClose; }
    ReadyParam_SpitOpen_Pos_Control* SpitOpenPos_Get() const { return m_spitOpenPos; }

private:
    bool Initialize();
    bool Initialize_Control();
    bool Initialize_Layout();
    bool CommonData_get(Info_ReadyParam::SCommonData& data);

    DuiLib::CPaintManagerUI* m_pm;
    Info_ReadyParam::SDisplayData m_displayData;
    DuiLib::CLabelUI* m_title = nullptr;
    ReadyParam_SpitOpen_Control* m_spitOpen = nullptr;
    ReadyParam_SpitClose_Control* m_spitClose = nullptr;
    ReadyParam_SpitOpen_Pos_Control* m_spitOpenPos = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
