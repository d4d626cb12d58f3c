/*
 * Shows one row for each head other than the base unit's, with a single unit representing the
 * whole head. ActualUnitInfo_Init picks these units and UnitParam_Init turns them into rows, so
 * they must run in that order. Labels and print selection use the representative alone, whereas
 * storing a correction writes the new value to all units of its head. Labels show stored values
 * and spin boxes relative corrections, which each reload sets back to 0.
 */
#include "Cali_Horizon_Unidir_Head_Control.h"
#include "Info_Cali_Horizon_Unidir.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QSpinBox>

#include <cstdint>

#include "ApplyPrintButtonControl.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "CSerialize_CaliInfo_Horizon.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "CaliPage_Common.h"
#include "Cali_Horizon_Unidir_Common.h"
#include "ECaliHorizonSubType.h"
#include "GC_Helper.h"
#include "LocalStringEarlierMap.h"
#include "SCaliInfo_Horizon_Key.h"
#include "SUnidir_CaliInfo.h"
#include "StaticHelper_QT.h"
#include "TolvUIHelper.h"

Cali_Horizon_Unidir_Head_Control::Cali_Horizon_Unidir_Head_Control(QWidget* parent, Qt::WindowFlags flags)
    : Cali_Horizon_Unidir_Page(parent, flags)
{
}

Cali_Horizon_Unidir_Head_Control::~Cali_Horizon_Unidir_Head_Control() = default;

bool Cali_Horizon_Unidir_Head_Control::LeftToRight() const
{
    return m_type == ECaliHorizonSubType::Unidir_Head_Left2Right;
}

// Meant for one call per page, because m_units and m_rows are appended to and not cleared. The
// type is set before the controls are built, as their display data and the direction of the values
// shown depend on it.
bool Cali_Horizon_Unidir_Head_Control::Initialize(ECaliHorizonSubType type)
{
    KLOG_SCOPE();
    m_type = type;
    if (!Cali_Horizon_Unidir_Common::SubType_Check(type, ECaliHorizonSubType::Unidir_Head_Left2Right,
                                                   ECaliHorizonSubType::Unidir_Head_Right2Left))
        return false;
    Initialize_Control();
    Initialize_Layout();
    return true;
}

bool Cali_Horizon_Unidir_Head_Control::Initialize_Control()
{
    KLOG_SCOPE();
    // The rows must exist before the last step of the callback, which writes the stored values
    // into them.
    return Cali_Horizon_Unidir_Common::Controls_Build(&Info_Cali_Horizon_Unidir_Head::DisplayData_get, m_type,
                                                      m_displayData, [this] {
                                                          CreateControl();
                                                          Initialize_Control_button();
                                                          Update_ConfigFile_2_UI();
                                                      });
}

