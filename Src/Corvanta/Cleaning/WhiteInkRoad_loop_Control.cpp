/*
 * Fills in the group's virtual methods for the circulation record and its board call.
 */
#include "WhiteInkRoad_loop_Control.h"

#include "CC_LocalString.h"
#include "DCC_Helper.h"
#include "GC_Helper.h"

WhiteInkRoad_loop_Control::WhiteInkRoad_loop_Control(DuiLib::CPaintManagerUI* pm) : WhiteInkGroup_Common(pm)
{
    // Runs here because the overrides below are in force only once the base is constructed.
    Initialize();
}

std::wstring WhiteInkRoad_loop_Control::Title_Get() const
{
    return CC_LocalString().StringConnect({496, 208, 247});
}

SWhiteInk_Drive WhiteInkRoad_loop_Control::Record_Get() const
{
    return GC_Helper::DeviceDrive().WhiteInk_loop();
}

bool WhiteInkRoad_loop_Control::Record_Store(const SWhiteInk_Drive& record)
{
    SWhiteInk_loop loop;
    // Copies the shared base part alone; further members of SWhiteInk_loop keep their initial
    // state.
    static_cast<SWhiteInk_Drive&>(loop) = record;
    return GC_Helper::DeviceDrive().WhiteInk_loop_Set(loop, true);
}

bool WhiteInkRoad_loop_Control::Board_Send(const SWhiteInk_Drive& record)
{
    return record.Enable ? DCC_Helper::DeviceWhiteInkloop(record.Interval_s, record.RunTime_s, true) : DCC_Helper::DeviceWhiteInkloop(0, 0, false);
}
