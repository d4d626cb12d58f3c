/*
 * Shows the stirring record and stores each later edit, then has the stirring process update its
 * parameters. Unlike the circulation page it loads its record itself and puts no signal of its own
 * between the widgets and the store. The store slot reads all the widgets afresh, so an edit of
 * one value rewrites the whole drive record.
 */
#include "WhiteInk_Stir_Control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

#include "CCustomBoostLog.h"
#include "GC_Helper.h"
#include "LumbrelText.h"
#include "PWC_Helper.h"
#include "WhiteInk_Stir.h"

WhiteInk_Stir_Control::WhiteInk_Stir_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    m_common.Create(this, LumbrelText::Join({469, 200, 410}), LumbrelText::Join({410, 420}));
    // Filled before the connections: opening stores nothing.
    m_common.Show(GC_Helper::DeviceDrive().WhiteInk_stir());
    connect(m_common.m_enable_CheckBox, &QCheckBox::toggled, this, &WhiteInk_Stir_Control::Config_UI_2_File);
    connect(m_common.m_interval_SpinBox, qOverload<int>(&QSpinBox::valueChanged), this,
            &WhiteInk_Stir_Control::Config_UI_2_File);
    connect(m_common.m_runTime_SpinBox, qOverload<int>(&QSpinBox::valueChanged), this,
            &WhiteInk_Stir_Control::Config_UI_2_File);
    connect(m_common.m_drive_ComboBox, &QComboBox::currentTextChanged, this, &WhiteInk_Stir_Control::Config_UI_2_File);
}

bool WhiteInk_Stir_Control::Config_UI_2_File()
{
    KLOG_SCOPE();
    SWhiteInk_stir record;
    static_cast<SWhiteInk_Drive&>(record) = m_common.Read();
    if (!GC_Helper::DeviceDrive().WhiteInk_stir_Set(record, true))
    {
        KLOG(Error) << "failure: WhiteInk_stir_Set";
        return false;
    }
    // The process is told only once the record has been accepted; after a failed store it is left
    // alone.
    PWC_Helper::WhiteInkStir_Process_Get().Param_Update();
    return true;
}
