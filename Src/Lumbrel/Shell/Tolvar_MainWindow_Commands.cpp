// The reduced main window's own parts of the commands: its manual-clean start, its ink-quantity
// condition, its "Test_1" and its developer file paths.
#include "CCustomBoostLog.h"
#include "DDL_Helper.h"
#include "EFallowmere.h"
#include "PS_Helper.h"
#include "PWCParam_Base.h"
#include "PWC_Helper.h"
#include "Tolvar_MainWindow.h"

bool Tolvar_MainWindow::ManualClean_Start(int index)
{
    // Straight to the maintenance library, which reports the run through its own messages.
    PWC_Helper::MultipleOperation(true, EPwcCleanType::Operator_2, index, EFallowmere::Clean, true);
    return true;
}

bool Tolvar_MainWindow::CalculateInkQuantity_Allowed() const
{
    return PS_Helper::Fallowmere_Get() == EFallowmere::Ready;
}

bool Tolvar_MainWindow::Test_1_Run()
{
    DDL_Helper::TestFunc();
    return true;
}

MainWnd_Base::SConfigFileTools Tolvar_MainWindow::ConfigFileTools_Get() const
{
    return {"y:/Tolvar_ConfigFile/RegisterMonitor.xml",
            "e:\\SRC\\Repository\\Tolvarwick_2019\\AssemblyData\\Variable\\",
            "e:\\SRC\\Repository\\Tolvarwick\\AssemblyData\\Variable\\"};
}
