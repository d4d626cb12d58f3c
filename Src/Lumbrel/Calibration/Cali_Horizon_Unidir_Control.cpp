/*
 * Builds one row of controls per unit and moves values between the rows and the horizontal
 * calibration results. Initialize fixes the direction and the base draw unit first, because the
 * rows depend on both. Labels show stored values while spin boxes hold relative corrections, which
 * reach the results through Update_UI_2_ConfigFile; Update_ConfigFile_2_UI brings the rows back in
 * step with the store. Both fetch the calibration key anew, so they follow the key current at that
 * moment. For printing, the ticked rows become a list of unit ids that is stored before the
 * pattern is queued.
 */
#include "Cali_Horizon_Unidir_Control.h"
#include "Info_Cali_Horizon_Unidir.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>

#include <filesystem>
#include <system_error>

#include "ApplyPrintButtonControl.h"
#include "CCustomBoostLog.h"
#include "CSerialize_ActualHeadLayout.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "CSerialize_CaliConfig_OnePassLine.h"
#include "CSerialize_CaliInfo_Horizon.h"
#include "CaliPage_Common.h"
#include "Cali_Horizon_Unidir_Common.h"
#include "ECaliHorizonSubType.h"
#include "EPrintType.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "LocalStringEarlierMap.h"
#include "Osmiral.h"
#include "PrintQueueManager_Base.h"
#include "SCaliInfo_Horizon_Key.h"
#include "SUnidir_CaliInfo.h"
#include "StaticHelper_QT.h"
#include "TolvUIHelper.h"

Cali_Horizon_Unidir_Control::Cali_Horizon_Unidir_Control(QWidget* parent, Qt::WindowFlags flags)
    : Cali_Horizon_Unidir_Page(parent, flags)
{
}

Cali_Horizon_Unidir_Control::~Cali_Horizon_Unidir_Control() = default;

// Every type but left to right counts as right to left here, so the answer has meaning only once
// Initialize has accepted the sub-type.
bool Cali_Horizon_Unidir_Control::LeftToRight() const
{
    return m_type == ECaliHorizonSubType::Unidir_Unit_Left2Right;
}

int Cali_Horizon_Unidir_Control::PageValue(const SUnidir_CaliInfo& value) const
{
    return Cali_Horizon_Unidir_Common::DirectionValue(value, LeftToRight());
}

// Meant for one call per page: CreateControl_Unit_list appends to m_rows without clearing it, so a
// second call would add every unit again.
bool Cali_Horizon_Unidir_Control::Initialize(ECaliHorizonSubType type)
{
    KLOG_SCOPE();
    m_type = type;
    if (!Cali_Horizon_Unidir_Common::SubType_Check(type, ECaliHorizonSubType::Unidir_Unit_Left2Right,
                                                   ECaliHorizonSubType::Unidir_Unit_Right2Left))
        return false;
    // The base id must be known before the rows are built, since each unit is compared with it to
    // lock the reference row.
    if (!Info_Cali_Horizon_Unidir::BaseDrawUnitId(m_baseDrawUnitId))
    {
        KLOG(Error) << "failure";
        return false;
    }
    Initialize_Control();
    Initialize_Layout_main();
    return true;
}

bool Cali_Horizon_Unidir_Control::Initialize_Control()
{
    KLOG_SCOPE();
    // The order in the callback matters: the rows come first, then the buttons, and the stored
    // values last, because the reload writes into rows that must already exist. The display data
    // is filled before the callback runs, and the tool tips and button texts are taken from it.
    return Cali_Horizon_Unidir_Common::Controls_Build(&Info_Cali_Horizon_Unidir::DisplayData_get, m_type, m_displayData,
                                                      [this] {
                                                          CreateControl_Unit_list();
                                                          Initialize_Control_button();
                                                          Update_ConfigFile_2_UI();
                                                      });
}