bool Cali_Horizon_Unidir_Head_Control::CreateControl()
{
    KLOG_SCOPE();
    // UnitParam_Init works from the m_units list that ActualUnitInfo_Init fills. If the first
    // fails the second is skipped, so a half-filled list never turns into rows.
    if (!ActualUnitInfo_Init() || !UnitParam_Init())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Picks the representative of each head: the first unit with the base unit's colour code or, if
// the head has none, the unit at index 0. The base unit therefore has to be found both in the head
// layout, for its place, and in the cart units, for its colour.
bool Cali_Horizon_Unidir_Head_Control::ActualUnitInfo_Init()
{
    KLOG_SCOPE();
    const CSerialize_ActualHeadLayout& layout = GC_Helper::ActualHeadLayout();
    int baseId = 0;
    SActualHeadUnit base;
    SCartUnit baseCart;
    if (!GC_Helper::CaliConfig_Horizon_BaseDrawUnitId(baseId) || !layout.ItemInfo_by_UnitId(baseId, base) ||
        !GC_Helper::CartUnit().ItemInfo_by_UnitId(baseId, baseCart))
    {
        KLOG(Error) << "failure";
        return false;
    }
    for (int group = 0; group < layout.GroupCount(); ++group)
    {
        for (int head = 0; head < layout.HeadCount(group); ++head)
        {
            // The base unit's head is the reference and gets no row, so every row on this page can
            // be ticked and corrected.
            if (group == base.groupIndex && head == base.headIndex)
                continue;
            bool found = false;
            SActualHeadUnit unit;
            // Testing found in the loop condition stops the search before the next ItemInfo call
            // could overwrite the matching unit.
            for (int k = 0; k < layout.UnitCount(group, head) && !found; ++k)
            {
                if (!layout.ItemInfo(group, head, k, unit))
                {
                    KLOG(Error) << "failure";
                    return false;
                }
                SCartUnit cart;
                found =
                    GC_Helper::CartUnit().ItemInfo_by_UnitId(unit.unitId, cart) && cart.colorCode == baseCart.colorCode;
            }
            // After a search without a match, unit holds the last one examined, so index 0 is read
            // again explicitly.
            if (!found && !layout.ItemInfo(group, head, 0, unit))
            {
                KLOG(Error) << "failure";
                return false;
            }
            m_units.push_back(unit);
        }
    }
    return true;
}

bool Cali_Horizon_Unidir_Head_Control::UnitParam_Init()
{
    KLOG_SCOPE();
    // The first head's unit count stands for all heads when head numbers are worked out below.
    const int unitsPerHead = GC_Helper::ActualHeadLayout().UnitCount(0, 0);
    CColorGroupInfo group;
    GC_Helper::Pattern_ColorGroupInfo(group);
    for (const SActualHeadUnit& unit : m_units)
    {
        std::wstring name;
        if (!GC_Helper::UnitId_2_UnitName(group, unit.unitId, name))
        {
            KLOG(Error) << "failure";
            return false;
        }
        SHeadRow row;
        row.unit = unit;
        // A unit's own label is preferred. Otherwise the head number comes from integer division
        // of the id: with 4 units per head, id 9 gives 9 / 4 + 1 = 3 and the suffix \"_P3\".
        if (!unit.label.empty())
            row.label = name + L"_" + unit.label;
        else
            // A layout without units per head has no head numbers to give.
            row.label = name + L"_P" + std::to_wstring(unitsPerHead > 0 ? unit.unitId / unitsPerHead + 1 : 1);
        row.checkBox = StaticHelper_QT::CheckBox_Create(row.label, this);
        row.checkBox->setChecked(true);
        row.spinBox = StaticHelper_QT::spinBox_create(this);
        // Limits one correction, not the value it leads to; the sum is checked separately when it
        // is stored.
        row.spinBox->setRange(-999, 999);
        row.spinBox->setAlignment(Qt::AlignCenter);
        m_rows.push_back(row);
    }
    return true;
}

void Cali_Horizon_Unidir_Head_Control::Initialize_Control_button()
{
    Cali_Horizon_Unidir_Common::Buttons_Create(this, m_displayData, m_selectAll_CheckBox, m_button_Reset,
                                               m_button_CopyFromOtherDirection, m_applyPrintButtonControl);
}

void Cali_Horizon_Unidir_Head_Control::Initialize_Layout()
{
    auto* content = new QWidget(this);
    auto* contentLayout = new QGridLayout(content);
    auto* headGrid = new QGridLayout();
    int row = 0;
    int column = 0;
    for (const SHeadRow& headRow : m_rows)
    {
        StaticHelper_QT::GridLayout_AddWidget(headGrid, headRow.checkBox, row, column, 8, Qt::Alignment());
        StaticHelper_QT::GridLayout_AddWidget(headGrid, headRow.spinBox, row, column, 8, Qt::Alignment());
    }
    // Spare width goes past the last column, not into a lone row's spin box.
    headGrid->setColumnStretch(8, 1);
    contentLayout->addLayout(headGrid, 0, 0);
    // Null when there was no display data, in which case the other buttons were not created
    // either.
    if (m_selectAll_CheckBox)
    {
        auto* buttons = new QGridLayout();
        buttons->addWidget(m_selectAll_CheckBox, 0, 0, Qt::AlignLeft);
        buttons->addWidget(m_button_Reset, 0, 1, Qt::AlignLeft);
        buttons->addWidget(m_button_CopyFromOtherDirection, 0, 2, Qt::AlignLeft);
        buttons->addWidget(m_applyPrintButtonControl, 0, 3, Qt::AlignRight);
        // The last column takes the spare width, which together with its right alignment moves
        // Apply/Print to the far edge.
        buttons->setColumnStretch(3, 1);
        contentLayout->addLayout(buttons, 1, 0);
    }
    // The rows keep their height; spare room stays below them.
    contentLayout->setRowStretch(3, 1);
    CaliPage_Common::Scroll_Place(this, content);
}

// Shows the representative's value for the page's direction; other units of the head may have
// different values stored. The correction returns to 0 because it is relative to the value just
// shown, and a leftover one would be added again by the next Apply.
bool Cali_Horizon_Unidir_Head_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    SCaliInfo_Horizon_Key key;
    if (!Cali_Horizon_Unidir_Common::Key_get(&Info_Cali_Horizon_Unidir_Head::HorizonCaliInfo_Key_get, key))
        return false;
    for (SHeadRow& row : m_rows)
    {
        const SUnidir_CaliInfo value = GC_Helper::CaliInfo_Horizon().Unidir_CaliInfo_Value(key, row.unit.unitId);
        const int shown = Cali_Horizon_Unidir_Common::DirectionValue(value, LeftToRight());
        row.checkBox->setText(QString::fromStdWString(row.label + L" " + std::to_wstring(shown) + L"+"));
        StaticHelper_QT::int32_2_spinBox(0, row.spinBox);
    }
    return true;
}

bool Cali_Horizon_Unidir_Head_Control::Update_UI_2_ConfigFile()
{
    const bool done = LeftToRight() ? Update_UI_2_ConfigFile_Left2Right() : Update_UI_2_ConfigFile_Right2Left();
    if (!done)
        KLOG(Error) << "failure";
    return done;
}

