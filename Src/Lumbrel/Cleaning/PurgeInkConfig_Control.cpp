#include "PurgeInkConfig_Control.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "CCustomBoostLog.h"
#include "StaticHelper_QT.h"

PurgeInkConfig_Control::PurgeInkConfig_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    if (Initialize_Control())
        Initialize_Layout();
}

bool PurgeInkConfig_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_PurgeInkConfig::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure: Info_PurgeInkConfig::DisplayData_get";
        return false;
    }
    if (!Initialize_UnitRows() || !Update_ConfigFile_2_UI())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool PurgeInkConfig_Control::Initialize_UnitRows()
{
    for (const std::wstring& name : m_displayData.purgeNames)
    {
        SUnitRow row;
        row.name = name;
        row.label = StaticHelper_QT::label_create(name, this);
        row.label->setAlignment(Qt::AlignCenter);
        row.drive = StaticHelper_QT::comboBox_create(m_displayData.driveNames, this);
        StaticHelper_QT::ComboBox_AdjustItemWidth(row.drive);
        connect(row.drive, &QComboBox::currentTextChanged, this, &PurgeInkConfig_Control::On_UIData_Changed);
        m_purgeUnit_list.push_back(row);
    }
    return true;
}

bool PurgeInkConfig_Control::Initialize_Layout()
{
    auto* group = StaticHelper_QT::groupBox_create(m_displayData.title, this);
    auto* inner = new QGridLayout(group);
    int row = 0;
    int column = 0;
    for (const SUnitRow& unit : m_purgeUnit_list)
    {
        StaticHelper_QT::GridLayout_AddWidget(inner, unit.label, row, column, 4);
        StaticHelper_QT::GridLayout_AddWidget(inner, unit.drive, row, column, 4);
    }
    auto* grid = new QGridLayout(this);
    grid->addWidget(group, 0, 0);
    return true;
}

bool PurgeInkConfig_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    Info_PurgeInkConfig::SCommonData stored;
    if (!Info_PurgeInkConfig::CommonData_get(stored))
    {
        KLOG(Error) << "failure: Info_PurgeInkConfig::CommonData_get";
        return false;
    }
    for (size_t i = 0; i < m_purgeUnit_list.size(); ++i)
    {
        const SUnitRow& row = m_purgeUnit_list[i];
        // The rows follow the stored list, so the pair at the row's place is its own; looking up by
        // name would give two units of one name the first one's output and store that for both.
        const std::pair<std::wstring, std::wstring>* pair = nullptr;
        if (i < stored.purgeList.size() && stored.purgeList[i].first == row.name)
            pair = &stored.purgeList[i];
        for (size_t k = 0; pair == nullptr && k < stored.purgeList.size(); ++k)
        {
            if (stored.purgeList[k].first == row.name)
                pair = &stored.purgeList[k];
        }
        const bool blocked = row.drive->blockSignals(true);
        row.drive->setCurrentIndex(0);
        row.drive->blockSignals(blocked);
        // An output the machine no longer lists stays this unit's own last item: a change of another
        // row then stores it as it was, not empty.
        if (pair != nullptr)
            StaticHelper_QT::ComboBox_SelectOrAppend(row.drive, pair->second, QString::fromStdWString(pair->second));
        StaticHelper_QT::ComboBox_AdjustItemWidth(row.drive); // the added item may be the widest
    }
    return true;
}

bool PurgeInkConfig_Control::CommonData_get(Info_PurgeInkConfig::SCommonData& data)
{
    data.purgeList.clear();
    for (const SUnitRow& row : m_purgeUnit_list)
        data.purgeList.emplace_back(row.name, StaticHelper_QT::comboBox_2_str_userData(row.drive, L""));
    return true;
}

bool PurgeInkConfig_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    Info_PurgeInkConfig::SCommonData data;
    if (!CommonData_get(data))
    {
        KLOG(Error) << "failure: CommonData_get";
        return false;
    }
    if (!Info_PurgeInkConfig::CommonData_set(data))
    {
        KLOG(Error) << "failure: Info_PurgeInkConfig::CommonData_set";
        return false;
    }
    return true;
}

bool PurgeInkConfig_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
