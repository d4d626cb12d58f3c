#pragma once
// The editor of a device-drive close step: one check box per configured drive output. It edits the
// outputs of a close step or of an open step alike.
#include "ICustomNotifier.h"
#include "IPwcBase_Control.h"
#include "PwcDeviceDrive_Common.h"
#include "UIContainer.h"

class PwcDeviceDrive_Close_Control : public DuiLib::CVerticalLayoutUI,
                                    public DuiLib::INotifyUI,
                                    public ICustomNotifier,
                                    public IPwcBase_Control
{
public:
    explicit PwcDeviceDrive_Close_Control(DuiLib::CPaintManagerUI* pm);
    ~PwcDeviceDrive_Close_Control() override;

    // Ignores every event.
    void Notify(DuiLib::TNotifyUI&) override {}

    bool Param_Get(PWCParam_Base* param) override;
    bool Param_Set(const PWCParam_Base* param) override;
    DuiLib::CControlUI* Widget_Get() override { return this; }

    GroupBoxUI_Custom* GroupBox_Get() const { return m_groupBox; }
    const PwcDeviceDrive_Common::Outputs& Outputs_Get() const { return m_outputs; }

private:
    // Run by the constructor: the controls, the grid, the page's size and its notifier registration.
    bool Initialize();

    DuiLib::CPaintManagerUI* m_pm;
    GroupBoxUI_Custom* m_groupBox = nullptr;
    PwcDeviceDrive_Common::Outputs m_outputs;
};
