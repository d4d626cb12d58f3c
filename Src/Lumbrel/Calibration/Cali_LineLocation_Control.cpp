#include "Cali_LineLocation_Control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "ApplyPrintButtonControl.h"
#include "CCustomBoostLog.h"
#include "CSerialize_ActualHeadLayout.h"
#include "CSerialize_CaliConfig_LineLocation.h"
#include "CSerialize_CaliInfo_Vertical.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "EPrintType.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "LumbrelText.h"
#include "Osmiral.h"
#include "PrintQueueManager_Base.h"
#include "StaticHelper_QT.h"
#include "TolvUIHelper.h"

namespace
{
QDoubleSpinBox* Cali_LineLocation_Control_Number(QWidget* parent, int decimals, bool enabled)
{
    auto* box = StaticHelper_QT::doubleSpinBox_create(parent);
    box->setDecimals(decimals);
    box->setRange(-99999.0, 99999.0);
    box->setEnabled(enabled);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

// The user data of the current item, -1 when there is none.
int Cali_LineLocation_Control_Chosen(const QComboBox* box)
{
    return box->currentIndex() < 0 ? -1 : box->currentData().toInt();
}

void Cali_LineLocation_Control_Fill(QComboBox* box, const std::vector<std::pair<int, QString>>& items)
{
    const QSignalBlocker quiet(box);
    box->clear();
    for (const auto& [data, text] : items)
        box->addItem(text, data);
}

// The unit's Y position in the operator's unit; false ("failure") for a unit the carriage lacks.
bool Cali_LineLocation_Control_PositionY(int unitId, QDoubleSpinBox* box)
{
    SCartUnit unit;
    if (!GC_Helper::CartUnit().ItemInfo_by_UnitId(unitId, unit))
        return false;
    StaticHelper_QT::float_2_doubleSpinBox(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(static_cast<float>(unit.yPos_mm)), box);
    return true;
}
} // namespace

Cali_LineLocation_Control::Cali_LineLocation_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Info_Cali_LineLocation::DisplayData_get(m_displayData);
    Initialize_Control_Standard();
    Initialize_Control_Calibration();
    m_fontSize_Label = StaticHelper_QT::CheckBox_Create(m_displayData.fontSizeLabel, this);
    m_fontSize_Control = StaticHelper_QT::spinBox_create(this);
    m_fontSize_Control->setRange(1, 99999);
    m_fontSize_Control->setAlignment(Qt::AlignCenter);
    m_fontSize_Control->setEnabled(false);
    StaticHelper_QT::int32_2_spinBox(GC_Helper::CaliConfig_LineLocation().LineLocationCommon().fontSize, m_fontSize_Control);
    connect(m_fontSize_Label, &QCheckBox::toggled, this, &Cali_LineLocation_Control::m_fontSize_Label_toggled);
    connect(m_fontSize_Control, qOverload<int>(&QSpinBox::valueChanged), this, &Cali_LineLocation_Control::m_fontSize_Control_valueChanged);
    m_button_Reset = new QPushButton(LumbrelText::Text(356), this);
    connect(m_button_Reset, &QPushButton::clicked, this, &Cali_LineLocation_Control::m_button_Reset_clicked);
    m_applyPrintButtonControl = new ApplyPrintButtonControl(this);
    m_applyPrintButtonControl->Initialize(true, true, false);
    connect(m_applyPrintButtonControl, &ApplyPrintButtonControl::clicked_Apply, this,
            &Cali_LineLocation_Control::m_applyPrintButtonControl_clicked_Apply);
    connect(m_applyPrintButtonControl, &ApplyPrintButtonControl::clicked_Print, this,
            &Cali_LineLocation_Control::m_applyPrintButtonControl_clicked_Print);
    Initialize_Layout();
}

Cali_LineLocation_Control::~Cali_LineLocation_Control() = default;

