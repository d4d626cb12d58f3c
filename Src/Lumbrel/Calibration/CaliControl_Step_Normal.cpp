#include "CaliControl_Step_Normal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

#include <limits>

#include "ApplyPrintButtonControl.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CJastrel.h"
#include "CSerialize_CaliConfig_Step.h"
#include "CSerialize_Feather.h"
#include "EPrintType.h"
#include "GC_Helper.h"
#include "LumbrelText.h"
#include "Osmiral.h"
#include "PrintQueueManager_Base.h"
#include "StaticHelper_QT.h"

CaliControl_Step_Normal::CaliControl_Step_Normal(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    KLOG_SCOPE();
    Initialize_Control();
    Initialize_Layout();
}

CaliControl_Step_Normal::~CaliControl_Step_Normal() = default;

void CaliControl_Step_Normal::Initialize_Control()
{
    m_pass_Label = StaticHelper_QT::label_create(CC_LocalString().StringConnect({std::wstring(L"Pass")}), this);
    m_pass_Control = new QComboBox(this);
    for (const int32_t pass : GC_Helper::CaliConfig_Step().CaliPassNum_SupportList_Get())
        m_pass_Control->addItem(QString::number(pass), pass);
    connect(m_pass_Control, &QComboBox::currentTextChanged, this,
            &CaliControl_Step_Normal::m_pass_Control_currentTextChanged);

    m_useNozzleFeatherMode_CheckBox = new QCheckBox(LumbrelText::Text(151), this);
    m_useNozzleFeatherMode_CheckBox->setChecked(false);
    connect(m_useNozzleFeatherMode_CheckBox, &QCheckBox::stateChanged, this,
            &CaliControl_Step_Normal::m_useNozzleFeatherMode_CheckBox_stateChanged);

    m_featherPercent_Label = new QLabel(LumbrelText::Text(229), this);
    m_featherPercent_Control = StaticHelper_QT::doubleSpinBox_create(this);
    m_featherPercent_Control->setAlignment(Qt::AlignCenter);
    m_featherPercent_Control->setDecimals(2);
    m_featherPercent_Control->setRange(1.0, 99.0);
    StaticHelper_QT::float_2_doubleSpinBox(GC_Helper::Feather().CommonData().featherValue, m_featherPercent_Control);
    m_featherPercent_Control->setEnabled(m_useNozzleFeatherMode_CheckBox->isChecked());
    connect(m_featherPercent_Control, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &CaliControl_Step_Normal::m_featherPercent_Control_valueChanged);

    // Rows 3 and 4 are bound to no value: they keep 0.
    m_pulsePerInch_Label = new QLabel(
        LumbrelText::Text(344) + QStringLiteral("(") + LumbrelText::Join({308, 195}) + QStringLiteral(")"), this);
    m_pulsePerInch_Control = StaticHelper_QT::spinBox_create(this);
    m_pulsePerInch_Control->setAlignment(Qt::AlignCenter);
    m_pulsePerInch_Control->setRange(0, std::numeric_limits<int32_t>::max());
    m_pulsePerInch_Control->setEnabled(false);
    m_caliValue_Label = new QLabel(
        LumbrelText::Join({49, 459}) + QStringLiteral("(") + LumbrelText::Text(284) + QStringLiteral(")"), this);
    m_caliValue_Control = StaticHelper_QT::doubleSpinBox_create(this);
    m_caliValue_Control->setAlignment(Qt::AlignCenter);
    m_caliValue_Control->setDecimals(2);
    m_caliValue_Control->setRange(0.0, 999999.0);

    m_button_Reset = new QPushButton(LumbrelText::Text(356), this);
    connect(m_button_Reset, &QPushButton::clicked, this, &CaliControl_Step_Normal::m_button_Reset_clicked);
    m_applyPrintButtonControl = new ApplyPrintButtonControl(this);
    m_applyPrintButtonControl->Initialize(true, true, false);
    connect(m_applyPrintButtonControl, &ApplyPrintButtonControl::clicked_Print, this,
            &CaliControl_Step_Normal::m_applyPrintButtonControl_clicked_Print);
    connect(m_applyPrintButtonControl, &ApplyPrintButtonControl::clicked_Apply, this,
            &CaliControl_Step_Normal::m_applyPrintButtonControl_clicked_Apply);
}

void CaliControl_Step_Normal::Initialize_Layout()
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_pass_Label, 0, 0);
    grid->addWidget(m_pass_Control, 0, 1);
    grid->addWidget(m_useNozzleFeatherMode_CheckBox, 1, 0, 1, 2);
    grid->addWidget(m_featherPercent_Label, 2, 0);
    grid->addWidget(m_featherPercent_Control, 2, 1);
    grid->addWidget(m_pulsePerInch_Label, 3, 0);
    grid->addWidget(m_pulsePerInch_Control, 3, 1);
    grid->addWidget(m_caliValue_Label, 4, 0);
    grid->addWidget(m_caliValue_Control, 4, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(m_button_Reset);
    buttons->addWidget(m_applyPrintButtonControl);
    grid->addLayout(buttons, 5, 0, 1, 2);
}

int CaliControl_Step_Normal::StepNozzle_Compute() const
{
    const int pass = StaticHelper_QT::comboBox_2_int32(m_pass_Control, 0);
    const float feather = StaticHelper_QT::doubleSpinBox_2_float(m_featherPercent_Control, 0.0f);
    return CJastrel::StepHeadNozzle_Get(GC_Helper::CaliConfig_Step_ColorNozzleCount(), pass, feather);
}

bool CaliControl_Step_Normal::Print()
{
    KLOG_SCOPE();
    // Stored before the queue is asked: a refused pattern still leaves the step in place.
    if (!GC_Helper::CaliConfig_Step().StepConfig_Normal_Set(SStepConfig_Normal{StepNozzle_Compute()}, true))
    {
        KLOG(Error) << "failure: store the step";
        return false;
    }
    if (!Osmiral::PrintQueueManager_get().PrintPattern(EPrintType::Pattern_Step_Normal))
    {
        KLOG(Error) << "failure: pattern refused";
        return false;
    }
    return true;
}

// Pass count and feather are read when Print runs; choosing them stores nothing.
void CaliControl_Step_Normal::m_pass_Control_currentTextChanged() {}

void CaliControl_Step_Normal::m_featherPercent_Control_valueChanged() {}

void CaliControl_Step_Normal::m_useNozzleFeatherMode_CheckBox_stateChanged()
{
    m_featherPercent_Control->setEnabled(m_useNozzleFeatherMode_CheckBox->isChecked());
}

void CaliControl_Step_Normal::m_button_Reset_clicked()
{
    if (QMessageBox::question(this, QString(), LumbrelText::Text(34), QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::NoButton) != QMessageBox::Yes)
        return;
    // Nothing of this page is stored until Print: the step is only worked out again.
    const int step = StepNozzle_Compute();
    KLOG(Info) << "step by pass and feather: " << step << " nozzles";
}

bool CaliControl_Step_Normal::m_applyPrintButtonControl_clicked_Print()
{
    return Print();
}

// The page's values take effect through Print alone.
void CaliControl_Step_Normal::m_applyPrintButtonControl_clicked_Apply() {}
