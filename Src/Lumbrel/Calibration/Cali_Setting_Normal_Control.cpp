/*
 * Lays out the shared pattern choices as labelled combo boxes and keeps the stored settings in
 * step with them. The constructor fills the boxes, selects the stored values and only then
 * connects the signals. From there a change in any box gathers the dot-size mode, both colours and
 * the head into one record and stores it whole. The boxes are addressed by fixed row numbers,
 * which the option table, the loading and the saving share.
 */
#include "Cali_Setting_Normal_Control.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "CCustomBoostLog.h"
#include "StaticHelper_QT.h"

Cali_Setting_Normal_Control::Cali_Setting_Normal_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    KLOG_SCOPE();
    const bool filled = Info_Cali_Setting_Normal::DisplayData_get(m_displayData);
    // The titled box is created even if the display data failed, so GroupBox() is valid either
    // way, while the row boxes stay null after a failure.
    m_groupBox = StaticHelper_QT::groupBox_create(m_displayData.title, this);
    auto* outer = new QGridLayout(this);
    outer->addWidget(m_groupBox, 0, 0);
    if (!filled)
    {
        KLOG(Error) << "failure";
        return;
    }
    // The position in this table is the index into m_boxes. Moving an entry means changing the
    // numbers used for loading below and in Update_UI_2_ConfigFile too.
    const std::pair<const std::wstring*, const Info_OptionList*> rows[RowCount] = {
        {&m_displayData.stepMotorLabel, &m_displayData.stepMotorList},
        {&m_displayData.dotSizeModeLabel, &m_displayData.dotSizeModeList},
        {&m_displayData.stepColorLabel, &m_displayData.stepColorList},
        {&m_displayData.horizonColorLabel, &m_displayData.horizonColorList},
        {nullptr, nullptr},
    };
    auto* grid = new QGridLayout(m_groupBox);
    for (int row = 0; row < RowCount; ++row)
    {
        const Info_OptionList none;
        // A row without options still gets a combo box, an empty one, so that no entry of m_boxes
        // is null once the loop is done.
        m_boxes[row] = StaticHelper_QT::comboBox_create(rows[row].second ? *rows[row].second : none, m_groupBox);
        StaticHelper_QT::ComboBox_AdjustItemWidth(m_boxes[row]);
        if (rows[row].first == nullptr)
        {
            // The horizontal head has neither label nor options here: the row stays out of sight and
            // the stored head is kept.
            m_boxes[row]->setVisible(false);
            continue;
        }
        grid->addWidget(StaticHelper_QT::label_create(*rows[row].first, m_groupBox), row, 0);
        grid->addWidget(m_boxes[row], row, 1);
    }
    Info_Cali_Setting_Normal::SCommonData values;
    Info_Cali_Setting_Normal::CommonData_get(values);
    StaticHelper_QT::ComboBox_SetValue_int(m_boxes[1], values.dotSizeMode);
    StaticHelper_QT::int32_2_comboBox(values.stepColor, m_boxes[2]);
    StaticHelper_QT::int32_2_comboBox(values.horizonColor, m_boxes[3]);
    StaticHelper_QT::int32_2_comboBox(values.horizonHead, m_boxes[4]);
    // Connected after the stored values are selected. Otherwise the first selection would already
    // trigger a save, with the later boxes still at their initial entries.
    for (QComboBox* box : m_boxes)
        connect(box, &QComboBox::currentTextChanged, this, &Cali_Setting_Normal_Control::On_UIData_Changed);
}

Cali_Setting_Normal_Control::~Cali_Setting_Normal_Control() = default;

bool Cali_Setting_Normal_Control::On_UIData_Changed()
{
    Update_UI_2_ConfigFile();
    return true;
}

bool Cali_Setting_Normal_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    // Read before saving for the sake of the head, whose box is empty. With a stored head of 2,
    // the fallback below puts 2 into the new record instead of resetting it.
    Info_Cali_Setting_Normal::SCommonData stored;
    Info_Cali_Setting_Normal::CommonData_get(stored);
    Info_Cali_Setting_Normal::SCommonData values;
    values.dotSizeMode = StaticHelper_QT::comboBox_2_int32(m_boxes[1], 0);
    values.stepColor = StaticHelper_QT::comboBox_2_int32(m_boxes[2], 0);
    values.horizonColor = StaticHelper_QT::comboBox_2_int32(m_boxes[3], 0);
    // No head list: the stored head stays.
    values.horizonHead = StaticHelper_QT::comboBox_2_int32(m_boxes[4], stored.horizonHead);
    if (!Info_Cali_Setting_Normal::CommonData_set(values))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
