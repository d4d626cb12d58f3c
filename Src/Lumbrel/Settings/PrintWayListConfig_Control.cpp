#include "PrintWayListConfig_Control.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "CCustomBoostLog.h"
#include "StaticHelper_QT.h"

PrintWayListConfig_Control::PrintWayListConfig_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize_Control();
    auto* grid = new QGridLayout(this);
    auto* top = new QHBoxLayout();
    if (m_colorInfoString_Label)
    {
        top->addWidget(m_colorInfoString_Label);
        top->addWidget(m_colorInfoString_Control);
    }
    top->addStretch();
    grid->addLayout(top, 0, 0, Qt::AlignLeft);
    if (m_tableView)
    {
        grid->addWidget(m_tableView, 1, 0);
        auto* buttons = new QVBoxLayout();
        buttons->addWidget(m_button_MoveUp);
        buttons->addWidget(m_button_MoveDown);
        buttons->addStretch();
        grid->addLayout(buttons, 1, 1);
    }
}

PrintWayListConfig_Control::~PrintWayListConfig_Control() = default;

bool PrintWayListConfig_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_PrintWayListConfig::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure";
        return false;
    }
    setWindowTitle(QString::fromStdWString(m_displayData.title));
    m_colorInfoString_Label = StaticHelper_QT::label_create(m_displayData.colorInfoLabel, this);
    m_colorInfoString_Control = StaticHelper_QT::comboBox_create(m_displayData.colorInfoList, this);
    StaticHelper_QT::ComboBox_AdjustItemWidth(m_colorInfoString_Control);
    connect(m_colorInfoString_Control, &QComboBox::currentTextChanged, this,
            &PrintWayListConfig_Control::m_colorInfoString_Control_currentTextChanged);
    m_button_MoveUp = StaticHelper_QT::button_create(m_displayData.buttonText3, this);
    m_button_MoveDown = StaticHelper_QT::button_create(m_displayData.buttonText4, this);
    connect(m_button_MoveUp, &QPushButton::clicked, this, &PrintWayListConfig_Control::m_button_MoveUp_clicked);
    connect(m_button_MoveDown, &QPushButton::clicked, this, &PrintWayListConfig_Control::m_button_MoveDown_clicked);
    m_tableView = new QTableView(this);
    m_tableView->setMinimumWidth(600);
    m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_model = new QStandardItemModel(this);
    m_tableView->setModel(m_model);
    connect(m_tableView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &PrintWayListConfig_Control::TableView_currentRowChanged);
    update_tableView_model(0);
    return true;
}

std::wstring PrintWayListConfig_Control::ColorInfo_Current() const
{
    return m_colorInfoString_Control ? m_colorInfoString_Control->currentText().toStdWString() : std::wstring();
}

bool PrintWayListConfig_Control::update_tableView_model(int row)
{
    KLOG_SCOPE();
    m_model->clear();
    m_model->setColumnCount(1);
    m_model->setHeaderData(0, Qt::Horizontal, QString::fromStdWString(m_displayData.buttonText2), Qt::EditRole);
    const std::wstring colorInfo = ColorInfo_Current();
    std::vector<std::wstring> names;
    if (!Info_PrintWayListConfig::PrintWayDisplayName_get(colorInfo, names))
    {
        KLOG(Error) << "failure";
        return false;
    }
    for (const std::wstring& name : names)
    {
        auto* item = new QStandardItem(QString::fromStdWString(name));
        item->setTextAlignment(Qt::AlignCenter);
        m_model->appendRow(item);
    }
    m_tableView->setColumnWidth(0, 400);
    if (m_model->rowCount() > 0)
    {
        const int selected = std::min(m_model->rowCount() - 1, std::max(row, 0));
        m_tableView->selectRow(selected);
        m_tableView->scrollTo(m_model->index(selected, 0), QAbstractItemView::EnsureVisible);
    }
    else
    {
        emit signal_DataChanged(colorInfo, -1);
    }
    return true;
}

void PrintWayListConfig_Control::TableView_currentRowChanged(const QModelIndex& current, const QModelIndex&)
{
    emit signal_DataChanged(ColorInfo_Current(), current.row());
}

bool PrintWayListConfig_Control::m_colorInfoString_Control_currentTextChanged()
{
    update_tableView_model(0);
    return true;
}

bool PrintWayListConfig_Control::m_button_MoveUp_clicked()
{
    KLOG_SCOPE();
    const int row = m_tableView->currentIndex().row();
    if (row <= 0)
        return false;
    if (!Info_PrintWayListConfig::PrintWayItemInfo_MoveUp(ColorInfo_Current(), row))
    {
        KLOG(Error) << "failure";
        return false;
    }
    update_tableView_model(row - 1);
    return true;
}

bool PrintWayListConfig_Control::m_button_MoveDown_clicked()
{
    KLOG_SCOPE();
    const int row = m_tableView->currentIndex().row();
    if (row < 0 || row >= m_model->rowCount() - 1)
        return false;
    if (!Info_PrintWayListConfig::PrintWayItemInfo_MoveDown(ColorInfo_Current(), row))
    {
        KLOG(Error) << "failure";
        return false;
    }
    update_tableView_model(row + 1);
    return true;
}

bool PrintWayListConfig_Control::Update_UI_2_ConfigFile()
{
    // The order page has no values of its own: every move is stored as it happens.
    return Info_PrintWayListConfig::CommonData_set(Info_PrintWayListConfig::SCommonData());
}

bool PrintWayListConfig_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
