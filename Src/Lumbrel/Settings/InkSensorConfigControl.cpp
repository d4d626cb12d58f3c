#include "InkSensorConfigControl.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>

#include "CCustomBoostLog.h"
#include "EColorCode.h"
#include "EnumHelper.h"
#include "GC_Helper.h"
#include "LumbrelText.h"
#include "StaticHelper_QT.h"

namespace
{
// The sub-tank colours the editor offers, in its order.
constexpr EColorCode InkSensorConfigControl_Colors[] = {
    EColorCode::Y,   EColorCode::M,   EColorCode::C,   EColorCode::K,   EColorCode::W,   EColorCode::V,
    EColorCode::Or,  EColorCode::Gr,  EColorCode::Ly,  EColorCode::Lm,  EColorCode::Lc,  EColorCode::Lk,
    EColorCode::Lly, EColorCode::Llm, EColorCode::Llc, EColorCode::Llk, EColorCode::Wx,  EColorCode::Sp1,
    EColorCode::Sp2, EColorCode::Sp3, EColorCode::Sp4, EColorCode::Sp5, EColorCode::Sp6, EColorCode::Sp7,
    EColorCode::Sp8, EColorCode::Sp9};
constexpr int InkSensorConfigControl_SensorCount = 10;

QString InkSensorConfigControl_ColorName(EColorCode code)
{
    return QString::fromStdWString(EnumHelper::Enum2WString_Eng(code));
}

QStandardItem* InkSensorConfigControl_Cell(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}
} // namespace

std::wstring Int32_2_WString_ZeroFill(int value, int width, int base, bool showBase)
{
    if (base < 2 || base > 36)
        base = 10;
    const QString digits = QString::number(value, base);
    std::wstring text = digits.toStdWString();
    if (width > 0 && static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<size_t>(width) - text.size(), L'0');
    if (base == 16 && showBase)
        text.insert(0, L"0x");
    return text;
}

InkSensorConfigControl_Single::InkSensorConfigControl_Single(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    Initialize_Control();
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_colorCode_Label, 0, 0);
    grid->addWidget(m_colorCode_ComboBox, 0, 1);
    grid->addWidget(m_sensorIndex_Label, 1, 0);
    grid->addWidget(m_sensorIndex_ComboBox, 1, 1);
    grid->addWidget(m_button_OK, 2, 0, 1, 2, Qt::AlignRight);
}

InkSensorConfigControl_Single::~InkSensorConfigControl_Single() = default;

void InkSensorConfigControl_Single::Initialize_Control()
{
    m_colorCode_Label = new QLabel(LumbrelText::Text(64), this);
    m_colorCode_ComboBox = new QComboBox(this);
    for (const EColorCode code : InkSensorConfigControl_Colors)
        m_colorCode_ComboBox->addItem(InkSensorConfigControl_ColorName(code), static_cast<int>(code));
    m_sensorIndex_Label = new QLabel(LumbrelText::Text(375), this);
    m_sensorIndex_ComboBox = new QComboBox(this);
    for (int i = 0; i < InkSensorConfigControl_SensorCount; ++i)
        m_sensorIndex_ComboBox->addItem(QString::number(i), i);
    m_button_OK = new QPushButton(LumbrelText::Text(287), this);
    connect(m_button_OK, &QPushButton::clicked, this, &QDialog::accept);
}

SInkTankParam InkSensorConfigControl_Single::InkTankParam_Get() const
{
    SInkTankParam param;
    param.colorCode = static_cast<EColorCode>(m_colorCode_ComboBox->currentData().toInt());
    param.sensorIndex = m_sensorIndex_ComboBox->currentData().toInt();
    return param;
}

void InkSensorConfigControl_Single::InkTankParam_Set(const SInkTankParam& param)
{
    // A colour or sensor the boxes do not offer becomes their last item, so that OK without a change
    // stores the entry as it was.
    StaticHelper_QT::ComboBox_SelectOrAppend(m_colorCode_ComboBox, EnumHelper::Enum2WString_Eng(param.colorCode),
                                             QVariant(static_cast<int>(param.colorCode)));
    StaticHelper_QT::ComboBox_SelectOrAppend(m_sensorIndex_ComboBox,
                                             Int32_2_WString_ZeroFill(param.sensorIndex, 0, 10, false),
                                             QVariant(static_cast<int>(param.sensorIndex)));
}

InkSensorConfigControl::InkSensorConfigControl(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize_Control();
    auto* buttons = new QVBoxLayout();
    for (QPushButton* button : {m_button_Add, m_button_Edit, m_button_Delete, m_button_MoveUp, m_button_MoveDown})
        buttons->addWidget(button);
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_tableView, 0, 0);
    grid->addLayout(buttons, 0, 1, Qt::AlignTop);
    setWindowTitle(LumbrelText::Join({208, 375}));
}

InkSensorConfigControl::~InkSensorConfigControl() = default;