bool Cali_Horizon_Unidir_Control::CreateControl_Unit_list()
{
    KLOG_SCOPE();
    std::vector<CaliHorizonData_Unit> units;
    if (!Info_Cali_Horizon_Unidir::CaliHorizonData_Unit_list(units))
    {
        KLOG(Error) << "failure";
        return false;
    }
    for (const CaliHorizonData_Unit& unit : units)
    {
        // The base row starts unticked and disabled, which keeps it out of the print list. Its
        // correction stays 0, so Apply passes it through with a step of 0 like any untouched row.
        const bool isBase = unit.unit_id() == m_baseDrawUnitId;
        SUnitRow row;
        row.unit = unit;
        // Update_ConfigFile_2_UI replaces this text with the unit's name and stored value.
        row.checkBox = StaticHelper_QT::CheckBox_Create(L"W22-2 99+", this);
        row.checkBox->setChecked(!isBase);
        row.checkBox->setEnabled(!isBase);
        row.spinBox = StaticHelper_QT::spinBox_create(this);
        // The range bounds a single correction, not the stored value: applying 99 twice raises a
        // unit by 198.
        row.spinBox->setRange(-99, 99);
        row.spinBox->setAlignment(Qt::AlignCenter);
        row.spinBox->setEnabled(!isBase);
        row.wholeHead_Button = StaticHelper_QT::button_create(L".", this);
        row.wholeHead_Button->setToolTip(QString::fromStdWString(m_displayData.wholeHeadTip));
        row.wholeHead_Button->setMaximumWidth(50);
        row.wholeHead_Button->setVisible(false);
        connect(row.wholeHead_Button, &QPushButton::clicked, this,
                &Cali_Horizon_Unidir_Control::button_ApplyValue2WholeHead_clicked);
        m_rows.push_back(row);
    }
    return true;
}

void Cali_Horizon_Unidir_Control::Initialize_Control_button()
{
    Cali_Horizon_Unidir_Common::Buttons_Create(
        this, m_displayData, m_selectAll_CheckBox, m_button_Reset, m_button_CopyFromOtherDirection,
        m_applyPrintButtonControl, [this] {
            // The one-pass line pattern needs its settings; without them the button would print nothing useful.
            std::error_code error;
            const std::wstring onePassPath = GC_Helper::CaliConfig_OnePassLine().XmlFilePath_Get();
            // This overload of exists returns false instead of throwing when the path cannot be
            // examined. The button pointer then stays null, which the connect below and the layout
            // both test for.
            if (!onePassPath.empty() && std::filesystem::exists(FileHelper::fs_path(onePassPath), error))
                m_button_VerticalLine =
                    StaticHelper_QT::button_create(LocalStringEarlierMap::StringConnect({462, 232}), this);
        });
    m_applyValue2WholeHead_CheckBox = StaticHelper_QT::CheckBox_Create(m_displayData.wholeHeadText, this);
    if (m_button_VerticalLine)
        connect(m_button_VerticalLine, &QPushButton::clicked, this,
                &Cali_Horizon_Unidir_Control::m_button_VerticalLine_clicked);
    connect(m_applyValue2WholeHead_CheckBox, &QCheckBox::stateChanged, this,
            &Cali_Horizon_Unidir_Control::m_applyValue2WholeHead_CheckBox_stateChanged);
}

// Runs when the page is laid out and again when the whole-head box changes, so it empties the grid
// first. Deleting a layout item does not delete its widget, which belongs to its parent, so the
// same controls can be placed again. The helper is handed row and column as running positions,
// which is why they are declared outside the loop.
void Cali_Horizon_Unidir_Control::UnitGrid_Fill()
{
    while (m_unit_Layout->count() > 0)
        delete m_unit_Layout->takeAt(0);
    int row = 0;
    int column = 0;
    for (const SUnitRow& unitRow : m_rows)
    {
        StaticHelper_QT::GridLayout_AddWidget(m_unit_Layout, unitRow.checkBox, row, column, 12, Qt::Alignment());
        StaticHelper_QT::GridLayout_AddWidget(m_unit_Layout, unitRow.spinBox, row, column, 12, Qt::Alignment());
        StaticHelper_QT::GridLayout_AddWidget(m_unit_Layout, unitRow.wholeHead_Button, row, column, 12,
                                              Qt::Alignment());
    }
}

void Cali_Horizon_Unidir_Control::Initialize_Layout_main()
{
    auto* content = new QWidget(this);
    auto* contentLayout = new QGridLayout(content);
    m_unit_Layout = new QGridLayout();
    UnitGrid_Fill();
    m_unit_Layout->setColumnStretch(12, 1);
    contentLayout->addLayout(m_unit_Layout, 0, 0);
    // Null when no display data was found; the callback that creates the buttons did not run then,
    // so none of them can be placed.
    if (m_selectAll_CheckBox)
    {
        auto* bar = new QGridLayout();
        auto* left = new QHBoxLayout();
        left->addWidget(m_selectAll_CheckBox);
        left->addWidget(m_button_Reset);
        left->addWidget(m_button_CopyFromOtherDirection);
        if (m_button_VerticalLine)
            left->addWidget(m_button_VerticalLine);
        auto* right = new QHBoxLayout();
        right->addWidget(m_applyPrintButtonControl);
        // Both halves share one grid cell and are kept apart by their alignment alone.
        bar->addLayout(left, 0, 0, Qt::AlignLeft);
        bar->addLayout(right, 0, 0, Qt::AlignRight);
        contentLayout->addLayout(bar, 1, 0);
        contentLayout->addWidget(m_applyValue2WholeHead_CheckBox, 2, 0);
    }
    // The rows keep their height; spare room stays below them.
    contentLayout->setRowStretch(3, 1);
    CaliPage_Common::Scroll_Place(this, content);
}

