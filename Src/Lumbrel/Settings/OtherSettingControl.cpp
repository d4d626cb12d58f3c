/*
 * Builds up to four child pages from the constructor and hands them one after another to a
 * two-column grid; no pointer to them is kept, and Qt's parent ownership deletes them with this
 * widget.
 */
#include "OtherSettingControl.h"

#include <QGridLayout>

#include "CSerialize_PurgeInk.h"
#include "CombineSetting_1_Control.h"
#include "CombineSetting_2_Control.h"
#include "GC_Helper.h"
#include "LumbrelText.h"
#include "PrintParam_1_Control.h"
#include "PurgeInkConfig_Control.h"
#include "StaticHelper_QT.h"

OtherSettingControl::OtherSettingControl(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize();
}

OtherSettingControl::~OtherSettingControl() = default;

bool OtherSettingControl::Initialize()
{
    Initialize_Layout();
    setWindowTitle(LumbrelText::Text(293));
    return true;
}

bool OtherSettingControl::Initialize_Layout()
{
    QWidget* purge = GC_Helper::PurgeInk().PurgeInfo_list().empty() ? nullptr : new PurgeInkConfig_Control(this);
    auto* grid = new QGridLayout(this);
    int row = 0;
    int column = 0;
    // The purge page is built first but placed last, and is null when the purge list is empty. The
    // casts give the braced list one element type, which the loop needs.
    for (QWidget* page :
         {static_cast<QWidget*>(new PrintParam_1_Control(this)),
          static_cast<QWidget*>(new CombineSetting_1_Control(this)), static_cast<QWidget*>(new CombineSetting_2_Control(this)),
          purge})
        StaticHelper_QT::GridLayout_AddWidget(grid, page, row, column, 2);
    return true;
}
