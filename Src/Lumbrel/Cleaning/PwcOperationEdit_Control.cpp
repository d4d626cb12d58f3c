#include "PwcOperationEdit_Control.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>

#include "CCustomBoostLog.h"
#include "CSerialize_PWCConfigTool.h"
#include "EFallowmere.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "LumbrelText.h"
#include "PS_Helper.h"
#include "PWC_Helper.h"
#include "PwcOperationSingle_Control.h"
#include "PwcOperationType_Control.h"
#include "TolvUIHelper.h"

namespace
{
// The shown procedure in the settings; null when the clean type or the index has none.
CPWCConfigCleanData_Sub* PwcOperationEdit_Procedure(EPwcCleanType type, int index)
{
    CPWCConfigCleanData* data = GC_Helper::PWCConfigTool().PWCConfigCleanData_Get(type);
    if (data == nullptr || !data->CleanParam_Exist(index))
        return nullptr;
    return data->CleanData_Sub_Get(index);
}

bool PwcOperationEdit_Save()
{
    if (GC_Helper::PWCConfigTool().Serialize())
        return true;
    KLOG(Error) << "failure: Serialize";
    return false;
}
} // namespace

PwcOperationEdit_Control::PwcOperationEdit_Control(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_cleanType(EPwcCleanType::None)
{
    Initialize_Control();
    Initialize_Layout();
}

void PwcOperationEdit_Control::Initialize_Control()
{
    ListEdit_Create(this, true);
    m_title_Label = new QLabel(LumbrelText::Text(60), this);
    // The headers stand from the start, before a procedure is shown.
    OperationList_Update(0);
}

void PwcOperationEdit_Control::Initialize_Layout()
{
    auto* buttons = new QVBoxLayout();
    ListEdit_Buttons_Place(buttons);
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_title_Label, 0, 0);
    grid->addWidget(m_tableView, 1, 0);
    grid->addLayout(buttons, 1, 1);
}

bool PwcOperationEdit_Control::InputParam_Set(EPwcCleanType cleanType, int32_t cleanParamIndex)
{
    m_cleanType = cleanType;
    m_cleanParamIndex = cleanParamIndex;
    OperationList_Update(0);
    return true;
}

int PwcOperationEdit_Control::CurrentRow_Get() const
{
    const QModelIndex current = m_tableView->currentIndex();
    return current.isValid() ? current.row() : -1;
}

bool PwcOperationEdit_Control::OperationList_Update(int row)
{
    m_model->clear();
    m_model->setColumnCount(2);
    m_model->setHorizontalHeaderItem(0, new QStandardItem(LumbrelText::Text(276)));
    m_model->setHorizontalHeaderItem(1, new QStandardItem(LumbrelText::Text(75)));
    m_tableView->setColumnWidth(0, 100);
    m_tableView->setColumnWidth(1, 400);
    const CPWCConfigCleanData_Sub* procedure = PwcOperationEdit_Procedure(m_cleanType, m_cleanParamIndex);
    if (procedure == nullptr)
        return false;
    for (const PWCParam_Base* step : procedure->VecPWCParam_Get())
    {
        auto* type = new QStandardItem(QString::fromStdWString(Enum_2_String::from_EPWCOperationType(step->type())));
        auto* content = new QStandardItem(QString::fromStdWString(step->to_string_Content()));
        type->setTextAlignment(Qt::AlignCenter);
        content->setTextAlignment(Qt::AlignCenter);
        m_model->appendRow({type, content});
    }
    if (m_model->rowCount() > 0)
    {
        m_tableView->selectRow(std::min(std::max(row, 0), m_model->rowCount() - 1));
        m_tableView->scrollTo(m_tableView->currentIndex());
    }
    return true;
}

bool PwcOperationEdit_Control::m_button_Add_clicked()
{
    KLOG_SCOPE();
    CPWCConfigCleanData_Sub* procedure = PwcOperationEdit_Procedure(m_cleanType, m_cleanParamIndex);
    if (procedure == nullptr)
        return false;
    PwcOperationType_Control typeDialog(this);
    if (typeDialog.exec() != QDialog::Accepted)
        return false;
    PwcOperationSingle_Control stepDialog(this);
    stepDialog.Initialize(typeDialog.OperationType_Get());
    if (stepDialog.exec() != QDialog::Accepted)
        return false;
    PWCParam_Base* out = nullptr;
    const bool got = stepDialog.PWCParam_Get(out);
    // The settings keep a copy of what they store.
    const std::unique_ptr<PWCParam_Base> record(out);
    if (!got)
    {
        KLOG(Error) << "failure: PWCParam_Get";
        return false;
    }
    if (!procedure->OperationParam_Add(record.get()))
    {
        KLOG(Error) << "failure: OperationParam_Add";
        return false;
    }
    if (!PwcOperationEdit_Save())
        return false;
    OperationList_Update(procedure->Step_Count() - 1);
    return true;
}

