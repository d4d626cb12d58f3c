#pragma once
// The editor of a simple spit step: the spit parameters (an embedded SpitConfig_Control) and one check
// box per configured spit unit, all checked on a new editor. The operator's changes, here or in the
// embedded parameters, raise run action 1; showing a record raises none.
#include <string>
#include <utility>
#include <vector>

#include "ICustomNotifier.h"
#include "IPwcBase_Control.h"
#include "ISignal_RunAction_T.h"
#include "UIContainer.h"

class CheckBoxUI_Custom;
class GridLayoutUI;
class GroupBoxUI_Custom;
class SpitConfig_Control;

class PwcSpitSimple_Control : public DuiLib::CContainerUI,
                              public DuiLib::INotifyUI,
                              public ICustomNotifier,
                              public ISignal_RunAction,
                              public IPwcBase_Control
{
public:
    // Each unit: its name as stored (GBK) and its check box.
    using Units = std::vector<std::pair<std::string, CheckBoxUI_Custom*>>;

    explicit PwcSpitSimple_Control(DuiLib::CPaintManagerUI* pm);
    ~PwcSpitSimple_Control() override;

    // A unit's box switched by the operator: action 1.
    void Notify(DuiLib::TNotifyUI& msg) override;
    // The embedded spit parameters, registered and removed with this page.
    bool Notifier_Control_list(std::vector<ICustomNotifier*>& list) override;

    // The spit parameters and the names of the checked units in list order.
    bool Param_Get(PWCParam_Base* param) override;
    // A unit is checked exactly when the record names it byte for byte.
    bool Param_Set(const PWCParam_Base* param) override;
    DuiLib::CControlUI* Widget_Get() override { return this; }

    SpitConfig_Control* SpitConfig_Get() const { return m_spitConfig; }
    GroupBoxUI_Custom* GroupBox_Get() const { return m_groupBox; }
    const Units& Units_Get() const { return m_units; }

private:
    bool Initialize();
    // Passes the embedded parameters' action 1 on.
    bool SpitConfig_Control_RunAction(EActionType action);

    DuiLib::CPaintManagerUI* m_pm;
    SpitConfig_Control* m_spitConfig = nullptr;
    GroupBoxUI_Custom* m_groupBox = nullptr;
    Units m_units;
};
