#include "Cali_M_HeadAlignH_Control.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>

#include "ApplyPrintButtonControl.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CaliConfig_Mechanical.h"
#include "Cali_M_Page_Common.h"
#include "EPrintType.h"
#include "GC_Helper.h"
#include "Osmiral.h"
#include "PrintQueueManager_Base.h"
#include "StaticHelper_QT.h"

Cali_M_HeadAlignH_Control::Cali_M_HeadAlignH_Control(QWidget* parent, Qt::WindowFlags flags)
    : Cali_M_HeadAlign_Page(parent, flags)
{
    Initialize_Control();
    Rows_Place({});
}

Cali_M_HeadAlignH_Control::~Cali_M_HeadAlignH_Control() = default;

bool Cali_M_HeadAlignH_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_Cali_M_HeadAlignH::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure";
        return false;
    }
    for (const SLineItem& line : m_displayData.lineList)
    {
        SLineRow row;
        row.label = StaticHelper_QT::label_create(line.name, this);
        row.comboBox = StaticHelper_QT::comboBox_create(line.heads, this);
        row.lineIndex = line.lineIndex;
        StaticHelper_QT::ComboBox_SetValue_int(row.comboBox, line.baseHeadIndex);
        connect(row.comboBox, &QComboBox::currentTextChanged, this,
                &Cali_M_HeadAlignH_Control::lineControl_currentTextChanged);
        m_lineRows.push_back(row);
    }
    m_loopCount_Label = StaticHelper_QT::label_create(m_displayData.loopCountLabel, this);
    m_loopCount_Control =
        Cali_M_Page_Common::SpinBox_Create(this, 1, 999999, GC_Helper::CaliConfig_Mechanical().HACH_Image().loopCount);
    m_jobWidth_Label = StaticHelper_QT::label_create(m_displayData.jobWidthLabel, this);
    m_jobWidth_Control = Cali_M_Page_Common::JobWidth_Create(this, GC_Helper::Mechanical_HACH_JobWidth_mm_Get());
    m_applyPrintButtonControl = Cali_M_Page_Common::PrintButton_Create(this);
    connect(m_loopCount_Control, qOverload<int>(&QSpinBox::valueChanged), this,
            &Cali_M_HeadAlignH_Control::m_loopCount_Control_valueChanged);
    connect(m_applyPrintButtonControl, &ApplyPrintButtonControl::clicked_Print, this,
            &Cali_M_HeadAlignH_Control::m_applyPrintButtonControl_clicked_Print);
    return true;
}

void Cali_M_HeadAlignH_Control::lineControl_currentTextChanged()
{
    KLOG_SCOPE();
    for (const SLineRow& row : m_lineRows)
    {
        if (row.comboBox != sender())
            continue;
        // The chosen item carries the head index: a line without its discarded heads has gaps.
        if (!GC_Helper::CaliConfig_Mechanical().HACH_BaseHeadIndex_Set(
                row.lineIndex, StaticHelper_QT::comboBox_2_int32(row.comboBox, 0)))
            KLOG(Error) << "failure";
    }
}

void Cali_M_HeadAlignH_Control::m_loopCount_Control_valueChanged()
{
    KLOG_SCOPE();
    CSerialize_CaliConfig_Mechanical& store = GC_Helper::CaliConfig_Mechanical();
    SHACH_Image image = store.HACH_Image();
    image.loopCount = m_loopCount_Control->value();
    if (!store.HACH_Image_Set(image, true))
    {
        KLOG(Error) << "failure";
        return;
    }
    Cali_M_Page_Common::JobWidth_Show(m_jobWidth_Control, GC_Helper::Mechanical_HACH_JobWidth_mm_Get());
}

void Cali_M_HeadAlignH_Control::m_applyPrintButtonControl_clicked_Print()
{
    // Every value is stored already; a refusal of the queue is the printer's state, not news.
    Osmiral::PrintQueueManager_get().PrintPattern(EPrintType::Pattern_HeadAlignmentH);
}