void Cali_LineLocation_Control::Initialize_Control_Standard()
{
    m_standard_GroupBox = StaticHelper_QT::groupBox_create(m_displayData.title, this);
    QWidget* box = m_standard_GroupBox;
    m_standard_groupIndex_Control = new QComboBox(box);
    Standard_Reload_Control_GroupIndex();
    connect(m_standard_groupIndex_Control, &QComboBox::currentTextChanged, this,
            &Cali_LineLocation_Control::m_standard_groupIndex_Control_currentTextChanged);
    m_standard_headIndex_Control = new QComboBox(box);
    Standard_Reload_Control_HeadIndex();
    connect(m_standard_headIndex_Control, &QComboBox::currentTextChanged, this,
            &Cali_LineLocation_Control::m_standard_headIndex_Control_currentTextChanged);
    m_standard_unit_Label = StaticHelper_QT::label_create(m_displayData.unitLabel, box);
    m_standard_unit_Control = new QComboBox(box);
    Standard_Reload_Control_Unit();
    connect(m_standard_unit_Control, &QComboBox::currentTextChanged, this,
            &Cali_LineLocation_Control::m_standard_unit_Control_currentTextChanged);
    m_standard_position_Control = Cali_LineLocation_Control_Number(box, 7, false);
    Standard_Reload_Control_Position_Y();
    auto* grid = new QGridLayout(box);
    grid->addWidget(StaticHelper_QT::label_create(m_displayData.groupLabel, box), 0, 0);
    grid->addWidget(m_standard_groupIndex_Control, 0, 1);
    grid->addWidget(StaticHelper_QT::label_create(m_displayData.headLabel, box), 1, 0);
    grid->addWidget(m_standard_headIndex_Control, 1, 1);
    grid->addWidget(m_standard_unit_Label, 2, 0);
    grid->addWidget(m_standard_unit_Control, 2, 1);
    grid->addWidget(StaticHelper_QT::label_create(m_displayData.valueLabel, box), 3, 0);
    grid->addWidget(m_standard_position_Control, 3, 1);
}

void Cali_LineLocation_Control::Initialize_Control_Calibration()
{
    m_calibration_GroupBox = StaticHelper_QT::groupBox_create(m_displayData.secondCaption, this);
    QWidget* box = m_calibration_GroupBox;
    m_calibration_groupIndex_Control = new QComboBox(box);
    Calibration_Reload_Control_GroupIndex();
    connect(m_calibration_groupIndex_Control, &QComboBox::currentTextChanged, this,
            &Cali_LineLocation_Control::m_calibration_groupIndex_Control_currentTextChanged);
    m_calibration_headIndex_Control = new QComboBox(box);
    Calibration_Reload_Control_HeadIndex();
    connect(m_calibration_headIndex_Control, &QComboBox::currentTextChanged, this,
            &Cali_LineLocation_Control::m_calibration_headIndex_Control_currentTextChanged);
    m_calibration_unit_Label = StaticHelper_QT::label_create(m_displayData.secondUnitLabel, box);
    m_calibration_unit_Control = new QComboBox(box);
    Calibration_Reload_Control_Unit();
    connect(m_calibration_unit_Control, &QComboBox::currentTextChanged, this,
            &Cali_LineLocation_Control::m_calibration_unit_Control_currentTextChanged);
    m_calibration_position_Control = Cali_LineLocation_Control_Number(box, 7, false);
    Calibration_Reload_Control_Position_Y();
    m_offsetY_Control = Cali_LineLocation_Control_Number(box, 7, false);
    Calibration_Reload_Control_Offset_Y();
    m_calibrationValue_Control = Cali_LineLocation_Control_Number(box, 2, true);
    m_calibrationValue_Control->setValue(0.0);
    auto* grid = new QGridLayout(box);
    const std::pair<const std::wstring*, QWidget*> rows[] = {
        {&m_displayData.secondGroupLabel, m_calibration_groupIndex_Control},
        {&m_displayData.secondHeadLabel, m_calibration_headIndex_Control},
        {nullptr, m_calibration_unit_Control},
        {&m_displayData.secondValueLabel, m_calibration_position_Control},
        {&m_displayData.positionLabel, m_offsetY_Control},
        {&m_displayData.stepLabel, m_calibrationValue_Control},
    };
    int row = 0;
    for (const auto& [label, widget] : rows)
    {
        grid->addWidget(label ? StaticHelper_QT::label_create(*label, box) : m_calibration_unit_Label, row, 0);
        grid->addWidget(widget, row++, 1);
    }
}

void Cali_LineLocation_Control::Initialize_Layout()
{
    auto* outer = new QGridLayout(this);
    outer->addWidget(m_standard_GroupBox, 0, 0);
    outer->addWidget(m_calibration_GroupBox, 1, 0);
    auto* font = new QGridLayout();
    font->addWidget(m_fontSize_Label, 0, 0);
    font->addWidget(m_fontSize_Control, 0, 1);
    outer->addLayout(font, 2, 0);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(m_button_Reset, 0, Qt::AlignLeft);
    buttons->addWidget(m_applyPrintButtonControl, 0, Qt::AlignRight);
    outer->addLayout(buttons, 3, 0);
}

void Cali_LineLocation_Control::Standard_Reload_Control_GroupIndex()
{
    std::vector<std::pair<int, QString>> items;
    for (int g = 0; g < GC_Helper::ActualHeadLayout().GroupCount(); ++g)
        items.emplace_back(g, QString::number(g + 1));
    Cali_LineLocation_Control_Fill(m_standard_groupIndex_Control, items);
}

