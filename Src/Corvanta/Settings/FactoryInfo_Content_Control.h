#pragma once
// The factory information itself: the printer type page and the print-way list on the first row, the
// ink channel mapping (the custom page when the settings hold custom lines) across the second, and,
// on a machine linked over the network, the network settings page on the third; one scrolling grid.
#include "ICustomNotifier.h"
#include "UIContainer.h"

class GridLayoutUI;
class InkChannelConfig_Control;
class NetworkConfig_Control;
class PrintWayListConfig_Control;
class PrinterConfig_Control;

class FactoryInfo_Content_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // Builds the page (Initialize).
    explicit FactoryInfo_Content_Control(DuiLib::CPaintManagerUI* pm);
    ~FactoryInfo_Content_Control() override;

    // Always true: a sub-page that fails to set itself up logs it and is shown as far as it got.
    bool Initialize();
    void Notify(DuiLib::TNotifyUI& msg) override;

    PrinterConfig_Control* printerPage() const { return m_printer; }
    InkChannelConfig_Control* inkChannelPage() const { return m_inkChannel; }
    PrintWayListConfig_Control* printWayPage() const { return m_printWay; }
    NetworkConfig_Control* networkPage() const { return m_network; }
    GridLayoutUI* grid() const { return m_grid; }

private:
    DuiLib::CPaintManagerUI* m_pm;
    PrinterConfig_Control* m_printer = nullptr;
    InkChannelConfig_Control* m_inkChannel = nullptr;
    PrintWayListConfig_Control* m_printWay = nullptr;
    NetworkConfig_Control* m_network = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
