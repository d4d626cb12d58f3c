#include "InkTrayPositionControl.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>

#include <cmath>
#include <limits>

#include "AutoReportValue.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CHeadProtect_Ve1.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_UmbriskParam.h"
#include "DCC_Helper.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "LocalStringEarlierMap.h"
#include "PWC_Helper.h"
#include "StaticHelper_QT.h"
#include "StringUtils.h"

namespace
{
const char* const InkTrayPositionControl_Green = "QLabel{ background-color: green;}";
const char* const InkTrayPositionControl_Red = "QLabel{ background-color: red;}";

// An axis letter and two captions joined, with the operator's unit.
QString InkTrayPositionControl_Caption(const wchar_t* axis, int32_t first, int32_t second)
{
    const std::wstring text =
        CC_LocalString().StringConnect({std::wstring(axis), LocalStringEarlierMap::StringResource(first),
                                        LocalStringEarlierMap::StringResource(second)});
    return QString::fromStdWString(GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(text));
}

QString InkTrayPositionControl_FlagCaption(const char* axis)
{
    return QString::fromStdWString(LocalStringEarlierMap::StringResource(160)) + QString::fromLatin1(axis);
}

void InkTrayPositionControl_Mark(QLabel* indicator, bool within)
{
    indicator->setMinimumSize(24, 16);
    indicator->setStyleSheet(QString::fromLatin1(within ? InkTrayPositionControl_Green : InkTrayPositionControl_Red));
}
} // namespace

InkTrayPositionControl::InkTrayPositionControl(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize_Control();
    Initialize_Layout();
}

InkTrayPositionControl::~InkTrayPositionControl() = default;

QDoubleSpinBox* InkTrayPositionControl::Display_Make(float mm)
{
    auto* box = StaticHelper_QT::doubleSpinBox_create(this);
    box->setEnabled(false);
    box->setAlignment(Qt::AlignCenter);
    box->setDecimals(2);
    box->setRange(static_cast<double>(std::numeric_limits<int32_t>::min()),
                  static_cast<double>(std::numeric_limits<int32_t>::max()));
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    StaticHelper_QT::float_2_doubleSpinBox(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(mm), box);
    return box;
}

bool InkTrayPositionControl::Initialize_Control()
{
    KLOG_SCOPE();
    Initialize_Control_OtherStatus();
    Initialize_Control_xInitPos();
    Initialize_Control_xCurPos();
    Initialize_Control_xDistance();
    Initialize_Control_xTolerance();
    Initialize_Control_xFlag();
    if (GC_Helper::AxisParam().AxisCommon_y().motor_exist)
    {
        Initialize_Control_yInitPos();
        Initialize_Control_yCurPos();
        Initialize_Control_yDistance();
        Initialize_Control_yTolerance();
        Initialize_Control_yFlag();
    }
    Initialize_Control_detailLog();
    return true;
}

bool InkTrayPositionControl::Initialize_Control_OtherStatus()
{
    KLOG_SCOPE();
    std::wstring reason;
    if (!PWC_Helper::HeadProtect_Get().IsMatchCondition(reason))
        KLOG(Info) << StringUtils::wstring_2_string(reason, CCharSetName::GBK);
    m_otherStatus_Label = new QLabel(QString::fromStdWString(reason), this);
    return true;
}

bool InkTrayPositionControl::Initialize_Control_xInitPos()
{
    KLOG_SCOPE();
    const float mm = GC_Helper::AxisParam().AxisCommon_x().xInitPos_mm;
    KLOG(Info) << "initPos_mm = " << mm;
    m_xInitPos_Label = new QLabel(InkTrayPositionControl_Caption(L"X", 199, 318), this);
    m_xInitPos_Control = Display_Make(mm);
    return true;
}

bool InkTrayPositionControl::Initialize_Control_xCurPos()
{
    KLOG_SCOPE();
    const float mm = AutoReportValue::MotorPos_x_mm();
    KLOG(Info) << "xOriginPos_Current_mm = " << mm;
    m_xCurPos_Label = new QLabel(InkTrayPositionControl_Caption(L"X", 83, 318), this);
    m_xCurPos_Control = Display_Make(mm);
    return true;
}

bool InkTrayPositionControl::Initialize_Control_xDistance()
{
    m_xDistance_Label = new QLabel(InkTrayPositionControl_Caption(L"X", 8, 320), this);
    m_xDistance_Control = Display_Make(0.0f);
    // From the boxes as shown: the mark below agrees with what the operator reads.
    m_xDistance_Control->setValue(std::fabs(m_xInitPos_Control->value() - m_xCurPos_Control->value()));
    return true;
}