void Cali_LineLocation_Control::Calibration_Reload_Control_GroupIndex()
{
    std::vector<std::pair<int, QString>> items;
    const int from = Cali_LineLocation_Control_Chosen(m_standard_groupIndex_Control);
    if (from >= 0)
    {
        for (int g = from; g < GC_Helper::ActualHeadLayout().GroupCount(); ++g)
            items.emplace_back(g, QString::number(g + 1));
    }
    Cali_LineLocation_Control_Fill(m_calibration_groupIndex_Control, items);
}

bool Cali_LineLocation_Control::Reload_Heads(QComboBox* groupBox, QComboBox* headBox)
{
    KLOG_SCOPE();
    std::vector<std::pair<int, QString>> items;
    const int g = Cali_LineLocation_Control_Chosen(groupBox);
    bool complete = true;
    if (g >= 0)
    {
        for (int i = 0; i < GC_Helper::ActualHeadLayout().HeadCount(g); ++i)
        {
            std::wstring name;
            if (!GC_Helper::AcutalHeadLayout_HeadName(g, i, name))
            {
                KLOG(Error) << "failure: name of head " << i << " of group " << g;
                complete = false;
                break;
            }
            items.emplace_back(i, QString::number(i + 1) + "(" + QString::fromStdWString(name) + ")");
        }
    }
    Cali_LineLocation_Control_Fill(headBox, items);
    return complete;
}

bool Cali_LineLocation_Control::Reload_Units(QComboBox* groupBox, QComboBox* headBox, QComboBox* unitBox, QLabel* unitLabel,
                                             bool skipUnreadable)
{
    KLOG_SCOPE();
    const CSerialize_ActualHeadLayout& layout = GC_Helper::ActualHeadLayout();
    const int g = Cali_LineLocation_Control_Chosen(groupBox);
    const int h = Cali_LineLocation_Control_Chosen(headBox);
    CColorGroupInfo colours;
    GC_Helper::Pattern_ColorGroupInfo(colours);
    std::vector<std::pair<int, QString>> items;
    bool complete = true;
    for (int k = 0; g >= 0 && h >= 0 && k < layout.UnitCount(g, h); ++k)
    {
        SActualHeadUnit entry;
        if (!layout.ItemInfo(g, h, k, entry))
        {
            if (skipUnreadable)
            {
                KLOG(Error) << "groupIndex = " << g << ",headIndex = " << h << ",unitIndex = " << k;
                continue;
            }
            KLOG(Error) << "failure: unit " << k << " of head " << h << " of group " << g;
            complete = false;
            break;
        }
        if (!colours.UnitId_Exist(entry.unitId))
            continue;
        std::wstring name;
        if (!GC_Helper::UnitId_2_UnitName(colours, entry.unitId, name))
        {
            KLOG(Error) << "failure: name of unit " << entry.unitId;
            complete = false;
            break;
        }
        items.emplace_back(entry.unitId, QString::fromStdWString(name));
    }
    Cali_LineLocation_Control_Fill(unitBox, items);
    if (!complete)
        return false;
    SActualHeadUnit first;
    if (!layout.ItemInfo(g, h, 0, first))
    {
        KLOG(Error) << "failure: no unit at place 0 of head " << h << " of group " << g;
        return false;
    }
    unitLabel->setText("Unit(" + QString::fromStdWString(first.label) + ")");
    return true;
}

bool Cali_LineLocation_Control::Standard_Reload_Control_HeadIndex()
{
    return Reload_Heads(m_standard_groupIndex_Control, m_standard_headIndex_Control);
}

bool Cali_LineLocation_Control::Standard_Reload_Control_Unit()
{
    return Reload_Units(m_standard_groupIndex_Control, m_standard_headIndex_Control, m_standard_unit_Control, m_standard_unit_Label, true);
}

bool Cali_LineLocation_Control::Standard_Reload_Control_Position_Y()
{
    KLOG_SCOPE();
    const int unit = Cali_LineLocation_Control_Chosen(m_standard_unit_Control);
    if (unit < 0 || !Cali_LineLocation_Control_PositionY(unit, m_standard_position_Control))
    {
        KLOG(Error) << "failure: standard unit " << unit;
        return false;
    }
    return true;
}

bool Cali_LineLocation_Control::Calibration_Reload_Control_HeadIndex()
{
    return Reload_Heads(m_calibration_groupIndex_Control, m_calibration_headIndex_Control);
}

bool Cali_LineLocation_Control::Calibration_Reload_Control_Unit()
{
    return Reload_Units(m_calibration_groupIndex_Control, m_calibration_headIndex_Control, m_calibration_unit_Control,
                        m_calibration_unit_Label, false);
}

void Cali_LineLocation_Control::Calibration_Reload_Control_Position_Y()
{
    const int unit = Cali_LineLocation_Control_Chosen(m_calibration_unit_Control);
    if (unit >= 0)
        Cali_LineLocation_Control_PositionY(unit, m_calibration_position_Control);
}

