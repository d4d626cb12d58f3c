/*
 * Builds the print way page of one job and keeps its controls in step with the job's record. The
 * dependencies run one way: the print way decides the colour groups, and the chosen group decides
 * the mirror boxes and the custom colour buttons, so a change refreshes what lies below it. Edits
 * of the print way and the mirrors are written to the record and then serialized. The slots do
 * nothing until a job is set, which lets the controls be connected before there is one.
 */
#include "PrintWayConfig_Control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <utility>

#include "Belcaster.h"
#include "CCustomBoostLog.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_PrintWay.h"
#include "CustomColorConfig_Control.h"
#include "EColorCode.h"
#include "EnumHelper.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "PrintElement_Job.h"
#include "Serialize_JobInformation.h"
#include "StaticHelper_QT.h"

namespace
{
// Holds the one dialog function shared by all instances. Being a local static, it is created at
// first use, so it can be replaced before any control exists; until then it is the real custom
// colour dialog.
PrintWayConfig_Control::CustomColorDialog_t& PrintWayConfig_Control_CustomColorDialog()
{
    static PrintWayConfig_Control::CustomColorDialog_t dialog = &CustomColorConfig_Control::Run;
    return dialog;
}
} // namespace

void PrintWayConfig_Control::CustomColorDialog_Set(CustomColorDialog_t dialog)
{
    PrintWayConfig_Control_CustomColorDialog() = std::move(dialog);
}

PrintWayConfig_Control::PrintWayConfig_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

PrintWayConfig_Control::~PrintWayConfig_Control() = default;

// Creates the widgets and connects their signals, but places nothing except the group box's grid.
// When the display texts cannot be read it returns before creating anything, so the widget
// pointers stay null.
bool PrintWayConfig_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_PrintWayConfig::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_printWay_Label = StaticHelper_QT::label_create(m_displayData.printWayLabel, this);
    m_printWay_Control = new QComboBox(this);
    m_colorGroup_Label = StaticHelper_QT::label_create(m_displayData.secondLabel, this);
    m_colorGroup_Control = new QComboBox(this);
    m_xMirror_CheckBox = StaticHelper_QT::CheckBox_Create(m_displayData.xMirrorLabel, this);
    m_yMirror_CheckBox = StaticHelper_QT::CheckBox_Create(m_displayData.yMirrorLabel, this);
    m_colorCode_GroupBox = StaticHelper_QT::groupBox_create(m_displayData.fifthLabel, this);
    // Created without a parent; setLayout on the next line hands it to the group box, which then
    // owns it.
    m_colorCode_Grid = new QGridLayout();
    m_colorCode_GroupBox->setLayout(m_colorCode_Grid);
    connect(m_printWay_Control, &QComboBox::currentTextChanged, this,
            &PrintWayConfig_Control::m_printWay_Control_currentTextChanged);
    connect(m_colorGroup_Control, &QComboBox::currentTextChanged, this,
            &PrintWayConfig_Control::m_colorGroup_Control_currentTextChanged);
    connect(m_xMirror_CheckBox, &QCheckBox::stateChanged, this,
            &PrintWayConfig_Control::m_xMirror_CheckBox_stateChanged);
    connect(m_yMirror_CheckBox, &QCheckBox::stateChanged, this,
            &PrintWayConfig_Control::m_yMirror_CheckBox_stateChanged);
    return true;
}

// Call it once per control: each call creates a new set of widgets and a new layout, and a widget
// takes only one layout. The result is true on failure too, so it does not tell the caller whether
// a job is shown.
bool PrintWayConfig_Control::JobElement_set(PrintElement_Job* job)
{
    KLOG_SCOPE();
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure";
        return true;
    }
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_printWay_Label, 0, 0);
    grid->addWidget(m_printWay_Control, 0, 1);
    grid->addWidget(m_colorGroup_Label, 1, 0);
    grid->addWidget(m_colorGroup_Control, 1, 1);
    grid->addWidget(m_xMirror_CheckBox, 2, 0);
    grid->addWidget(m_yMirror_CheckBox, 2, 1);
    grid->addWidget(m_colorCode_GroupBox, 3, 0, 1, 2);
    if (job == nullptr || !job->JobInformation_Get())
    {
        KLOG(Error) << "failure: no job";
        return true;
    }
    // Not owned, so the job must outlive its use here. Setting it also switches the slots on,
    // since they return early while it is null.
    m_job = job;
    // The order matters: the colour group list has to be filled before the mirrors and the buttons
    // are read for the selected group.
    Reload_PrintWay();
    Reload_ColorGroup_by_PrintWay();
    Update_Mirror_By_ColorGroup();
    SubControl_Reload();
    return true;
}

