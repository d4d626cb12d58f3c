/*
 * Creates the blocks first and then the grid that places them, so a set m_grid marks the point
 * from which the grid holds the blocks. Until then the destructor has to destroy them itself.
 * Initialize drives the whole sequence and registers for notifications as its last step.
 */
#include "GeneralOutput_Control.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "GridLayoutUI.h"
#include "MotionPage_Kit.h"
#include "PrintOutput_Control.h"
#include "PurgeInkConfig_Control.h"
#include "UIControls.h"

GeneralOutput_Control::GeneralOutput_Control(DuiLib::CPaintManagerUI* pm, bool showTitle)
    : ICustomNotifier(pm), m_pm(pm), m_showTitle(showTitle)
{
}

GeneralOutput_Control::~GeneralOutput_Control()
{
    Notifier_Remove();
    // A null m_grid means Initialize stopped before the blocks were placed, or was not called, so
    // no parent would destroy them.
    if (!m_grid)
        MotionPage_Kit::discard_unparented(m_title, m_purgeInk, m_printOutput);
}

bool GeneralOutput_Control::Initialize()
{
    KLOG_SCOPE();
    m_title = nullptr;
    m_purgeInk = nullptr;
    m_printOutput = nullptr;
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the page's blocks";
        return false;
    }
    auto* grid = new GridLayoutUI(2);
    grid->Spacing(4, 4);
    grid->Margins(8, 8, 8, 8);
    DUI_Helper::SetBkImage_Common_Setting_Control(grid);
    // Each block fills a whole row.
    for (DuiLib::CControlUI* block : {static_cast<DuiLib::CControlUI*>(m_title), static_cast<DuiLib::CControlUI*>(m_purgeInk),
                                      static_cast<DuiLib::CControlUI*>(m_printOutput)})
        grid->AddData(block, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, grid->ColumnCount(), 1);
    m_grid = grid;
    // The size is asked for after the blocks were added, because it is derived from the grid's
    // content.
    DUI_Helper::set_fixed_size(this, grid->PreferredContainerSize());
    Add(grid);
    Notifier_Add();
    return true;
}

bool GeneralOutput_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (m_showTitle)
        m_title = DUI_Helper::configTitle_create(m_pm, CC_LocalString().StringConnect({305, 327, 74}));
    // Two pairs a line, framed, without a title line of its own; the block builds itself.
    m_purgeInk = new PurgeInkConfig_Control(m_pm, PurgeInkConfig_Control::SInParam{.pairsPerRow = 2, .titleShown = false, .groupBoxShown = true});
    m_printOutput = new PrintOutput_Control(m_pm);
    // The title is turned off before Initialize; unlike the purge-ink block, this one needs that
    // explicit call.
    m_printOutput->ShowTitle_Set(false);
    m_printOutput->Initialize();
    return true;
}

void GeneralOutput_Control::Notify(DuiLib::TNotifyUI&) {}
