#include "ConfigTypeEdit_Control.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <string>

#include "CCustomBoostLog.h"
#include "CSerialize_ConfigType.h"
#include "GC_Helper.h"
#include "LocalStringEarlierMap.h"
#include "LumbrelText.h"
#include "TolvUIHelper.h"

ConfigTypeEdit_Control::ConfigTypeEdit_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    setWindowTitle(LumbrelText::Join({71, 265}));
    m_model = new QStandardItemModel(this);
    m_tableView = new QTableView(this);
    m_tableView->horizontalHeader()->setVisible(false);
    m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tableView->setModel(m_model);
    update_tableView_model(0);

    m_button_Add = new QPushButton(LumbrelText::Text(9), this);
    m_button_Delete = new QPushButton(LumbrelText::Text(98), this);
    m_button_MoveUp = new QPushButton(LumbrelText::Text(274), this);
    m_button_MoveDown = new QPushButton(LumbrelText::Text(270), this);
    connect(m_button_Add, &QPushButton::clicked, this, &ConfigTypeEdit_Control::m_button_Add_clicked);
    connect(m_button_Delete, &QPushButton::clicked, this, &ConfigTypeEdit_Control::m_button_Delete_clicked);
    connect(m_button_MoveUp, &QPushButton::clicked, this, &ConfigTypeEdit_Control::m_button_MoveUp_clicked);
    connect(m_button_MoveDown, &QPushButton::clicked, this, &ConfigTypeEdit_Control::m_button_MoveDown_clicked);

    auto* buttons = new QVBoxLayout();
    for (QPushButton* button : {m_button_Add, m_button_Delete, m_button_MoveUp, m_button_MoveDown})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_tableView, 0, 0);
    grid->addLayout(buttons, 0, 1);
}

ConfigTypeEdit_Control::~ConfigTypeEdit_Control() = default;

bool ConfigTypeEdit_Control::Names_Read(const std::function<void(const std::wstring&)>& add)
{
    KLOG_SCOPE();
    const CSerialize_ConfigType& types = GC_Helper::ConfigType();
    for (int i = 0; i < types.item_count(); ++i)
    {
        std::wstring name;
        if (!types.item_name_get(i, name))
        {
            KLOG(Error) << "failure";
            return false;
        }
        add(name);
    }
    return true;
}

bool ConfigTypeEdit_Control::update_tableView_model(int row)
{
    KLOG_SCOPE();
    m_model->clear();
    if (!Names_Read(
            [this](const std::wstring& name) { m_model->appendRow(new QStandardItem(QString::fromStdWString(name))); }))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_tableView->setColumnWidth(0, 900);
    if (row >= 0 && row < m_model->rowCount())
    {
        m_tableView->selectRow(row);
        m_tableView->scrollTo(m_model->index(row, 0));
    }
    return true;
}

int ConfigTypeEdit_Control::currentRow() const
{
    const QModelIndex index = m_tableView->currentIndex();
    return index.isValid() && m_tableView->selectionModel()->isRowSelected(index.row(), QModelIndex()) ? index.row()
                                                                                                       : -1;
}

bool ConfigTypeEdit_Control::m_button_Add_clicked()
{
    KLOG_SCOPE();
    QInputDialog dialog(this);
    dialog.setLabelText(LumbrelText::Text(276));
    dialog.setOkButtonText(LumbrelText::Text(287));
    dialog.setCancelButtonText(LumbrelText::Text(50));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const std::wstring name = dialog.textValue().toStdWString();
    CSerialize_ConfigType& types = GC_Helper::ConfigType();
    if (types.item_name_Exist(name))
    {
        TolvUIHelper::MsgBox(this, LocalStringEarlierMap::StringConnect({71, 433, 141}));
        return false;
    }
    if (!types.item_name_Add(name))
    {
        KLOG(Error) << "failure";
        return false;
    }
    update_tableView_model(types.item_count() - 1);
    return true;
}

bool ConfigTypeEdit_Control::m_button_Delete_clicked()
{
    KLOG_SCOPE();
    const int row = currentRow();
    if (row < 0)
        return false;
    CSerialize_ConfigType& types = GC_Helper::ConfigType();
    std::wstring name;
    if (!types.item_name_get(row, name))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (name == types.Current_Name_Get())
    {
        TolvUIHelper::MsgBox_Failure(this);
        return false;
    }
    if (!types.item_RemoveAt(row))
    {
        KLOG(Error) << "failure";
        return false;
    }
    update_tableView_model(row);
    return true;
}

bool ConfigTypeEdit_Control::m_button_MoveUp_clicked()
{
    KLOG_SCOPE();
    const int row = currentRow();
    if (row < 1)
        return false;
    if (!GC_Helper::ConfigType().item_name_MoveUp(row))
    {
        KLOG(Error) << "failure";
        return false;
    }
    update_tableView_model(row - 1);
    return true;
}

bool ConfigTypeEdit_Control::m_button_MoveDown_clicked()
{
    KLOG_SCOPE();
    const int row = currentRow();
    if (row < 0 || row + 1 >= GC_Helper::ConfigType().item_count())
        return false;
    if (!GC_Helper::ConfigType().item_name_MoveDown(row))
    {
        KLOG(Error) << "failure";
        return false;
    }
    update_tableView_model(row + 1);
    return true;
}