// Fills the list with each supported way's display name as text and its key as user data. Null
// entries are skipped. Needs m_job set.
bool PrintWayConfig_Control::Reload_PrintWay()
{
    KLOG_SCOPE();
    const JobInformation& info = *m_job->JobInformation_Get();
    std::vector<CPrintWayItemInfo*> ways;
    if (!info.SupportPrintWay_Get(ways))
    {
        KLOG(Error) << "failure";
        return false;
    }
    std::vector<std::pair<std::wstring, std::wstring>> items;
    for (const CPrintWayItemInfo* way : ways)
        if (way)
            items.emplace_back(way->Key(), way->DisplayName());
    StaticHelper_QT::comboBox_reload(m_printWay_Control, items);
    StaticHelper_QT::ComboBox_AdjustItemWidth(m_printWay_Control);
    // A key the job may no longer use leaves the first supported way shown; the job keeps its key.
    StaticHelper_QT::str_2_comboBox_userData(info.PrintWayKey_Get(), m_printWay_Control);
    return true;
}

// Takes the group keys from the job's record and not from the print way box, so a newly chosen way
// must be stored before this is called. The first group is then selected.
bool PrintWayConfig_Control::Reload_ColorGroup_by_PrintWay()
{
    KLOG_SCOPE();
    std::vector<std::wstring> keys;
    if (!m_job->JobInformation_Get()->ColorGroupKeyList_Get(keys))
    {
        KLOG(Error) << "failure";
        return false;
    }
    std::vector<std::pair<std::wstring, std::wstring>> items;
    for (const std::wstring& key : keys)
    {
        CColorGroupInfo* group = nullptr;
        // One unknown key gives up the whole reload. The box has not been touched at this point,
        // so it keeps its previous entries.
        if (!GC_Helper::ColorGroup().ItemInfo_by_Key(key, group) || group == nullptr)
        {
            KLOG(Error) << "failure: colour group " << StringUtils::wstring_2_string(key);
            return false;
        }
        items.emplace_back(key, group->DisplayName_Get());
    }
    StaticHelper_QT::comboBox_reload(m_colorGroup_Control, items);
    if (!items.empty())
        StaticHelper_QT::str_2_comboBox_userData(items.front().first, m_colorGroup_Control);
    return true;
}

// The key is the entry's user data, not its visible text; an empty string is passed as the
// default.
std::wstring PrintWayConfig_Control::ColorGroupKey_Current() const
{
    return StaticHelper_QT::comboBox_2_str_userData(m_colorGroup_Control, std::wstring());
}

// Shows the mirror settings stored for the selected group. X is applied before Y is asked for, so
// a failure on Y leaves the X box already updated.
bool PrintWayConfig_Control::Update_Mirror_By_ColorGroup()
{
    KLOG_SCOPE();
    const std::wstring key = ColorGroupKey_Current();
    const JobInformation& info = *m_job->JobInformation_Get();
    bool mirror = false;
    if (!info.IsMirror_X_Get(key, mirror))
    {
        KLOG(Error) << "failure: X mirror";
        return false;
    }
    StaticHelper_QT::bool_2_checkBox(mirror, m_xMirror_CheckBox);
    if (!info.IsMirror_Y_Get(key, mirror))
    {
        KLOG(Error) << "failure: Y mirror";
        return false;
    }
    StaticHelper_QT::bool_2_checkBox(mirror, m_yMirror_CheckBox);
    return true;
}

