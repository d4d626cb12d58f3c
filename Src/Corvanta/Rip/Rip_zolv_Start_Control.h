#pragma once
// The RIP service's start page, a service tool: start and quit the service, show its version and,
// with the emulation switch on, query the properties of a fixed test image. The service client
// reports its own failures; the page shows only the version box.
#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class GridLayoutUI;

class Rip_zolv_Start_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // The image the test button asks the service about, whether it exists or not.
    static constexpr const wchar_t* TestImage_Path = L"d:\\Rip\\Tiff\\\u9e1f.tif";

    explicit Rip_zolv_Start_Control(DuiLib::CPaintManagerUI* pm);
    ~Rip_zolv_Start_Control() override;

    bool Initialize();
    bool Initialize_Control();
    bool Initialize_Layout();
    void Notify(DuiLib::TNotifyUI& msg) override;
    // True whatever the command did; failures are logged.
    bool m_button_serviceStart_clicked(DuiLib::CControlUI* sender);

    ButtonUI_Custom* startButton() const { return m_button_serviceStart; }
    ButtonUI_Custom* quitButton() const { return m_button_serviceQuit; }
    ButtonUI_Custom* versionButton() const { return m_button_version; }
    // Null unless the emulation switch was on.
    ButtonUI_Custom* testButton() const { return m_button_test; }

private:
    DuiLib::CLabelUI* m_title = nullptr;
    ButtonUI_Custom* m_button_serviceStart = nullptr;
    ButtonUI_Custom* m_button_serviceQuit = nullptr;
    ButtonUI_Custom* m_button_version = nullptr;
    ButtonUI_Custom* m_button_test = nullptr;
    GridLayoutUI* m_grid_buttons = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
