/*
 * Gives the pages per unit and per head one shared Apply, which reaches each page's own storing
 * and reloading through its overrides.
 */
#include "Cali_Horizon_Unidir_Page.h"

#include "CCustomBoostLog.h"
#include "CaliPage_Common.h"

bool Cali_Horizon_Unidir_Page::Apply()
{
    KLOG_SCOPE();
    return CaliPage_Common::StoreThenReload([this] { return Update_UI_2_ConfigFile(); },
                                            [this] { return Update_ConfigFile_2_UI(); });
}

void Cali_Horizon_Unidir_Page::m_applyPrintButtonControl_clicked_Apply()
{
    KLOG_SCOPE();
    if (!Apply())
        KLOG(Error) << "failure";
}
