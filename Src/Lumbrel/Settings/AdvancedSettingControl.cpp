#include "AdvancedSettingControl.h"

#include <QGridLayout>

#include "Advanced_Other_Control.h"
#include "DCC_Helper.h"
#include "FeatherConfig_Control.h"
#include "InkStripe_Control.h"
#include "LumbrelText.h"
#include "StaticHelper_QT.h"
#include "UVSetting_Control.h"

AdvancedSettingControl::AdvancedSettingControl(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize_Control();
}

AdvancedSettingControl::~AdvancedSettingControl() = default;

bool AdvancedSettingControl::Initialize_Control()
{
    setWindowTitle(LumbrelText::Join({13, 381}));
    QWidget* feather = new FeatherConfig_Control(this);
    QWidget* inkStripe = new InkStripe_Control(this);
    QWidget* uv = DCC_Helper::Version_Main_Exist_UV(0) ? new UVSetting_Control(this) : nullptr;
    QWidget* other = new Advanced_Other_Control(this);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(4);
    int row = 0;
    int column = 0;
    StaticHelper_QT::GridLayout_AddWidget(grid, feather, row, column, 2, Qt::AlignTop);
    for (QWidget* page : {inkStripe, uv, other})
        StaticHelper_QT::GridLayout_AddWidget(grid, page, row, column, 2);
    return true;
}
