#include "CaliControl_OnePassLine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSpinBox>

#include "ApplyPrintButtonControl.h"
#include "BandEnums.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CaliConfig_OnePassLine.h"
#include "Cali_LinePattern_Common.h"
#include "Calibration_Control.h"
#include "EPrintType.h"
#include "GC_Helper.h"
#include "LumbrelText.h"
#include "Osmiral.h"
#include "PageRules.h"
#include "PrintQueueManager_Base.h"
#include "StaticHelper_QT.h"

namespace
{
bool CaliControl_OnePassLine_Store(void (*change)(SOnePassLineImage&, const CaliControl_OnePassLine&), const CaliControl_OnePassLine& page)
{
    KLOG_SCOPE();
    CSerialize_CaliConfig_OnePassLine& config = GC_Helper::CaliConfig_OnePassLine();
    SOnePassLineImage record = config.OnePassLineImage();
    change(record, page);
    if (!config.OnePassLineImage_Set(record, true))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
} // namespace

CaliControl_OnePassLine::CaliControl_OnePassLine(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize_Control();
    auto* grid = new QGridLayout(this);
    const std::pair<QWidget*, QWidget*> rows[] = {
        {new QLabel(LumbrelText::Text(372), this), m_printDir_Control},
        {new QLabel(Cali_LinePattern_Common::WithUnit(LumbrelText::Join({40, 472})), this), m_blockWidth_Control},
        {m_interval_Label, m_interval_Control},
        {m_fontSizeOfTitle_Label, m_fontSizeOfTitle_Control},
    };
    int row = 0;
    for (const auto& [left, right] : rows)
    {
        grid->addWidget(left, row, 0);
        grid->addWidget(right, row++, 1);
    }
    grid->addWidget(m_applyPrintButtonControl, row, 0, 1, 2, Qt::AlignRight);
}

CaliControl_OnePassLine::~CaliControl_OnePassLine() = default;

bool CaliControl_OnePassLine::Initialize_Control()
{
    const SOnePassLineImage& stored = GC_Helper::CaliConfig_OnePassLine().OnePassLineImage();
    m_printDir_Control = Cali_LinePattern_Common::DirectionBox(this, static_cast<int>(stored.scanMode_x));
    connect(m_printDir_Control, &QComboBox::currentTextChanged, this, &CaliControl_OnePassLine::m_printDir_Control_currentTextChanged);
    m_blockWidth_Control = Cali_LinePattern_Common::LengthBox(this, 1.0, 99999.0, stored.blockWidth_mm);
    connect(m_blockWidth_Control, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &CaliControl_OnePassLine::m_blockWidth_Control_valueChanged);
    m_interval_Label = new QLabel(Cali_LinePattern_Common::WithUnit(LumbrelText::Text(217)), this);
    m_interval_Control = Cali_LinePattern_Common::LengthBox(this, 0.01, 99999.0, stored.interval_mm);
    connect(m_interval_Control, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &CaliControl_OnePassLine::m_interval_Control_valueChanged);
    m_fontSizeOfTitle_Label = new QCheckBox(Cali_LinePattern_Common::WithUnit(LumbrelText::Join({161, 385})), this);
    connect(m_fontSizeOfTitle_Label, &QCheckBox::toggled, this, &CaliControl_OnePassLine::m_fontSizeOfTitle_Label_toggled);
    m_fontSizeOfTitle_Control = StaticHelper_QT::spinBox_create(this);
    m_fontSizeOfTitle_Control->setAlignment(Qt::AlignCenter);
    // A title of no size or a negative one prints nothing: the least size is 1, as on the other pattern pages.
    m_fontSizeOfTitle_Control->setRange(1, 99999);
    StaticHelper_QT::int32_2_spinBox(static_cast<int>(stored.fontSizeOfTitle), m_fontSizeOfTitle_Control);
    m_fontSizeOfTitle_Control->setEnabled(false);
    connect(m_fontSizeOfTitle_Control, qOverload<int>(&QSpinBox::valueChanged), this,
            &CaliControl_OnePassLine::m_fontSizeOfTitle_Control_valueChanged);
    m_applyPrintButtonControl = Cali_LinePattern_Common::PrintRow(this);
    connect(m_applyPrintButtonControl, &ApplyPrintButtonControl::clicked_Apply, this,
            &CaliControl_OnePassLine::m_applyPrintButtonControl_clicked_Apply);
    connect(m_applyPrintButtonControl, &ApplyPrintButtonControl::clicked_Print, this,
            &CaliControl_OnePassLine::m_applyPrintButtonControl_clicked_Print);
    return true;
}

bool CaliControl_OnePassLine::m_printDir_Control_currentTextChanged()
{
    return CaliControl_OnePassLine_Store(
        [](SOnePassLineImage& record, const CaliControl_OnePassLine& page) {
            record.scanMode_x = static_cast<EScanMode_X>(StaticHelper_QT::comboBox_2_int32(page.PrintDir(), 0));
        },
        *this);
}

bool CaliControl_OnePassLine::m_blockWidth_Control_valueChanged()
{
    return CaliControl_OnePassLine_Store(
        [](SOnePassLineImage& record, const CaliControl_OnePassLine& page) {
            record.blockWidth_mm = Cali_LinePattern_Common::LengthBox_mm(page.BlockWidth());
        },
        *this);
}

bool CaliControl_OnePassLine::m_interval_Control_valueChanged()
{
    return CaliControl_OnePassLine_Store(
        [](SOnePassLineImage& record, const CaliControl_OnePassLine& page) {
            record.interval_mm = Cali_LinePattern_Common::LengthBox_mm(page.Interval());
        },
        *this);
}

bool CaliControl_OnePassLine::m_fontSizeOfTitle_Control_valueChanged()
{
    return CaliControl_OnePassLine_Store(
        [](SOnePassLineImage& record, const CaliControl_OnePassLine& page) {
            record.fontSizeOfTitle = static_cast<float>(page.FontSizeOfTitle()->value());
        },
        *this);
}

bool CaliControl_OnePassLine::m_fontSizeOfTitle_Label_toggled()
{
    m_fontSizeOfTitle_Control->setEnabled(m_fontSizeOfTitle_Label->isChecked());
    return true;
}

bool CaliControl_OnePassLine::Print()
{
    KLOG_SCOPE();
    if (!Osmiral::PrintQueueManager_get().PrintPattern(EPrintType::Pattern_OnePassLine))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CaliControl_OnePassLine::m_applyPrintButtonControl_clicked_Print()
{
    KLOG_SCOPE();
    if (!Print())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CaliControl_OnePassLine::m_applyPrintButtonControl_clicked_Apply()
{
    return true;
}

void CaliControl_OnePassLine::keyPressEvent(QKeyEvent* event)
{
    QWidget::keyPressEvent(event);
    PageRules::Chord_Handle(event, this, [this] {
        m_interval_Label->setVisible(true);
        m_interval_Control->setVisible(true);
    });
}