bool InkTrayPositionControl::Initialize_Control_xTolerance()
{
    m_xTolerance_Label = new QLabel(InkTrayPositionControl_Caption(L"X", 416, 320), this);
    m_xTolerance_Control = Display_Make(GC_Helper::UmbriskParam().HeadProtectParam().posTolerance_XY_mm);
    return true;
}

bool InkTrayPositionControl::Initialize_Control_xFlag()
{
    KLOG_SCOPE();
    const bool within = m_xDistance_Control->value() <= m_xTolerance_Control->value();
    KLOG(Info) << "IsMatch = " << within;
    m_xFlag_Label = new QLabel(InkTrayPositionControl_FlagCaption("(X)"), this);
    m_xFlag_Indicator = new QLabel(this);
    InkTrayPositionControl_Mark(m_xFlag_Indicator, within);
    return true;
}

bool InkTrayPositionControl::Initialize_Control_yInitPos()
{
    m_yInitPos_Label = new QLabel(InkTrayPositionControl_Caption(L"Y", 199, 318), this);
    m_yInitPos_Control = Display_Make(GC_Helper::AxisParam().AxisCommon_y().Origin_mm);
    return true;
}

bool InkTrayPositionControl::Initialize_Control_yCurPos()
{
    KLOG_SCOPE();
    float mm = 0.0f;
    if (!DCC_Helper::MotorPos_Y_Get_mm(mm))
    {
        KLOG(Error) << "failure: the Y position";
        mm = 0.0f;
    }
    m_yCurPos_Label = new QLabel(InkTrayPositionControl_Caption(L"Y", 83, 318), this);
    m_yCurPos_Control = Display_Make(mm);
    return true;
}

bool InkTrayPositionControl::Initialize_Control_yDistance()
{
    m_yDistance_Label = new QLabel(InkTrayPositionControl_Caption(L"Y", 8, 320), this);
    m_yDistance_Control = Display_Make(0.0f);
    m_yDistance_Control->setValue(std::fabs(m_yInitPos_Control->value() - m_yCurPos_Control->value()));
    return true;
}

bool InkTrayPositionControl::Initialize_Control_yTolerance()
{
    m_yTolerance_Label = new QLabel(InkTrayPositionControl_Caption(L"Y", 416, 320), this);
    m_yTolerance_Control = Display_Make(GC_Helper::UmbriskParam().HeadProtectParam().posTolerance_XY_mm);
    return true;
}

bool InkTrayPositionControl::Initialize_Control_yFlag()
{
    m_yFlag_Label = new QLabel(InkTrayPositionControl_FlagCaption("(Y)"), this);
    m_yFlag_Indicator = new QLabel(this);
    InkTrayPositionControl_Mark(m_yFlag_Indicator, !(m_yDistance_Control->value() > m_yTolerance_Control->value()));
    return true;
}

bool InkTrayPositionControl::Initialize_Control_detailLog()
{
    m_detailLog_Control =
        new QCheckBox(QString::fromStdWString(LocalStringEarlierMap::StringConnect({103, 237})), this);
    connect(m_detailLog_Control, &QCheckBox::toggled, this, &InkTrayPositionControl::m_detailLog_Control_toggled);
    return true;
}

void InkTrayPositionControl::Initialize_Layout()
{
    auto* grid = new QGridLayout(this);
    int row = 0;
    grid->addWidget(m_otherStatus_Label, row++, 0, 1, 2);
    const std::pair<QLabel*, QWidget*> rows[] = {
        {m_xInitPos_Label, m_xInitPos_Control},     {m_xCurPos_Label, m_xCurPos_Control},
        {m_xDistance_Label, m_xDistance_Control},   {m_xTolerance_Label, m_xTolerance_Control},
        {m_xFlag_Label, m_xFlag_Indicator},         {m_yInitPos_Label, m_yInitPos_Control},
        {m_yCurPos_Label, m_yCurPos_Control},       {m_yDistance_Label, m_yDistance_Control},
        {m_yTolerance_Label, m_yTolerance_Control}, {m_yFlag_Label, m_yFlag_Indicator}};
    for (const auto& [label, display] : rows)
    {
        if (label == nullptr || display == nullptr)
            continue;
        grid->addWidget(label, row, 0);
        grid->addWidget(display, row, 1);
        ++row;
    }
    grid->addWidget(m_detailLog_Control, row, 0, 1, 2);
}

// What the detail log is to switch is not settled: the box changes nothing yet.
bool InkTrayPositionControl::m_detailLog_Control_toggled()
{
    return true;
}