void InkSensorConfigControl::Initialize_Control()
{
    m_tableView = new QTableView(this);
    connect(m_tableView, &QTableView::doubleClicked, this, &InkSensorConfigControl::button_Edit_clicked);
    m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_model = new QStandardItemModel(this);
    // Filled before the view takes it: the page opens with no row selected.
    Update_ConfigFile_2_UI(0);
    m_tableView->setModel(m_model);
    m_tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tableView->horizontalHeader()->setStretchLastSection(true);
    const std::pair<QPushButton**, int> buttons[] = {
        {&m_button_Add, 9}, {&m_button_Edit, 123}, {&m_button_Delete, 98}, {&m_button_MoveUp, 274}, {&m_button_MoveDown, 270}};
    for (const auto& [button, text] : buttons)
        *button = new QPushButton(LumbrelText::Text(text), this);
    connect(m_button_Add, &QPushButton::clicked, this, &InkSensorConfigControl::button_Add_clicked);
    connect(m_button_Edit, &QPushButton::clicked, this, &InkSensorConfigControl::button_Edit_clicked);
    connect(m_button_Delete, &QPushButton::clicked, this, &InkSensorConfigControl::button_Delete_clicked);
    connect(m_button_MoveUp, &QPushButton::clicked, this, &InkSensorConfigControl::button_MoveUp_clicked);
    connect(m_button_MoveDown, &QPushButton::clicked, this, &InkSensorConfigControl::button_MoveDown_clicked);
}

void InkSensorConfigControl::Update_ConfigFile_2_UI(int row)
{
    m_model->clear();
    m_model->setColumnCount(2);
    m_model->setHorizontalHeaderLabels({LumbrelText::Text(64), LumbrelText::Text(375)});
    for (const SInkTankParam& tank : GC_InkSensor_SubTank().VecInkTankParam_Get())
        m_model->appendRow({InkSensorConfigControl_Cell(InkSensorConfigControl_ColorName(tank.colorCode)),
                            InkSensorConfigControl_Cell(
                                QString::fromStdWString(Int32_2_WString_ZeroFill(tank.sensorIndex, 0, 10, false)))});
    if (row >= 0 && row < m_model->rowCount() && m_tableView->model() == m_model)
    {
        m_tableView->selectRow(row);
        m_tableView->scrollTo(m_model->index(row, 0));
    }
}

int InkSensorConfigControl::CurrentRow() const
{
    // Only a selected row counts: after a refill without selection nothing is current.
    const QModelIndexList rows = m_tableView->selectionModel() ? m_tableView->selectionModel()->selectedRows()
                                                               : QModelIndexList();
    return rows.isEmpty() ? -1 : rows.first().row();
}

bool InkSensorConfigControl::List_Store(const std::vector<SInkTankParam>& list, int row)
{
    KLOG_SCOPE();
    if (!GC_InkSensor_SubTank().VecInkTankParam_Set(list))
    {
        KLOG(Error) << "failure";
        return false;
    }
    Update_ConfigFile_2_UI(std::min(row, static_cast<int>(list.size()) - 1));
    return true;
}

void InkSensorConfigControl::button_Add_clicked()
{
    KLOG_SCOPE();
    InkSensorConfigControl_Single dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!GC_InkSensor_SubTank().InkTankParam_Add(dialog.InkTankParam_Get()))
    {
        KLOG(Error) << "failure";
        return;
    }
    const int row = m_model->rowCount();
    Update_ConfigFile_2_UI(row);
}

void InkSensorConfigControl::button_Edit_clicked()
{
    const int row = CurrentRow();
    std::vector<SInkTankParam> list = GC_InkSensor_SubTank().VecInkTankParam_Get();
    if (row < 0 || static_cast<size_t>(row) >= list.size())
        return;
    InkSensorConfigControl_Single dialog(this);
    dialog.InkTankParam_Set(list[static_cast<size_t>(row)]);
    if (dialog.exec() != QDialog::Accepted)
        return;
    list[static_cast<size_t>(row)] = dialog.InkTankParam_Get();
    List_Store(list, row);
}

void InkSensorConfigControl::button_Delete_clicked()
{
    const int row = CurrentRow();
    std::vector<SInkTankParam> list = GC_InkSensor_SubTank().VecInkTankParam_Get();
    if (row < 0 || static_cast<size_t>(row) >= list.size())
        return;
    list.erase(list.begin() + row);
    List_Store(list, row);
}

void InkSensorConfigControl::button_MoveUp_clicked()
{
    const int row = CurrentRow();
    std::vector<SInkTankParam> list = GC_InkSensor_SubTank().VecInkTankParam_Get();
    if (row <= 0 || static_cast<size_t>(row) >= list.size())
        return;
    std::swap(list[static_cast<size_t>(row)], list[static_cast<size_t>(row) - 1]);
    List_Store(list, row - 1);
}

void InkSensorConfigControl::button_MoveDown_clicked()
{
    const int row = CurrentRow();
    std::vector<SInkTankParam> list = GC_InkSensor_SubTank().VecInkTankParam_Get();
    if (row < 0 || static_cast<size_t>(row) + 1 >= list.size())
        return;
    std::swap(list[static_cast<size_t>(row)], list[static_cast<size_t>(row) + 1]);
    List_Store(list, row + 1);
}