// Rewrites each label from the store and sets the correction back to 0. With 7 stored, a unit's
// label reads its name followed by \",7+ \". The zero matters because corrections are relative: a
// 5 left in the box after being applied would be added a second time by the next Apply.
bool Cali_Horizon_Unidir_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    SCaliInfo_Horizon_Key key;
    if (!Cali_Horizon_Unidir_Common::Key_get(&Info_Cali_Horizon_Unidir::HorizonCaliInfo_Key_get, key))
        return false;
    for (SUnitRow& row : m_rows)
    {
        // A unit with nothing stored under this key reads 0 and 0, which Apply then creates.
        const SUnidir_CaliInfo value = GC_Helper::CaliInfo_Horizon().Unidir_CaliInfo_Value(key, row.unit.unit_id());
        row.checkBox->setText(
            QString::fromStdWString(row.unit.unit_name() + L"," + std::to_wstring(PageValue(value)) + L"+ "));
        StaticHelper_QT::int32_2_spinBox(0, row.spinBox);
    }
    return true;
}

bool Cali_Horizon_Unidir_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    SCaliInfo_Horizon_Key key;
    if (!Cali_Horizon_Unidir_Common::Key_get(&Info_Cali_Horizon_Unidir::HorizonCaliInfo_Key_get, key))
        return false;
    // Each step is added to the page's direction, with 0 passed for the other one so that it keeps
    // its value. A correction of -12 goes in as 0 and -12 on a right-to-left page. The first unit
    // that fails ends the loop and makes the callback return false.
    return Info_Cali_Horizon_Unidir::Results_Store([&](CSerialize_CaliInfo_Horizon& results) {
        for (const SUnitRow& row : m_rows)
        {
            const int step = row.spinBox->value();
            if (!results.Unidir_CaliInfo_Increase(key, row.unit.unit_id(), LeftToRight() ? step : 0,
                                                  LeftToRight() ? 0 : step, false))
                return false;
        }
        return true;
    });
}

bool Cali_Horizon_Unidir_Control::SelectedUnitId_UI_2_Memory()
{
    // Cleared first, as the list is a member and would otherwise still hold the units of the
    // previous print.
    m_selectedUnitIds.clear();
    for (const SUnitRow& row : m_rows)
        if (row.checkBox->isChecked())
            m_selectedUnitIds.push_back(row.unit.unit_id());
    return true;
}

bool Cali_Horizon_Unidir_Control::PrepareParam()
{
    return SelectedUnitId_UI_2_Memory();
}

bool Cali_Horizon_Unidir_Control::Print()
{
    KLOG_SCOPE();
    return PrepareParam() && Cali_Horizon_Unidir_Common::Pattern_Print(
                                 this, m_selectedUnitIds, L"Please select one item at least before print.");
}

void Cali_Horizon_Unidir_Control::m_applyPrintButtonControl_clicked_Print()
{
    Apply();
    Print();
}

void Cali_Horizon_Unidir_Control::m_selectAll_CheckBox_stateChanged()
{
    const bool checked = m_selectAll_CheckBox->isChecked();
    // setChecked also works on a disabled box, so without the isEnabled test Select all would tick
    // the base row and put the reference unit into the print list.
    for (SUnitRow& row : m_rows)
        if (row.checkBox->isEnabled())
            row.checkBox->setChecked(checked);
}

void Cali_Horizon_Unidir_Control::m_applyValue2WholeHead_CheckBox_stateChanged()
{
    const bool shown = m_applyValue2WholeHead_CheckBox->isChecked();
    for (SUnitRow& row : m_rows)
        row.wholeHead_Button->setVisible(shown);
    UnitGrid_Fill();
}

