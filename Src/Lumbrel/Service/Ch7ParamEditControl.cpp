#include "Ch7ParamEditControl.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "LumbrelText.h"
#include "Serialize_Waveform_Epson.h"
#include "StaticHelper_QT.h"

namespace
{
QSpinBox* Ch7ParamEditControl_SpinBox(QWidget* parent)
{
    auto* box = StaticHelper_QT::spinBox_create(parent);
    box->setRange(0, 10000);
    box->setAlignment(Qt::AlignCenter);
    return box;
}
} // namespace

Ch7ParamEditControl::Ch7ParamEditControl(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

Ch7ParamEditControl::~Ch7ParamEditControl() = default;

void Ch7ParamEditControl::Initialize(SCh7Param& param)
{
    m_sampling_period_index_Label = StaticHelper_QT::label_create(L"sampling_period_index", this);
    m_sampling_period_index_Control = Ch7ParamEditControl_SpinBox(this);
    m_sampling_period_count_Label = StaticHelper_QT::label_create(L"sampling_period_count", this);
    m_sampling_period_count_Control = Ch7ParamEditControl_SpinBox(this);
    connect(m_sampling_period_index_Control, qOverload<int>(&QSpinBox::valueChanged), this,
            &Ch7ParamEditControl::m_sampling_period_index_Control_valueChanged);
    connect(m_sampling_period_count_Control, qOverload<int>(&QSpinBox::valueChanged), this,
            &Ch7ParamEditControl::m_sampling_period_count_Control_valueChanged);
    m_button_OK = new QPushButton(LumbrelText::Text(287), this);
    connect(m_button_OK, &QPushButton::clicked, this, &QDialog::accept);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_sampling_period_index_Label, 0, 0);
    grid->addWidget(m_sampling_period_index_Control, 0, 1);
    grid->addWidget(m_sampling_period_count_Label, 1, 0);
    grid->addWidget(m_sampling_period_count_Control, 1, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(m_button_OK);
    grid->addLayout(buttons, 2, 0, 1, 2, Qt::AlignRight);

    m_param = &param;
    StaticHelper_QT::int32_2_spinBox(param.first, m_sampling_period_index_Control);
    StaticHelper_QT::int32_2_spinBox(param.count, m_sampling_period_count_Control);
}

void Ch7ParamEditControl::m_sampling_period_index_Control_valueChanged(int value)
{
    if (m_param == nullptr)
        return;
    m_param->first = value;
    emit data_changed();
}

void Ch7ParamEditControl::m_sampling_period_count_Control_valueChanged(int value)
{
    if (m_param == nullptr)
        return;
    m_param->count = value;
    emit data_changed();
}
