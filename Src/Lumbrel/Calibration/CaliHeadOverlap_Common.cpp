#include "CaliHeadOverlap_Common.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QWidget>

#include "CCustomBoostLog.h"
#include "CDPTool.h"
#include "CSerialize_ColorGroup.h"
#include "CaliPage_Common.h"
#include "EPrintType.h"
#include "GC_Helper.h"
#include "PageRules.h"
#include "StaticHelper_QT.h"

namespace CaliHeadOverlap_Common
{
bool Overlaps_Printable()
{
    KLOG_SCOPE();
    CColorGroupInfo group;
    if (!GC_Helper::Pattern_ColorGroupInfo(group))
    {
        KLOG(Error) << "failure: pattern colour group";
        return false;
    }
    if (!GC_Helper::OverlapNozzles_Check(group))
    {
        CDPTool::Report_Mismatch_RowPosition();
        return false;
    }
    return true;
}

void RevealChord(const QKeyEvent* event, QWidget* page, QWidget* hidden)
{
    PageRules::Chord_Handle(event, page, [hidden] {
        if (hidden)
            hidden->setVisible(true);
    });
}

bool Pattern_Print(EPrintType pattern)
{
    return Overlaps_Printable() && CaliPage_Common::Pattern_Print(pattern);
}

QGridLayout* PanelGrid(QWidget* panel)
{
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(4);
    return grid;
}

QDoubleSpinBox* Length_Create(QWidget* panel)
{
    auto* box = StaticHelper_QT::doubleSpinBox_create(panel);
    box->setAlignment(Qt::AlignCenter);
    box->setRange(0.01, 99999.0);
    return box;
}

void Page_Stack(QWidget* page, std::initializer_list<QWidget*> parts, QWidget* buttons)
{
    auto* grid = new QGridLayout(page);
    int row = 0;
    int column = 0;
    for (QWidget* part : parts)
        StaticHelper_QT::GridLayout_AddWidget(grid, part, row, column, 1);
    StaticHelper_QT::GridLayout_AddWidget(grid, buttons, row, column, 1, Qt::AlignRight);
}
} // namespace CaliHeadOverlap_Common