// Refuses the units that share group and head with the base unit, except the base unit itself.
// With the base at group 0, head 1, unit 0, unit 2 of that head is refused, while unit 0 and all
// units of head 2 are accepted.
bool Cali_Horizon_Unidir_Control::Can_ApplyValue2WholeHead(const CaliHorizonData_Unit& unit)
{
    KLOG_SCOPE();
    SActualHeadUnit base;
    if (!GC_Helper::ActualHeadLayout().ItemInfo_by_UnitId(m_baseDrawUnitId, base))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const SActualHeadUnit& place = unit.actualHeadUnit();
    // The base unit's head mates must keep their offsets to the reference.
    return !(place.groupIndex == base.groupIndex && place.headIndex == base.headIndex &&
             place.unitIndex != base.unitIndex);
}

// Gives every unit on the clicked unit's head the same resulting value by filling in their
// corrections. It changes spin boxes only; the results stay as they are until Apply.
bool Cali_Horizon_Unidir_Control::button_ApplyValue2WholeHead_clicked()
{
    KLOG_SCOPE();
    const SUnitRow* clicked = nullptr;
    // The buttons of all rows share this slot, so sender() is what identifies the row. Called
    // outside a signal, it finds no row and returns false.
    for (const SUnitRow& row : m_rows)
        if (row.wholeHead_Button == sender())
            clicked = &row;
    if (!clicked)
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!Can_ApplyValue2WholeHead(clicked->unit))
    {
        clicked->wholeHead_Button->setEnabled(false);
        return true;
    }
    SCaliInfo_Horizon_Key key;
    SUnidir_CaliInfo value;
    if (!Info_Cali_Horizon_Unidir::HorizonCaliInfo_Key_get(key))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const CSerialize_CaliInfo_Horizon& results = GC_Helper::CaliInfo_Horizon();
    value = results.Unidir_CaliInfo_Value(key, clicked->unit.unit_id());
    // The target is an absolute value, stored plus correction, while each row needs a relative
    // one. With 10 stored and a correction of 5 the target is 15, so a head mate with 12 stored
    // gets 3, and the clicked row gets its own 5 again. QSpinBox limits the difference to its
    // range of -99 to 99.
    const int target = PageValue(value) + clicked->spinBox->value();
    const SActualHeadUnit place = clicked->unit.actualHeadUnit();
    for (SUnitRow& row : m_rows)
    {
        const SActualHeadUnit& other = row.unit.actualHeadUnit();
        if (other.groupIndex != place.groupIndex || other.headIndex != place.headIndex)
            continue;
        const int own = PageValue(results.Unidir_CaliInfo_Value(key, row.unit.unit_id()));
        row.spinBox->setValue(target - own);
    }
    return true;
}

// Answering No returns true, as nothing has failed. After a successful reset the reload also
// clears corrections that were typed but not applied.
bool Cali_Horizon_Unidir_Control::m_button_Reset_clicked()
{
    KLOG_SCOPE();
    if (!Cali_Horizon_Unidir_Common::Confirm(this, Cali_Horizon_Unidir_Common::ResetQuestion()))
        return true;
    SCaliInfo_Horizon_Key key;
    if (!Info_Cali_Horizon_Unidir::HorizonCaliInfo_Key_get(key))
    {
        TolvUIHelper::MsgBox_Failure(this);
        return false;
    }
    if (!GC_Helper::CaliInfo_Horizon().Reset(key, static_cast<int>(m_type)) || !Update_ConfigFile_2_UI())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// The reload zeroes the corrections as well, since they were meant for the values that the copy
// has replaced. A declined question leaves the rows untouched.
void Cali_Horizon_Unidir_Control::m_button_CopyFromOtherDirection_clicked()
{
    Cali_Horizon_Unidir_Common::CopyFromOtherDirection(this, &Info_Cali_Horizon_Unidir::HorizonCaliInfo_Key_get,
                                                       LeftToRight(), static_cast<int>(m_type),
                                                       [this] { return Update_ConfigFile_2_UI(); });
}

// Changes only the scan mode in a copy of the one-pass settings, 1 for a left-to-right page and 2
// for a right-to-left one, and writes the copy back before queuing the print. If that fails,
// nothing is queued. The ticked rows play no part here.
void Cali_Horizon_Unidir_Control::m_button_VerticalLine_clicked()
{
    KLOG_SCOPE();
    CSerialize_CaliConfig_OnePassLine& onePass = GC_Helper::CaliConfig_OnePassLine();
    SOnePassLineImage image = onePass.OnePassLineImage();
    image.scanMode_x = static_cast<EScanMode_X>(LeftToRight() ? 1 : 2);
    if (!onePass.OnePassLineImage_Set(image, false))
    {
        KLOG(Error) << "failure";
        return;
    }
    if (!Osmiral::PrintQueueManager_get().PrintPattern(EPrintType::Pattern_OnePassLine))
        KLOG(Error) << "failure";
}
