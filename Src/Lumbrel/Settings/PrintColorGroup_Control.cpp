/*
 * Edits one colour group at a time: its two mirror flags and, for each colour, an enable box and
 * the numbers of nozzles left out at the back and at the front. The key box selects the group;
 * Group_Current looks it up anew for each operation, and a change of key makes Reload_SubControl
 * rebuild the colour rows. Choosing a used-nozzle fraction only fills count boxes. The group
 * itself changes when Apply runs Update_UI_2_ConfigFile, which checks the counts, writes them and
 * saves both the colour groups and the vertical calibration.
 */
#include "PrintColorGroup_Control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <string>

#include "CCustomBoostLog.h"
#include "CSerialize_CaliInfo_Vertical.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "GC_Helper.h"
#include "LocalStringEarlierMap.h"
#include "StaticHelper_QT.h"
#include "StringUtils.h"
#include "TolvUIHelper.h"

namespace
{
QSpinBox* PrintColorGroup_Control_Count(QWidget* parent, int value)
{
    auto* box = StaticHelper_QT::spinBox_create(parent);
    // Comes before the value, since a spin box clamps to the range it currently has.
    box->setRange(0, 9999);
    box->setSingleStep(1);
    box->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    StaticHelper_QT::int32_2_spinBox(value, box);
    return box;
}
} // namespace

// The order matters: Initialize_Control creates the grid for the colour rows, Initialize_Layout
// makes it part of the page, and Reload_SubControl fills it. The last two test m_colorRow_Grid and
// give up without it.
PrintColorGroup_Control::PrintColorGroup_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize_Control();
    Initialize_Layout();
    Reload_SubControl();
}

PrintColorGroup_Control::~PrintColorGroup_Control() = default;

bool PrintColorGroup_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_PrintColorGroup::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure";
        return false;
    }
    setWindowTitle(QString::fromStdWString(m_displayData.title));
    m_colorGroupKey_Label = StaticHelper_QT::label_create(m_displayData.colorGroupLabel, this);
    m_colorGroupKey_Control = StaticHelper_QT::comboBox_create(m_displayData.colorGroupList, this);
    StaticHelper_QT::ComboBox_AdjustItemWidth(m_colorGroupKey_Control);
    // The fraction box exists only when there are fractions to offer, so other code has to test
    // its pointer, as Initialize_Layout does.
    if (!m_displayData.usedNozzleFractions.empty())
    {
        m_usedNozzle_fractionIndex_Label = StaticHelper_QT::label_create(m_displayData.usedNozzleLabel, this);
        m_usedNozzle_fractionIndex_Control = StaticHelper_QT::comboBox_create(m_displayData.usedNozzleList, this);
        StaticHelper_QT::ComboBox_AdjustItemWidth(m_usedNozzle_fractionIndex_Control);
        connect(m_usedNozzle_fractionIndex_Control, &QComboBox::currentTextChanged, this,
                &PrintColorGroup_Control::m_usedNozzle_fractionIndex_Control_currentTextChanged);
    }
    m_xFlag_CheckBox = StaticHelper_QT::CheckBox_Create(m_displayData.xMirrorLabel, this);
    m_yFlag_CheckBox = StaticHelper_QT::CheckBox_Create(m_displayData.yMirrorLabel, this);
    // Has no parent yet; addLayout in Initialize_Layout makes the page's grid its owner. The
    // colour rows get a grid of their own so that a reload can empty it without disturbing the
    // other controls.
    m_colorRow_Grid = new QGridLayout();
    m_button_Apply = StaticHelper_QT::button_create(m_displayData.lastText, this);
    // Connected after the list is filled, so the rows are first built by the constructor's own
    // call and not while items are being added.
    connect(m_colorGroupKey_Control, &QComboBox::currentTextChanged, this,
            &PrintColorGroup_Control::m_colorGroupKey_Control_currentTextChanged);
    connect(m_button_Apply, &QPushButton::clicked, this, &PrintColorGroup_Control::m_button_Apply_clicked);
    return true;
}

