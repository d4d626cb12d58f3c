/*
 * Fills in the group's virtual methods for the stirring record and its board call.
 */
#include "WhiteInk_stir_Control.h"

#include "CC_LocalString.h"
#include "DCC_Helper.h"
#include "GC_Helper.h"

WhiteInk_stir_Control::WhiteInk_stir_Control(DuiLib::CPaintManagerUI* pm) : WhiteInkGroup_Common(pm)
{
    // Runs here because the overrides below are in force only once the base is constructed.
    Initialize();
}

std::wstring WhiteInk_stir_Control::Title_Get() const
{
    return CC_LocalString().StringConnect({496, 208, 430});
}

SWhiteInk_Drive WhiteInk_stir_Control::Record_Get() const
{
    return GC_Helper::DeviceDrive().WhiteInk_stir();
}

bool WhiteInk_stir_Control::Record_Store(const SWhiteInk_Drive& record)
{
    SWhiteInk_stir stir;
    // Copies the shared base part alone; further members of SWhiteInk_stir keep their initial
    // state.
    static_cast<SWhiteInk_Drive&>(stir) = record;
    return GC_Helper::DeviceDrive().WhiteInk_stir_Set(stir, true);
}

bool WhiteInk_stir_Control::Board_Send(const SWhiteInk_Drive& record)
{
    return record.Enable ? DCC_Helper::DeviceWhiteInkstir(record.Interval_s, record.RunTime_s) : DCC_Helper::DeviceWhiteInkstir(0, 0);
}
