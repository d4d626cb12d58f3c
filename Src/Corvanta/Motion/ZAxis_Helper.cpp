#include "ZAxis_Helper.h"

#include <cstring>

#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"

bool ZAxis_Helper::panelKey_read(const unsigned char* data, unsigned int length, uint32_t& key)
{
    KLOG_SCOPE();
    if (!data || length < sizeof key)
    {
        KLOG(Error) << "failure: a panel key of " << length << " bytes";
        return false;
    }
    std::memcpy(&key, data, sizeof key);
    return true;
}

bool ZAxis_Helper::record_store(const SAxisCommon_Z& record, const char* what)
{
    KLOG_SCOPE();
    if (!GC_Helper::AxisParam().AxisCommon_z_Set(record, true))
    {
        KLOG(Error) << "failure: " << what << " was not stored";
        return false;
    }
    return true;
}

GridLayoutUI* ZAxis_Helper::grid_create(int columns, DuiLib::CControlUI* title)
{
    auto* grid = new GridLayoutUI(columns);
    grid->Spacing(4, 4);
    grid->Margins(8, 8, 8, 8);
    grid->AddData(title, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, grid->ColumnCount(), 1);
    return grid;
}

void ZAxis_Helper::cells_add(GridLayoutUI* grid, std::initializer_list<DuiLib::CControlUI*> cells)
{
    for (DuiLib::CControlUI* cell : cells)
        grid->AddData(cell, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
}
