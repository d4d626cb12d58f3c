#pragma once
// The head settings of the USB generation: a scrolling container that stacks, by head-board type,
// a waveform page, the head voltage offset page and a head MCU information page, each for the count
// the type asks for. Built in the constructor; no state afterwards.
#include <vector>

#include "ICustomNotifier.h"
#include "UIContainer.h"

class GridLayoutUI;

class HeadSetting_U_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit HeadSetting_U_Control(DuiLib::CPaintManagerUI* pm);
    ~HeadSetting_U_Control() override;

    void Notify(DuiLib::TNotifyUI&) override {}

    // The sub-pages (null where the type has none).
    DuiLib::CContainerUI* waveformPage() const { return m_waveform; }
    DuiLib::CContainerUI* offsetPage() const { return m_offset; }
    DuiLib::CContainerUI* mcuPage() const { return m_mcu; }
    GridLayoutUI* grid() const { return m_grid; }

private:
    bool SubControl_Create();
    bool Initialize_Layout();

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CContainerUI* m_waveform = nullptr;
    DuiLib::CContainerUI* m_offset = nullptr;
    DuiLib::CContainerUI* m_mcu = nullptr;
    std::vector<DuiLib::CContainerUI*> m_subControls;
    GridLayoutUI* m_grid = nullptr;
};
