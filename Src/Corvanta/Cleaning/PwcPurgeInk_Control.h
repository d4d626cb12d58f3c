#pragma once
// The editor of a purge step, also embedded in the spit, absorb and ready-state editors: one check
// box per configured purge unit (eight to a row). An operator's toggle raises run action 1; showing a
// record raises none.
#include <string>
#include <utility>
#include <vector>

#include "ICustomNotifier.h"
#include "IPwcBase_Control.h"
#include "ISignal_RunAction_T.h"
#include "Info_PwcPurgeInk.h"
#include "UIContainer.h"

class CheckBoxUI_Custom;
class CPWCParam_PurgeInk;
class GridLayoutUI;
class GroupBoxUI_Custom;

class PwcPurgeInk_Control : public DuiLib::CContainerUI,
                            public DuiLib::INotifyUI,
                            public ICustomNotifier,
                            public ISignal_RunAction,
                            public IPwcBase_Control
{
public:
    // Each unit: its name as shown and its check box.
    using Units = std::vector<std::pair<std::wstring, CheckBoxUI_Custom*>>;

    explicit PwcPurgeInk_Control(DuiLib::CPaintManagerUI* pm);
    ~PwcPurgeInk_Control() override;

    // A unit's box switched by the operator: action 1.
    void Notify(DuiLib::TNotifyUI& msg) override;

    bool Param_Get(PWCParam_Base* param) override;
    bool Param_Set(const PWCParam_Base* param) override;
    DuiLib::CControlUI* Widget_Get() override { return this; }

    GroupBoxUI_Custom* GroupBox_Get() const { return m_groupBox; }
    GridLayoutUI* UnitGrid_Get() const { return m_unitGrid; }
    const Units& Units_Get() const { return m_units; }

private:
    bool Initialize();

    DuiLib::CPaintManagerUI* m_pm;
    Info_PwcPurgeInk::SDisplayData m_displayData;
    GroupBoxUI_Custom* m_groupBox = nullptr;
    Units m_units;
    GridLayoutUI* m_unitGrid = nullptr;
};
