#pragma once
// The description panel beside a calibration page: one box per enabled entry of its list, in list
// order, one under another; empty (size 0) when no entry is enabled. Built once from a copy of the list.
#include <vector>

#include "ICustomNotifier.h"
#include "UIContainer.h"

class DescriptionControl_Cali_Common;
class GridLayoutUI;
class SDescription_Cali_Common;

class DescriptionControl_Cali_Multiple : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    DescriptionControl_Cali_Multiple(DuiLib::CPaintManagerUI* pm, const std::vector<SDescription_Cali_Common>& descriptions);
    ~DescriptionControl_Cali_Multiple() override;

    // Always true.
    bool Initialize();
    void Notify(DuiLib::TNotifyUI& msg) override;
    const std::vector<DescriptionControl_Cali_Common*>& boxes() const { return m_boxes; }

private:
    DuiLib::CPaintManagerUI* m_pm;
    std::vector<SDescription_Cali_Common> m_descriptions;
    std::vector<DescriptionControl_Cali_Common*> m_boxes;
    GridLayoutUI* m_grid = nullptr;
};
