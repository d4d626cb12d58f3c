#include "CaliControl_CheckNozzle_Setting.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QSignalBlocker>
#include <QSpinBox>

#include "CCustomBoostLog.h"
#include "CSerialize_CaliConfig_CheckNozzle.h"
#include "CSerialize_ColorGroup.h"
#include "CaliPage_Common.h"
#include "GC_Helper.h"
#include "LumbrelText.h"
#include "StaticHelper_QT.h"
#include "TolvUIHelper.h"

CaliControl_CheckNozzle_Setting::CaliControl_CheckNozzle_Setting(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize_Control();
}

CaliControl_CheckNozzle_Setting::~CaliControl_CheckNozzle_Setting() = default;

bool CaliControl_CheckNozzle_Setting::Initialize_Control()
{
    KLOG_SCOPE();
    auto* content = new QWidget(this);
    auto* outer = new QGridLayout(content);
    auto* inner = new QGridLayout();
    outer->addLayout(inner, 0, 0);
    // The rows and the select-all box stay together at the top.
    outer->setRowStretch(2, 1);
    CaliPage_Common::Scroll_Place(this, content);

    const CSerialize_CaliConfig_CheckNozzle& config = GC_Helper::CaliConfig_CheckNozzle();
    CColorGroupInfo colours;
    GC_Helper::Pattern_ColorGroupInfo(colours);
    int gridRow = 0;
    int gridColumn = 0;
    // A copy: the rows are built from the list as it stands now.
    const std::vector<CSerialize_CaliConfig_CheckNozzle::SItemInfo> items = config.itemInfo_list();
    for (const auto& listed : items)
    {
        CSerialize_CaliConfig_CheckNozzle::SItemInfo item;
        std::wstring name;
        if (!config.itemInfo_get(listed.unitId, item) || !GC_Helper::UnitId_2_UnitName(colours, listed.unitId, name))
        {
            KLOG(Error) << "failure: unit " << listed.unitId;
            return false;
        }
        SRow row;
        row.unitId = listed.unitId;
        row.enable = StaticHelper_QT::CheckBox_Create(name, content);
        row.enable->setChecked(item.enabled);
        connect(row.enable, &QCheckBox::toggled, this, &CaliControl_CheckNozzle_Setting::enable_Control_toggled);
        row.spitIndex = StaticHelper_QT::spinBox_create(content);
        row.spitIndex->setAlignment(Qt::AlignCenter);
        row.spitIndex->setRange(0, 100);
        row.spitIndex->setValue(item.spitIndex);
        connect(row.spitIndex, qOverload<int>(&QSpinBox::valueChanged), this, &CaliControl_CheckNozzle_Setting::spitIndex_Control_valueChanged);
        StaticHelper_QT::GridLayout_AddWidget(inner, row.enable, gridRow, gridColumn, 8);
        StaticHelper_QT::GridLayout_AddWidget(inner, row.spitIndex, gridRow, gridColumn, 8);
        m_rows.push_back(row);
    }
    m_selectAll_CheckBox = new QCheckBox(LumbrelText::Text(16), content);
    m_selectAll_CheckBox->setChecked(true);
    connect(m_selectAll_CheckBox, &QCheckBox::stateChanged, this, &CaliControl_CheckNozzle_Setting::m_selectAll_CheckBox_stateChanged);
    outer->addWidget(m_selectAll_CheckBox, 1, 0);
    return true;
}

bool CaliControl_CheckNozzle_Setting::Update_UI_2_Config(bool save)
{
    KLOG_SCOPE();
    CSerialize_CaliConfig_CheckNozzle& config = GC_Helper::CaliConfig_CheckNozzle();
    if (config.CheckNozzleParam().modeValue != 1)
    {
        // The units are chosen on this tab only in UI mode 1.
        TolvUIHelper::MsgBox(this, LumbrelText::Text(264).toStdWString() + L" : UI " + LumbrelText::Text(265).toStdWString());
        return true;
    }
    for (const SRow& row : m_rows)
    {
        CSerialize_CaliConfig_CheckNozzle::SItemInfo item;
        if (!config.itemInfo_get(row.unitId, item))
        {
            KLOG(Error) << "failure: no item of unit " << row.unitId;
            return false;
        }
        item.enabled = row.enable->isChecked();
        item.spitIndex = row.spitIndex->value();
        if (!config.itemInfo_set(row.unitId, item, false))
        {
            KLOG(Error) << "failure: unit " << row.unitId;
            return false;
        }
    }
    if (save && !config.Serialize())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CaliControl_CheckNozzle_Setting::enable_Control_toggled()
{
    KLOG_SCOPE();
    if (!Update_UI_2_Config(false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CaliControl_CheckNozzle_Setting::spitIndex_Control_valueChanged()
{
    return enable_Control_toggled();
}

bool CaliControl_CheckNozzle_Setting::m_selectAll_CheckBox_stateChanged()
{
    const bool ticked = m_selectAll_CheckBox->isChecked();
    for (const SRow& row : m_rows)
    {
        const QSignalBlocker quiet(row.enable);
        row.enable->setChecked(ticked);
    }
    return enable_Control_toggled();
}
