/*
 * Stacks one description box per enabled entry in a single-column grid and fixes its own size to
 * the result. The constructor does all the building, so the owner has no further call to make
 * before adding the panel.
 */
#include "DescriptionControl_Cali_Multiple.h"

#include "DUI_Helper.h"
#include "DescriptionControl_Cali_Common.h"
#include "GridLayoutUI.h"
#include "SDescription_Cali.h"

DescriptionControl_Cali_Multiple::DescriptionControl_Cali_Multiple(DuiLib::CPaintManagerUI* pm,
                                                                   const std::vector<SDescription_Cali_Common>& descriptions)
    : ICustomNotifier(pm), m_pm(pm), m_descriptions(descriptions)
{
    // Runs just once: a second call would append every box and another grid.
    Initialize();
}

DescriptionControl_Cali_Multiple::~DescriptionControl_Cali_Multiple()
{
    Notifier_Remove();
}

bool DescriptionControl_Cali_Multiple::Initialize()
{
    for (const SDescription_Cali_Common& description : m_descriptions)
    {
        if (!description.enable())
            continue;
        auto* box = new DescriptionControl_Cali_Common(m_pm);
        box->description_Set(description);
        // The layout step uses the controls made here, and the box must have its final size before
        // the grid below is measured.
        box->Initialize_Control();
        box->Initialize_Layout();
        box->Notifier_Add();
        m_boxes.push_back(box);
    }
    m_grid = new GridLayoutUI(1);
    m_grid->Spacing(4, 4);
    m_grid->Margins(0, 0, 0, 0);
    for (DescriptionControl_Cali_Common* box : m_boxes)
        m_grid->AddData(box, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    // Without boxes the grid is not measured at all, so its spacing cannot leave a strip.
    const SIZE size = m_boxes.empty() ? SIZE{0, 0} : m_grid->PreferredContainerSize();
    DUI_Helper::set_fixed_size(this, size);
    DUI_Helper::set_fixed_size(m_grid, size);
    Add(m_grid);
    Notifier_Add();
    return true;
}

void DescriptionControl_Cali_Multiple::Notify(DuiLib::TNotifyUI&) {}
