/*
 * Creates the two white-ink pages and places them in one grid. The stirring page loads its record
 * in its own constructor, while the circulation page has to be given its record here.
 */
#include "WhiteInkAssistControl.h"

#include <QGridLayout>

#include "CCustomBoostLog.h"
#include "GC_Helper.h"
#include "LumbrelText.h"
#include "StaticHelper_QT.h"
#include "WhiteInk_Loop_Control.h"
#include "WhiteInk_Stir_Control.h"

WhiteInkAssistControl::WhiteInkAssistControl(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    setWindowTitle(LumbrelText::Join({469, 200}));
    Initialize_Layout();
}

bool WhiteInkAssistControl::Initialize_Layout()
{
    KLOG_SCOPE();
    auto* stir = new WhiteInk_Stir_Control(this);
    auto* loop = new WhiteInk_Loop_Control(this);
    // The fill comes before the grid is made, so a false result would leave the window without a
    // layout.
    if (!loop->Update_ConfigFile_2_UI(GC_Helper::DeviceDrive().WhiteInk_loop()))
    {
        KLOG(Error) << "failure: WhiteInk_Loop_Control::Update_ConfigFile_2_UI";
        return false;
    }
    auto* grid = new QGridLayout(this);
    int row = 0;
    int column = 0;
    StaticHelper_QT::GridLayout_AddWidget(grid, stir, row, column, 1);
    StaticHelper_QT::GridLayout_AddWidget(grid, loop, row, column, 1);
    return true;
}