bool PrintColorGroup_Control::Initialize_Layout()
{
    if (!m_colorRow_Grid)
        return false;
    auto* grid = new QGridLayout(this);
    auto* keys = new QHBoxLayout();
    keys->addWidget(m_colorGroupKey_Label);
    keys->addWidget(m_colorGroupKey_Control);
    if (m_usedNozzle_fractionIndex_Control)
    {
        keys->addWidget(m_usedNozzle_fractionIndex_Label);
        keys->addWidget(m_usedNozzle_fractionIndex_Control);
    }
    grid->addLayout(keys, 0, 0, Qt::AlignLeft);
    auto* flags = new QHBoxLayout();
    flags->addWidget(m_xFlag_CheckBox);
    flags->addWidget(m_yFlag_CheckBox);
    grid->addLayout(flags, 1, 0, Qt::AlignLeft);
    grid->addLayout(m_colorRow_Grid, 2, 0);
    grid->addWidget(m_button_Apply, 3, 0, Qt::AlignRight);
    return true;
}

// True only with a non-null group. The pointer leads into the shared colour group settings:
// whatever is changed through it is changed there, and the caller does not own it.
bool PrintColorGroup_Control::Group_Current(CColorGroupInfo*& group) const
{
    const std::wstring key = StaticHelper_QT::comboBox_2_str_userData(m_colorGroupKey_Control, std::wstring());
    group = nullptr;
    return GC_Helper::ColorGroup().ItemInfo_by_Key(key, group) && group != nullptr;
}

// The group is looked up before anything is removed, so a failed lookup leaves the present rows
// standing. Edits that have not been applied are lost, because the rows are rebuilt from the
// stored group.
bool PrintColorGroup_Control::Reload_SubControl()
{
    KLOG_SCOPE();
    CColorGroupInfo* group = nullptr;
    if (!m_colorRow_Grid || !Group_Current(group))
    {
        KLOG(Error) << "failure";
        return false;
    }
    StaticHelper_QT::bool_2_checkBox(group->attribute().IsMirrorX, m_xFlag_CheckBox);
    StaticHelper_QT::bool_2_checkBox(group->attribute().IsMirrorY, m_yFlag_CheckBox);
    // Deleting a layout item does not delete the widget it holds, so the widgets are deleted
    // separately through m_colorRows.
    while (QLayoutItem* item = m_colorRow_Grid->takeAt(0))
        delete item;
    for (const SColorRow& row : m_colorRows)
    {
        delete row.enable;
        delete row.backLabel;
        delete row.back;
        delete row.frontLabel;
        delete row.front;
    }
    m_colorRows.clear();
    SubControlList_Create();
    // Two colours share a grid row when the group has more than ten.
    const int columns = group->ColorCount() > 10 ? 10 : 5;
    // Each colour brings five widgets, so a grid row holds one colour in 5 columns or two in 10: 8
    // colours take 8 grid rows, 12 colours take 6.
    int gridRow = 0;
    int gridColumn = 0;
    for (const SColorRow& row : m_colorRows)
        for (QWidget* widget :
             {static_cast<QWidget*>(row.enable), static_cast<QWidget*>(row.backLabel), static_cast<QWidget*>(row.back),
              static_cast<QWidget*>(row.frontLabel), static_cast<QWidget*>(row.front)})
            StaticHelper_QT::GridLayout_AddWidget(m_colorRow_Grid, widget, gridRow, gridColumn, columns);
    return true;
}