void Cali_LineLocation_Control::Calibration_Reload_Control_Offset_Y()
{
    const int unit = Cali_LineLocation_Control_Chosen(m_calibration_unit_Control);
    if (unit < 0)
        return;
    const double mm = GC_Helper::CaliInfo_Vertical().YOffset_Positive_mm_Get(unit);
    StaticHelper_QT::float_2_doubleSpinBox(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(static_cast<float>(mm)), m_offsetY_Control);
}

void Cali_LineLocation_Control::m_standard_groupIndex_Control_currentTextChanged()
{
    Standard_Reload_Control_HeadIndex();
    Standard_Reload_Control_Unit();
    Standard_Reload_Control_Position_Y();
}

void Cali_LineLocation_Control::m_standard_headIndex_Control_currentTextChanged()
{
    Standard_Reload_Control_Unit();
    Standard_Reload_Control_Position_Y();
}

void Cali_LineLocation_Control::m_standard_unit_Control_currentTextChanged()
{
    Standard_Reload_Control_Position_Y();
}

void Cali_LineLocation_Control::m_calibration_groupIndex_Control_currentTextChanged()
{
    Calibration_Reload_Control_HeadIndex();
    Calibration_Reload_Control_Unit();
    Calibration_Reload_Control_Position_Y();
    Calibration_Reload_Control_Offset_Y();
}

void Cali_LineLocation_Control::m_calibration_headIndex_Control_currentTextChanged()
{
    Calibration_Reload_Control_Unit();
    Calibration_Reload_Control_Position_Y();
    Calibration_Reload_Control_Offset_Y();
}

void Cali_LineLocation_Control::m_calibration_unit_Control_currentTextChanged()
{
    Calibration_Reload_Control_Position_Y();
    Calibration_Reload_Control_Offset_Y();
}

bool Cali_LineLocation_Control::m_fontSize_Control_valueChanged()
{
    KLOG_SCOPE();
    CSerialize_CaliConfig_LineLocation& config = GC_Helper::CaliConfig_LineLocation();
    SLineLocationCommon record = config.LineLocationCommon();
    record.fontSize = m_fontSize_Control->value();
    if (!config.LineLocationCommon_Set(record, true))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Cali_LineLocation_Control::m_fontSize_Label_toggled()
{
    m_fontSize_Control->setEnabled(m_fontSize_Label->isChecked());
    return true;
}

bool Cali_LineLocation_Control::Apply()
{
    KLOG_SCOPE();
    CSerialize_CaliConfig_LineLocation& config = GC_Helper::CaliConfig_LineLocation();
    SLineLocationCommon record = config.LineLocationCommon();
    record.unitId_Standard = Cali_LineLocation_Control_Chosen(m_standard_unit_Control);
    record.unitId_Calibration = Cali_LineLocation_Control_Chosen(m_calibration_unit_Control);
    if (record.unitId_Standard == record.unitId_Calibration)
    {
        TolvUIHelper::MsgBox(this, (LumbrelText::Text(400) + " == " + LumbrelText::Text(49)).toStdWString());
        return false;
    }
    if (!config.LineLocationCommon_Set(record, false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // As entered: the store reads it in the pattern's own measure.
    if (!GC_Helper::CaliConfig_LineLocation_Update(static_cast<float>(m_calibrationValue_Control->value())))
    {
        // The reading stays in the box and the pattern is not printed again with the old offset.
        KLOG(Error) << "failure: the calibration value was not taken";
        TolvUIHelper::MsgBox_Failure(this);
        return false;
    }
    m_calibrationValue_Control->setValue(0.0);
    Calibration_Reload_Control_Position_Y();
    Calibration_Reload_Control_Offset_Y();
    return true;
}

bool Cali_LineLocation_Control::Print()
{
    KLOG_SCOPE();
    if (!Osmiral::PrintQueueManager_get().PrintPattern(EPrintType::Pattern_LineLocation))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

void Cali_LineLocation_Control::m_applyPrintButtonControl_clicked_Apply()
{
    Apply();
}

bool Cali_LineLocation_Control::m_applyPrintButtonControl_clicked_Print()
{
    KLOG_SCOPE();
    if (!Apply() || !Print())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

void Cali_LineLocation_Control::m_button_Reset_clicked()
{
    KLOG_SCOPE();
    if (QMessageBox::warning(this, QString(), LumbrelText::Text(356) + "?", QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton) !=
        QMessageBox::Yes)
        return;
    if (!GC_Helper::CaliInfo_Vertical().ClearAll())
    {
        KLOG(Error) << "failure";
        return;
    }
    m_calibrationValue_Control->setValue(0.0);
    Calibration_Reload_Control_Position_Y();
    Calibration_Reload_Control_Offset_Y();
}
