#pragma once
// One hold button of the peripheral check page: its drive output is on while the operator holds the
// button, and only that output; the other outputs of the machine keep their state.
#include <cstdint>
#include <string>

#include "DriveOutput_Hold.h"
#include "ICustomNotifier.h"
#include "UIContainer.h"

class ButtonUI_Custom;
struct SDeviceDrive_Output;

class Drive_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit Drive_Control(DuiLib::CPaintManagerUI* pm);
    ~Drive_Control() override;

    // The button captioned with the output's name (GBK in the store); always true.
    bool Initialize(const SDeviceDrive_Output& param);
    // The button's event delegate: down switches the output on, up (also a lost release) off; true
    // lets the button go on with its own handling, false only for a missing event.
    bool OnHandleButtonEvent(void* event);
    bool drive_Control_pressed();
    bool drive_Control_released();

    void Notify(DuiLib::TNotifyUI& msg) override;
    // Events addressed to the page itself are dropped; the button's reach it through the delegate.
    void DoEvent(DuiLib::TEventUI& event) override;

private:
    DuiLib::CPaintManagerUI* m_pm;
    DriveOutput_Hold m_hold;
    ButtonUI_Custom* m_button = nullptr;
};