// Appends one button per custom colour of the selected group. The codes are fetched before any
// button is made, so a failure adds none.
bool PrintWayConfig_Control::SubControl_Create()
{
    KLOG_SCOPE();
    std::vector<EColorCode> codes;
    if (!GC_Helper::ColorGroup_CustomColor_Get(ColorGroupKey_Current(), codes))
    {
        KLOG(Error) << "failure";
        return false;
    }
    for (const EColorCode code : codes)
    {
        auto* button = new QPushButton(QString::fromStdWString(EnumHelper::Enum2WString_Eng(code)), this);
        // All buttons share one slot, which reads this property back to learn which colour was
        // clicked.
        button->setProperty("ColorCode", static_cast<int>(code));
        connect(button, &QPushButton::clicked, this, &PrintWayConfig_Control::button_ColorCode_clicked);
        m_colorCode_Buttons.push_back(button);
    }
    return true;
}

bool PrintWayConfig_Control::SubControl_Reload()
{
    KLOG_SCOPE();
    // A layout item does not own its widget, so deleting the items leaves the buttons alive; the
    // next loop deletes those. The list must be cleared as well, or it would keep dangling
    // pointers that colorCode_Buttons hands out.
    while (QLayoutItem* item = m_colorCode_Grid->takeAt(0))
        delete item;
    for (QPushButton* button : m_colorCode_Buttons)
        delete button;
    m_colorCode_Buttons.clear();
    if (!SubControl_Create())
    {
        KLOG(Error) << "failure";
        return false;
    }
    int row = 0;
    int column = 0;
    for (QPushButton* button : m_colorCode_Buttons)
        StaticHelper_QT::GridLayout_AddWidget(m_colorCode_Grid, button, row, column, 4, Qt::AlignCenter);
    return true;
}

bool PrintWayConfig_Control::m_printWay_Control_currentTextChanged()
{
    KLOG_SCOPE();
    if (m_job == nullptr)
        return false;
    JobInformation& info = *m_job->JobInformation_Get();
    // Stored first, because the reloads below read the record. The save comes next and does not
    // depend on whether they succeed.
    info.PrintWayKey_Set(StaticHelper_QT::comboBox_2_str_userData(m_printWay_Control, std::wstring()));
    Belcaster::Serialize_JobInformation().Serialize();
    Reload_ColorGroup_by_PrintWay();
    Update_Mirror_By_ColorGroup();
    SubControl_Reload();
    return true;
}

// Switching the group changes what is shown; the choice itself is not written to the job here.
bool PrintWayConfig_Control::m_colorGroup_Control_currentTextChanged()
{
    if (m_job == nullptr)
        return false;
    Update_Mirror_By_ColorGroup();
    SubControl_Reload();
    return true;
}

bool PrintWayConfig_Control::m_xMirror_CheckBox_stateChanged(int)
{
    if (m_job == nullptr)
        return false;
    // The mirror is stored under the selected group's key, so each group keeps its own value. The
    // state is read from the box, not from the unused argument.
    m_job->JobInformation_Get()->IsMirror_X_Set(ColorGroupKey_Current(),
                                                StaticHelper_QT::checkBox_2_bool(m_xMirror_CheckBox));
    Belcaster::Serialize_JobInformation().Serialize();
    return true;
}

bool PrintWayConfig_Control::m_yMirror_CheckBox_stateChanged(int)
{
    if (m_job == nullptr)
        return false;
    // Same path as the X mirror, with the Y value stored under the selected group's key.
    m_job->JobInformation_Get()->IsMirror_Y_Set(ColorGroupKey_Current(),
                                                StaticHelper_QT::checkBox_2_bool(m_yMirror_CheckBox));
    Belcaster::Serialize_JobInformation().Serialize();
    return true;
}

bool PrintWayConfig_Control::button_ColorCode_clicked()
{
    KLOG_SCOPE();
    // sender() is null when the slot is called directly and not through a signal, so such a call
    // returns false.
    auto* button = qobject_cast<QPushButton*>(sender());
    if (button == nullptr || m_job == nullptr)
        return false;
    const auto code = static_cast<EColorCode>(button->property("ColorCode").toInt());
    const CustomColorDialog_t& dialog = PrintWayConfig_Control_CustomColorDialog();
    // Calling an empty std::function would throw, and CustomColorDialog_Set accepts an empty one.
    if (!dialog)
    {
        KLOG(Error) << "failure: no custom-colour dialog is installed";
        return false;
    }
    // True means the dialog was accepted; any result other than 1 gives false.
    return dialog(this, m_job, ColorGroupKey_Current(), code) == 1;
}