bool Cali_Horizon_Unidir_Head_Control::Update_UI_2_ConfigFile_Left2Right()
{
    return Update_UI_2_ConfigFile_Direction(true);
}

bool Cali_Horizon_Unidir_Head_Control::Update_UI_2_ConfigFile_Right2Left()
{
    return Update_UI_2_ConfigFile_Direction(false);
}

// Sets all units of a corrected head to one value, the representative's stored value plus the
// correction. With 20 stored and a correction of 5, every unit of the head gets 25, including one
// that had 18. This differs from the page per unit, where each unit is raised by its own step.
bool Cali_Horizon_Unidir_Head_Control::Update_UI_2_ConfigFile_Direction(bool leftToRight)
{
    KLOG_SCOPE();
    SCaliInfo_Horizon_Key key;
    if (!Cali_Horizon_Unidir_Common::Key_get(&Info_Cali_Horizon_Unidir_Head::HorizonCaliInfo_Key_get, key))
        return false;
    return Info_Cali_Horizon_Unidir::Results_Store([&](CSerialize_CaliInfo_Horizon& results) {
        for (const SHeadRow& row : m_rows)
        {
            const int step = row.spinBox->value();
            // Not just a shortcut: with a step of 0 the code below would still level the head to
            // its representative and wipe out differences set per unit.
            if (step == 0)
                continue;
            const SUnidir_CaliInfo representative = results.Unidir_CaliInfo_Value(key, row.unit.unitId);
            // Added in 64 bits, so that a sum beyond the int32_t range can be detected and refused
            // below instead of overflowing.
            const int64_t sum =
                int64_t{Cali_Horizon_Unidir_Common::DirectionValue(representative, leftToRight)} + step;
            std::vector<int32_t> ids;
            if (sum < INT32_MIN || sum > INT32_MAX ||
                !GC_Helper::ActualHeadLayout().GroupIndex_HeadIndex_2_UnitId(row.unit.groupIndex, row.unit.headIndex,
                                                                             ids))
                return false;
            for (const int32_t id : ids)
            {
                // The stored pair is read first and only the page's direction replaced, so the
                // unit's value for the other direction is written back unchanged.
                SUnidir_CaliInfo value = results.Unidir_CaliInfo_Value(key, id);
                (leftToRight ? value.value_Left2Right : value.value_Right2Left) = static_cast<int32_t>(sum);
                if (!results.Unidir_CaliInfo_Set(key, id, value, false))
                    return false;
            }
        }
        return true;
    });
}

// Collects the ids of the representatives only, so a ticked head enters the selection with one
// unit. The list is local and starts empty on each print.
bool Cali_Horizon_Unidir_Head_Control::Notify_SelectedUnitIdList()
{
    KLOG_SCOPE();
    std::vector<int32_t> ids;
    for (const SHeadRow& row : m_rows)
        if (row.checkBox->isChecked())
            ids.push_back(row.unit.unitId);
    return Cali_Horizon_Unidir_Common::Pattern_Print(this, ids, LocalStringEarlierMap::StringConnect({280, 291}));
}

bool Cali_Horizon_Unidir_Head_Control::PrepareParam()
{
    return Notify_SelectedUnitIdList();
}

bool Cali_Horizon_Unidir_Head_Control::Print()
{
    KLOG_SCOPE();
    // The selection is stored and the pattern queued in one step.
    return PrepareParam();
}

void Cali_Horizon_Unidir_Head_Control::m_applyPrintButtonControl_clicked_Print()
{
    KLOG_SCOPE();
    // The || lets a failed Apply stop the print, so no pattern is queued after corrections that
    // could not be stored.
    if (!Apply() || !Print())
        KLOG(Error) << "failure";
}

void Cali_Horizon_Unidir_Head_Control::m_selectAll_CheckBox_stateChanged()
{
    // No row is ever disabled here, so all of them follow the box without a test.
    for (SHeadRow& row : m_rows)
        row.checkBox->setChecked(m_selectAll_CheckBox->isChecked());
}

// Answering No counts as success. A failed reset is shown to the operator, while a failed reload
// after it is only logged.
bool Cali_Horizon_Unidir_Head_Control::m_button_Reset_clicked()
{
    KLOG_SCOPE();
    if (!Cali_Horizon_Unidir_Common::Confirm(this, Cali_Horizon_Unidir_Common::ResetQuestion()))
        return true;
    if (!Info_Cali_Horizon_Unidir_Head::Reset_CaliValue(m_type))
    {
        TolvUIHelper::MsgBox_Failure(this);
        return false;
    }
    if (!Update_ConfigFile_2_UI())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Passes this page's key getter and its head sub-type as the destination. The reload then renews
// the labels and drops corrections typed against the old values.
void Cali_Horizon_Unidir_Head_Control::m_button_CopyFromOtherDirection_clicked()
{
    Cali_Horizon_Unidir_Common::CopyFromOtherDirection(this, &Info_Cali_Horizon_Unidir_Head::HorizonCaliInfo_Key_get,
                                                       LeftToRight(), static_cast<int>(m_type),
                                                       [this] { return Update_ConfigFile_2_UI(); });
}
