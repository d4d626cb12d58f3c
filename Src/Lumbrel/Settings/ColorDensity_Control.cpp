#include "ColorDensity_Control.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

#include "CCustomBoostLog.h"
#include "Info_ColorDensity.h"
#include "Info_ColorDensity_Single.h"
#include "StaticHelper_QT.h"

ColorDensity_Single_Control::ColorDensity_Single_Control(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
}

ColorDensity_Single_Control::~ColorDensity_Single_Control() = default;

bool ColorDensity_Single_Control::Initialize(EColorCode colour)
{
    KLOG_SCOPE();
    m_colour = colour;
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the density row of colour " << static_cast<int>(colour);
        return false;
    }
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_colorName_Label, 0, 0);
    grid->addWidget(m_colorDensity_SpinBox, 0, 1);
    grid->addWidget(m_colorDensity_Slider, 0, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 4);
    return true;
}

bool ColorDensity_Single_Control::Initialize_Control()
{
    KLOG_SCOPE();
    Info_ColorDensity_Single::SDisplayData display;
    if (!Info_ColorDensity_Single::DisplayData_get(m_colour, display))
    {
        KLOG(Error) << "failure: the colour's name";
        return false;
    }
    m_colorName_Label = StaticHelper_QT::label_create(display.colorName, this);
    m_colorDensity_SpinBox = StaticHelper_QT::spinBox_create(this);
    m_colorDensity_SpinBox->setRange(0, 100);
    m_colorDensity_Slider = new QSlider(Qt::Horizontal, this);
    m_colorDensity_Slider->setRange(0, 100);
    connect(m_colorDensity_SpinBox, qOverload<int>(&QSpinBox::valueChanged), this,
            &ColorDensity_Single_Control::m_colorDensity_SpinBox_valueChanged);
    connect(m_colorDensity_Slider, &QSlider::valueChanged, this,
            &ColorDensity_Single_Control::m_colorDensity_Slider_valueChanged);
    Info_ColorDensity_Single::SCommonData data;
    if (!Info_ColorDensity_Single::CommonData_get(m_colour, data))
        KLOG(Error) << "failure: the colour's density";
    {
        const QSignalBlocker blocker(m_colorDensity_Slider);
        m_colorDensity_Slider->setValue(data.Density);
    }
    StaticHelper_QT::int32_2_spinBox(data.Density, m_colorDensity_SpinBox);
    return true;
}

bool ColorDensity_Single_Control::m_colorDensity_SpinBox_valueChanged(int)
{
    {
        const QSignalBlocker blocker(m_colorDensity_Slider);
        m_colorDensity_Slider->setValue(StaticHelper_QT::spinBox_2_int32(m_colorDensity_SpinBox, 0));
    }
    return On_UIData_Changed();
}

bool ColorDensity_Single_Control::m_colorDensity_Slider_valueChanged(int value)
{
    StaticHelper_QT::int32_2_spinBox(value, m_colorDensity_SpinBox);
    return On_UIData_Changed();
}

bool ColorDensity_Single_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool ColorDensity_Single_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    // The stored record of this colour with the new density: its other values stay.
    Info_ColorDensity_Single::SCommonData data;
    Info_ColorDensity_Single::CommonData_get(m_colour, data);
    data.ColorCode = m_colour;
    data.Density = StaticHelper_QT::spinBox_2_int32(m_colorDensity_SpinBox, 0);
    if (!Info_ColorDensity_Single::CommonData_set(m_colour, data))
    {
        KLOG(Error) << "failure: the density of colour " << static_cast<int>(m_colour) << " was not stored";
        return false;
    }
    return true;
}

ColorDensity_Control::ColorDensity_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize_Control();
    auto* grid = new QGridLayout(this);
    int row = 0;
    int column = 0;
    for (ColorDensity_Single_Control* single : m_rows)
        StaticHelper_QT::GridLayout_AddWidget(grid, single, row, column, 1);
    // Room for the sliders to be dragged with some precision.
    setMinimumWidth(360);
}

ColorDensity_Control::~ColorDensity_Control() = default;

bool ColorDensity_Control::Initialize_Control()
{
    KLOG_SCOPE();
    Info_ColorDensity::SDisplayData display;
    if (!Info_ColorDensity::DisplayData_get(display))
    {
        KLOG(Error) << "failure: the carriage's colours";
        return false;
    }
    setWindowTitle(QString::fromStdWString(display.title));
    for (const EColorCode colour : display.colorCodes)
    {
        auto* single = new ColorDensity_Single_Control(this);
        single->Initialize(colour);
        m_rows.push_back(single);
    }
    return true;
}