bool PwcOperationEdit_Control::m_button_Edit_clicked()
{
    KLOG_SCOPE();
    const int row = CurrentRow_Get();
    if (row < 0)
        return false;
    CPWCConfigCleanData_Sub* procedure = PwcOperationEdit_Procedure(m_cleanType, m_cleanParamIndex);
    const PWCParam_Base* stored = procedure ? procedure->PWCParam_Get(row) : nullptr;
    if (stored == nullptr)
    {
        KLOG(Error) << "failure: no step " << row;
        return false;
    }
    PwcOperationSingle_Control stepDialog(this);
    stepDialog.Initialize(stored->type());
    stepDialog.PWCParam_Set(stored);
    if (stepDialog.exec() != QDialog::Accepted)
        return false;
    PWCParam_Base* out = nullptr;
    const bool got = stepDialog.PWCParam_Get(out);
    const std::unique_ptr<PWCParam_Base> record(out);
    if (!got)
    {
        KLOG(Error) << "failure: PWCParam_Get";
        return false;
    }
    if (!procedure->PWCParam_Set(row, record.get()))
    {
        KLOG(Error) << "failure: PWCParam_Set " << row;
        return false;
    }
    if (!PwcOperationEdit_Save())
        return false;
    OperationList_Update(row);
    return true;
}

// One change of the selected step's place in the list: the store's operation on that row, then the
// save and the list shown again with rowAfter selected.
bool PwcOperationEdit_Control::Operation_Apply(bool (CPWCConfigCleanData_Sub::*operation)(int), const char* name,
                                               int row, int rowAfter)
{
    CPWCConfigCleanData_Sub* procedure = PwcOperationEdit_Procedure(m_cleanType, m_cleanParamIndex);
    if (procedure == nullptr || !(procedure->*operation)(row))
    {
        KLOG(Error) << "failure: " << name << " " << row;
        return false;
    }
    if (!PwcOperationEdit_Save())
        return false;
    OperationList_Update(rowAfter);
    return true;
}

bool PwcOperationEdit_Control::m_button_Delete_clicked()
{
    KLOG_SCOPE();
    const int row = CurrentRow_Get();
    if (row < 0)
        return false;
    return Operation_Apply(&CPWCConfigCleanData_Sub::PWCParam_Remove, "PWCParam_Remove", row, row);
}

bool PwcOperationEdit_Control::m_button_MoveUp_clicked()
{
    KLOG_SCOPE();
    const int row = CurrentRow_Get();
    if (row < 1)
        return false;
    return Operation_Apply(&CPWCConfigCleanData_Sub::PWCParam_MoveUp, "PWCParam_MoveUp", row, row - 1);
}

bool PwcOperationEdit_Control::m_button_MoveDown_clicked()
{
    KLOG_SCOPE();
    const int row = CurrentRow_Get();
    if (row < 0 || row >= m_model->rowCount() - 1)
        return false;
    return Operation_Apply(&CPWCConfigCleanData_Sub::PWCParam_MoveDown, "PWCParam_MoveDown", row, row + 1);
}

bool PwcOperationEdit_Control::m_button_Copy_clicked()
{
    KLOG_SCOPE();
    const int row = CurrentRow_Get();
    if (row < 0)
        return false;
    CPWCConfigCleanData_Sub* procedure = PwcOperationEdit_Procedure(m_cleanType, m_cleanParamIndex);
    const PWCParam_Base* stored = procedure ? procedure->PWCParam_Get(row) : nullptr;
    if (stored == nullptr)
    {
        KLOG(Error) << "failure: no step " << row;
        return false;
    }
    if (!procedure->OperationParam_Add(stored))
    {
        KLOG(Error) << "failure: OperationParam_Add";
        return false;
    }
    if (!PwcOperationEdit_Save())
        return false;
    OperationList_Update(procedure->Step_Count() - 1);
    return true;
}

bool PwcOperationEdit_Control::m_button_Execute_clicked()
{
    KLOG_SCOPE();
    const int row = CurrentRow_Get();
    if (row < 0 || PS_Helper::Fallowmere_Get() != EFallowmere::Ready)
    {
        TolvUIHelper::MsgBox_Failure(this);
        return false;
    }
    if (!PWC_Helper::SingleOperation(true, m_cleanType, m_cleanParamIndex, row, true))
    {
        KLOG(Error) << "failure: SingleOperation " << row;
        return false;
    }
    return true;
}
