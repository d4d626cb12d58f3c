/*
 * Lists the procedures of the stored clean type and turns button presses into changes of the
 * shared settings or a run. Handlers that change something take the current type and row, call the
 * settings and then rebuild the list through CleanParamList_Update, whose selection tells
 * listeners which procedure to show. The table holds only names: its row number is the index into
 * the settings' procedure array, so both must keep the same order. The list is read by the stored
 * clean type while the actions use the selector's, so the two have to agree.
 */
#include "PwcConfigEdit_Control.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "CCustomBoostLog.h"
#include "CSerialize_PWCConfigTool.h"
#include "EFallowmere.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "LumbrelText.h"
#include "PS_Helper.h"
#include "PWC_Helper.h"
#include "PwcCleanType_Items.h"
#include "PwcCopyCleanParam_Control.h"
#include "TolvUIHelper.h"

PwcConfigEdit_Control::PwcConfigEdit_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize_Control();
    Initialize_Layout();
}

void PwcConfigEdit_Control::Initialize_Control()
{
    KLOG_SCOPE();
    m_cleanType_Label = new QLabel(LumbrelText::Text(265), this);
    m_cleanType_Control = new QComboBox(this);
    PwcCleanType_Items::Fill(m_cleanType_Control);
    CSerialize_PWCConfigTool& tool = GC_Helper::PWCConfigTool();
    const EPwcCleanType stored = tool.PwcConfigToolCommon_Get().cleanType;
    const int storedIndex = m_cleanType_Control->findData(static_cast<int>(stored));
    // findData gives -1 for a type that has no item.
    if (storedIndex >= 0)
    {
        m_cleanType_Control->setCurrentIndex(storedIndex);
    }
    else
    {
        // A stored type this selector does not offer: the list, the selector and the actions must agree
        // on one type, so the selector's first type becomes the stored one.
        SPwcConfigToolCommon common = tool.PwcConfigToolCommon_Get();
        // Filling the empty box has already made its first item current, so there is a type to
        // read here.
        common.cleanType = CurrentCleanType_Get();
        if (!tool.PwcConfigToolCommon_Set(common))
            KLOG(Error) << "failure: the clean type " << static_cast<int>(common.cleanType) << " was not stored";
    }
    // Connected only after the starting selection is made. Earlier, setCurrentIndex could run the
    // slot, which rebuilds the list through a model that ListEdit_Create has yet to make.
    connect(m_cleanType_Control, &QComboBox::currentTextChanged, this,
            &PwcConfigEdit_Control::m_cleanType_Control_currentTextChanged);

    ListEdit_Create(this, false);
    m_tableView->setMinimumWidth(600);
    // The view gets the selection model for these items from setModel inside ListEdit_Create, so
    // this must come afterwards. Setting another model later would replace the selection model and
    // lose the connection.
    connect(m_tableView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &PwcConfigEdit_Control::TableView_currentRowChanged);

    // This first fill emits CurrentCleanParam_Changed inside the constructor, before an owner can
    // connect to it. An owner gets the starting state from CurrentCleanType_Get and
    // CurrentItemIndex_Get.
    CleanParamList_Update(0);
}

void PwcConfigEdit_Control::Initialize_Layout()
{
    auto* typeRow = new QHBoxLayout();
    typeRow->addWidget(m_cleanType_Label);
    typeRow->addWidget(m_cleanType_Control);
    auto* buttons = new QVBoxLayout();
    ListEdit_Buttons_Place(buttons);
    auto* grid = new QGridLayout(this);
    grid->addLayout(typeRow, 0, 0, Qt::AlignLeft);
    grid->addWidget(m_tableView, 1, 0);
    grid->addLayout(buttons, 1, 1);
}

EPwcCleanType PwcConfigEdit_Control::CurrentCleanType_Get() const
{
    if (m_cleanType_Control->currentIndex() < 0)
        return EPwcCleanType::None;
    return static_cast<EPwcCleanType>(m_cleanType_Control->currentData().toInt());
}