// Appends one row per colour to m_colorRows, which the caller must have emptied. The first unit of
// a colour supplies the name and the enable state for the whole colour.
bool PrintColorGroup_Control::SubControlList_Create()
{
    KLOG_SCOPE();
    CColorGroupInfo* group = nullptr;
    if (!Group_Current(group))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const std::wstring backText =
        LocalStringEarlierMap::StringConnect({0, 284}) + L"(" + LocalStringEarlierMap::StringResource(29) + L")";
    const std::wstring frontText =
        LocalStringEarlierMap::StringConnect({0, 284}) + L"(" + LocalStringEarlierMap::StringResource(166) + L")";
    for (int colorIndex = 0; colorIndex < group->ColorCount(); ++colorIndex)
    {
        SColorRow row;
        row.colorIndex = colorIndex;
        row.enable = new QCheckBox(this);
        SColorGroupUnitInfo unit;
        if (!group->ItemInfo_by_Index(colorIndex, 0, 0, unit))
        {
            KLOG(Error) << "failure: the first unit of colour " << colorIndex;
            // The check box is the only widget of this row made so far and is not yet in
            // m_colorRows, so no later reload would delete it.
            delete row.enable;
            return false;
        }
        std::string name;
        if (!GC_Helper::CartUnit().UnitId_2_ColorName(unit.unitId, name))
        {
            KLOG(Error) << "failure: the colour name of unit " << unit.unitId;
            delete row.enable;
            return false;
        }
        // The colour name is a byte string and is decoded as GBK before it is shown.
        row.enable->setText(QString::fromStdWString(StringUtils::string_2_wstring(name, CCharSetName::GBK)));
        StaticHelper_QT::bool_2_checkBox(unit.unitEnable, row.enable);
        row.backLabel = StaticHelper_QT::label_create(backText, this);
        row.back = PrintColorGroup_Control_Count(this, group->AbandonNozzleCountOfColor_Back(colorIndex));
        row.frontLabel = StaticHelper_QT::label_create(frontText, this);
        row.front = PrintColorGroup_Control_Count(this, group->AbandonNozzleCountOfColor_Front(colorIndex));
        m_colorRows.push_back(row);
    }
    return true;
}

bool PrintColorGroup_Control::m_colorGroupKey_Control_currentTextChanged()
{
    return Reload_SubControl();
}

// Turns the chosen fraction of used nozzles into a count of nozzles to leave out and enters it for
// each colour. Nothing is stored until Apply.
bool PrintColorGroup_Control::m_usedNozzle_fractionIndex_Control_currentTextChanged()
{
    KLOG_SCOPE();
    CColorGroupInfo* group = nullptr;
    if (!Group_Current(group))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const int index = StaticHelper_QT::comboBox_2_int32(m_usedNozzle_fractionIndex_Control, 0);
    // The number from the box indexes usedNozzleFractions directly, so that list and
    // usedNozzleList must keep the same order.
    if (index < 0 || index >= static_cast<int>(m_displayData.usedNozzleFractions.size()))
    {
        KLOG(Error) << "failure: fraction " << index;
        return false;
    }
    const CFraction& fraction = m_displayData.usedNozzleFractions[index];
    // Colour 0 stands for all colours. The total comes from the group, not from the count boxes,
    // so choosing several fractions in turn does not add up.
    const int total = group->AbandonNozzleCountOfColor(0) + group->UsedNozzleLenOfColor(0);
    // Rules out a division by zero and a fraction above one, which would use more nozzles than
    // there are.
    if (fraction.Numerator() <= 0 || fraction.Denominator() <= 0 || fraction.Numerator() > fraction.Denominator())
    {
        KLOG(Error) << "failure: fraction " << fraction.Numerator() << "/" << fraction.Denominator();
        return false;
    }
    // Multiplied as long long so that the product cannot overflow an int, and rounded down. With
    // 40 left out and 360 used the total is 400: 3/4 gives 300 used and 100 left out, 1/3 gives
    // 133 used and 267 left out.
    const long long used = static_cast<long long>(total) * fraction.Numerator() / fraction.Denominator();
    if (used < 0 || used > total)
    {
        KLOG(Error) << "failure: " << used << " of " << total << " nozzles";
        return false;
    }
    const int abandoned = total - static_cast<int>(used);
    for (const SColorRow& row : m_colorRows)
    {
        SColorGroupUnitInfo unit;
        if (!group->ItemInfo_by_Index(row.colorIndex, 0, 0, unit))
        {
            KLOG(Error) << "failure: the first unit of colour " << row.colorIndex;
            return false;
        }
        (unit.abandonPlacement == 1 ? row.front : row.back)->setValue(abandoned);
    }
    return true;
}

// Runs in three stages: check the boxes, write to the group in memory, save. It returns true only
// when both saves have succeeded.
bool PrintColorGroup_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    CColorGroupInfo* group = nullptr;
    if (!Group_Current(group))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const int nozzles = GC_Helper::CartUnit().Head_Nozzle_Length();
    // front() on an empty vector is undefined, so this check has to precede the first sum.
    if (m_colorRows.empty())
    {
        KLOG(Error) << "failure: no colours";
        return false;
    }
    // Every colour of the group leaves out the same number of nozzles, and a head keeps at least one.
    // Checked before anything is written, so that a refused Apply leaves the settings as they were.
    const int sum0 = m_colorRows.front().front->value() + m_colorRows.front().back->value();
    for (const SColorRow& row : m_colorRows)
    {
        // Only the sum counts, not its split. With 400 nozzles and a first colour of 60 + 40, a
        // colour of 50 + 50 passes and one of 70 + 40 is refused; 400 for every colour is refused
        // as well.
        const int sum = row.front->value() + row.back->value();
        if (sum != sum0 || sum >= nozzles)
        {
            KLOG(Error) << "failure: colour " << row.colorIndex << " leaves out " << sum << " of " << nozzles;
            return false;
        }
    }
    // The counts live in the vertical calibration's records: both are put back when a setter refuses
    // midway, or the next save of either file would write a half-applied group.
    const CColorGroupInfo groupBefore = *group;
    CSerialize_CaliInfo_Vertical& vertical = GC_Helper::CaliInfo_Vertical();
    // Has to be a copy: a reference to the list would follow the very changes it is meant to undo.
    const std::vector<SCaliVertical_HeadOverlap> overlapsBefore = vertical.HeadOverlap_list();
    const auto restore = [&] {
        *group = groupBefore;
        if (!vertical.HeadOverlap_list_Set(overlapsBefore, false))
            KLOG(Error) << "failure: the abandoned nozzles are not put back";
    };
    // Starts from the present attributes, so that only the two mirror flags change.
    CColorGroupInfo::SAttribute attribute = group->attribute();
    attribute.IsMirrorX = StaticHelper_QT::checkBox_2_bool(m_xFlag_CheckBox);
    attribute.IsMirrorY = StaticHelper_QT::checkBox_2_bool(m_yFlag_CheckBox);
    if (!group->attribute(attribute))
    {
        KLOG(Error) << "failure: attribute";
        restore();
        return false;
    }
    // The first setter that refuses ends the loop. Earlier colours have been changed by then,
    // which is why the whole group is restored and not just this colour.
    for (const SColorRow& row : m_colorRows)
        if (!group->AbandonNozzleCountOfColor_Back_Set(row.colorIndex, row.back->value()) ||
            !group->AbandonNozzleCountOfColor_Front_Set(row.colorIndex, row.front->value()) ||
            !group->Enable_Set(row.colorIndex, StaticHelper_QT::checkBox_2_bool(row.enable)))
        {
            KLOG(Error) << "failure: colour " << row.colorIndex;
            restore();
            return false;
        }
    if (!GC_Helper::ColorGroup().Serialize())
    {
        KLOG(Error) << "failure: save";
        return false;
    }
    // The abandoned-nozzle counts live in the vertical calibration's records: saved too, or a reported
    // success would lose them at the next start.
    if (!vertical.Serialize())
    {
        KLOG(Error) << "failure: save of the abandoned nozzles";
        return false;
    }
    return true;
}

// The message box tells the operator the outcome; the returned true says only that the click was
// handled.
bool PrintColorGroup_Control::m_button_Apply_clicked()
{
    if (Update_UI_2_ConfigFile())
        TolvUIHelper::MsgBox_Success(this);
    else
        TolvUIHelper::MsgBox_Failure(this);
    return true;
}