int PwcConfigEdit_Control::CurrentItemIndex_Get() const
{
    const QModelIndex current = m_tableView->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void PwcConfigEdit_Control::CleanParamList_Update(int row)
{
    // clear() also drops the column and its header, hence the two lines below. It resets the
    // model, so the view loses its current index without a currentRowChanged signal. That is why
    // the empty case further down emits by itself, and why selecting the same row again is
    // reported again.
    m_model->clear();
    m_model->setColumnCount(1);
    m_model->setHorizontalHeaderItem(0, new QStandardItem(LumbrelText::Text(276)));
    const CSerialize_PWCConfigTool& tool = GC_Helper::PWCConfigTool();
    // A null result, when the settings have no data for the type, is treated like an empty list.
    if (const CPWCConfigCleanData* data = tool.PWCConfigCleanData_Get(tool.PwcConfigToolCommon_Get().cleanType))
    {
        for (const CPWCConfigCleanData_Sub& procedure : data->ConfigCleanData_Sub_Array_Get())
        {
            auto* item = new QStandardItem(QString::fromStdWString(procedure.NameKey_Get()));
            item->setTextAlignment(Qt::AlignCenter);
            m_model->appendRow(item);
        }
    }
    // Set at each fill because the column has just been made anew.
    m_tableView->setColumnWidth(0, 400);
    if (m_model->rowCount() == 0)
    {
        // With no row to select, the table sends nothing, so listeners are told here that there is
        // no procedure to show.
        emit CurrentCleanParam_Changed(CurrentCleanType_Get(), -1);
        return;
    }
    // Clamps the wanted row to the list. After the last of 5 procedures (row 4) is deleted, 4 rows
    // remain and min(max(4, 0), 3) selects row 3. The return above keeps the upper bound from
    // becoming -1.
    m_tableView->selectRow(std::min(std::max(row, 0), m_model->rowCount() - 1));
    m_tableView->scrollTo(m_tableView->currentIndex());
}

bool PwcConfigEdit_Control::TableView_currentRowChanged(const QModelIndex& current, const QModelIndex&)
{
    emit CurrentCleanParam_Changed(CurrentCleanType_Get(), current.isValid() ? current.row() : -1);
    return true;
}

bool PwcConfigEdit_Control::m_cleanType_Control_currentTextChanged(const QString&)
{
    KLOG_SCOPE();
    CSerialize_PWCConfigTool& tool = GC_Helper::PWCConfigTool();
    SPwcConfigToolCommon common = tool.PwcConfigToolCommon_Get();
    common.cleanType = CurrentCleanType_Get();
    // The type is stored before the refresh because CleanParamList_Update reads it from the
    // settings, not from the selector; in the reverse order the previous type's procedures would
    // be listed.
    if (!tool.PwcConfigToolCommon_Set(common))
    {
        KLOG(Error) << "failure: PwcConfigToolCommon_Set";
        return false;
    }
    CleanParamList_Update(0);
    return true;
}

bool PwcConfigEdit_Control::Name_Ask(const QString& preset, QString& name)
{
    // Without a parent, as a window of its own over the tool.
    QInputDialog dialog;
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(LumbrelText::Text(276));
    dialog.setLabelText(LumbrelText::Text(276));
    dialog.setOkButtonText(LumbrelText::Text(287));
    dialog.setCancelButtonText(LumbrelText::Text(50));
    dialog.setTextValue(preset);
    // On cancel, name is left as the caller passed it.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    name = dialog.textValue();
    return true;
}

bool PwcConfigEdit_Control::m_button_Add_clicked()
{
    KLOG_SCOPE();
    QString name;
    if (!Name_Ask(QString(), name))
        return false;
    const EPwcCleanType type = CurrentCleanType_Get();
    CSerialize_PWCConfigTool& tool = GC_Helper::PWCConfigTool();
    // A name may occur once per clean type, so a taken one is refused before anything is added.
    if (tool.CleanParam_Exist(type, name.toStdWString()))
    {
        TolvUIHelper::MsgBox_Failure(this);
        return false;
    }
    if (!tool.CleanParam_Add(type, name.toStdWString()))
    {
        KLOG(Error) << "failure: CleanParam_Add";
        return false;
    }
    // Selects the last row: with a count of 4 after the addition, that is row 3.
    CleanParamList_Update(tool.CleanParam_Count(type) - 1);
    return true;
}

bool PwcConfigEdit_Control::m_button_Edit_clicked()
{
    KLOG_SCOPE();
    const int row = CurrentItemIndex_Get();
    if (row < 0)
        return false;
    const EPwcCleanType type = CurrentCleanType_Get();
    CSerialize_PWCConfigTool& tool = GC_Helper::PWCConfigTool();
    CPWCConfigCleanData* data = tool.PWCConfigCleanData_Get(type);
    // This pointer is held while the name dialog runs, so the procedure array must not change in
    // the meantime.
    CPWCConfigCleanData_Sub* procedure = data ? data->CleanData_Sub_Get(row) : nullptr;
    if (procedure == nullptr)
    {
        KLOG(Error) << "failure: no procedure " << row;
        return false;
    }
    QString name;
    if (!Name_Ask(QString::fromStdWString(procedure->NameKey_Get()), name))
        return false;
    if (tool.CleanParam_Exist(type, name.toStdWString()))
    {
        TolvUIHelper::MsgBox_Failure(this);
        return false;
    }
    // The name is set directly on the procedure object, so this handler has to save the settings
    // itself.
    procedure->NameKey_Set(name.toStdWString());
    if (!tool.Serialize())
    {
        KLOG(Error) << "failure: Serialize";
        return false;
    }
    CleanParamList_Update(row);
    return true;
}

// One change of the selected procedure's place in the list: the settings' operation on that row,
// then the save and the list shown again with rowAfter selected.
bool PwcConfigEdit_Control::CleanParam_Apply(bool (CPWCConfigCleanData::*operation)(int), const char* name, int row,
                                             int rowAfter)
{
    CSerialize_PWCConfigTool& tool = GC_Helper::PWCConfigTool();
    CPWCConfigCleanData* data = tool.PWCConfigCleanData_Get(CurrentCleanType_Get());
    // The null test comes first, as a member pointer needs an object to be called on. If the
    // operation fails, nothing is saved and the list stays as shown.
    if (data == nullptr || !(data->*operation)(row))
    {
        KLOG(Error) << "failure: " << name << " " << row;
        return false;
    }
    if (!tool.Serialize())
    {
        KLOG(Error) << "failure: Serialize";
        return false;
    }
    CleanParamList_Update(rowAfter);
    return true;
}

bool PwcConfigEdit_Control::m_button_Delete_clicked()
{
    KLOG_SCOPE();
    const int row = CurrentItemIndex_Get();
    if (row < 0)
        return false;
    if (QMessageBox::question(this, QStringLiteral("Title"), LumbrelText::Text(98) + QStringLiteral("?"),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return false;
    // The row is also the one to select afterwards, since the next procedure takes over the
    // removed one's index; past the end, the list update clamps it.
    return CleanParam_Apply(&CPWCConfigCleanData::CleanParam_Remove, "CleanParam_Remove", row, row);
}

bool PwcConfigEdit_Control::m_button_MoveUp_clicked()
{
    KLOG_SCOPE();
    const int row = CurrentItemIndex_Get();
    // Covers both no selection (-1) and the top row, which has no place above it.
    if (row <= 0)
        return false;
    return CleanParam_Apply(&CPWCConfigCleanData::CleanParam_MoveUp, "CleanParam_MoveUp", row, row - 1);
}

bool PwcConfigEdit_Control::m_button_MoveDown_clicked()
{
    KLOG_SCOPE();
    const int row = CurrentItemIndex_Get();
    // The last row cannot go down: with 5 rows, row 4 is refused, while row 3 moves to 4 and stays
    // selected there.
    if (row < 0 || row >= m_model->rowCount() - 1)
        return false;
    return CleanParam_Apply(&CPWCConfigCleanData::CleanParam_MoveDown, "CleanParam_MoveDown", row, row + 1);
}

bool PwcConfigEdit_Control::m_button_Copy_clicked()
{
    KLOG_SCOPE();
    const int row = CurrentItemIndex_Get();
    if (row < 0 || row >= m_model->rowCount())
        return false;
    PwcCopyCleanParam_Control dialog(this);
    // Offers the shown type first, so accepting at once copies within the same list.
    dialog.CleanType_Set(CurrentCleanType_Get());
    if (dialog.exec() != QDialog::Accepted || dialog.CleanType_Get() == EPwcCleanType::None)
        return false;
    if (!GC_Helper::PWCConfigTool().CleanParam_Copy(CurrentCleanType_Get(), row, dialog.CleanType_Get()))
    {
        KLOG(Error) << "failure: CleanParam_Copy " << row;
        return false;
    }
    // The copy may have gone into the shown type, so the list is rebuilt; the source procedure
    // stays selected.
    CleanParamList_Update(row);
    return true;
}

bool PwcConfigEdit_Control::m_button_Execute_clicked()
{
    KLOG_SCOPE();
    const int row = CurrentItemIndex_Get();
    // A missing selection and a state other than Ready get the same message, and nothing is
    // started.
    if (row < 0 || row >= m_model->rowCount() || PS_Helper::Fallowmere_Get() != EFallowmere::Ready)
    {
        TolvUIHelper::MsgBox_Failure(this);
        return false;
    }
    // The run is given the type and row, not the procedure itself, so the table row must match the
    // index in the settings.
    if (!PWC_Helper::MultipleOperation(true, CurrentCleanType_Get(), row, EFallowmere::Clean, true))
    {
        KLOG(Error) << "failure: MultipleOperation " << row;
        return false;
    }
    return true;
}
