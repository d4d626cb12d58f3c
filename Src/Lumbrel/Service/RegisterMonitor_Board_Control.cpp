#include "RegisterMonitor_Board_Control.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

#include "CCustomBoostLog.h"
#include "DDL_Helper.h"
#include "StaticHelper_QT.h"
#include "StringUtils.h"
#include "TolvUIHelper.h"

namespace
{
constexpr unsigned RegisterMonitor_Board_Control_ReadWait_ms = 2000;
constexpr uint32_t RegisterMonitor_Board_Control_StopWait_ms = 3000;
} // namespace

RegisterMonitor_Board_Control::RegisterMonitor_Board_Control(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
}

RegisterMonitor_Board_Control::~RegisterMonitor_Board_Control()
{
    // The pass ends before the page it notifies.
    m_readRegister_Thread.reset();
}

bool RegisterMonitor_Board_Control::Initialize(const SRegParam_Board& param)
{
    {
        const std::lock_guard<std::mutex> lock(m_regParam_Board_lock);
        m_regParam_Board = param;
    }
    connect(this, &RegisterMonitor_Board_Control::signal_Update_tableView_model, this,
            &RegisterMonitor_Board_Control::update_tableView_model);
    Initialize_Control();
    auto* grid = new QGridLayout(this);
    if (m_tableView != nullptr)
        grid->addWidget(m_tableView, 0, 0);
    auto* buttons = new QHBoxLayout();
    for (QPushButton* button : {m_button_Edit, m_button_ReadCurrentRow, m_button_ReadAll, m_button_Stop})
    {
        if (button != nullptr)
            buttons->addWidget(button, 0, Qt::AlignRight);
    }
    grid->addLayout(buttons, 1, 0, Qt::AlignRight);
    return true;
}

bool RegisterMonitor_Board_Control::Initialize_Thread()
{
    KLOG_SCOPE();
    m_readRegister_Thread = std::make_unique<ReadRegister_Thread>();
    m_readRegister_Thread_running = m_readRegister_Thread.get();
    const auto connection =
        m_readRegister_Thread->connect_RunAction([this](ReadRegister_Thread::EActionType action, int index) {
            return ReadRegister_Thread_RunAction(action, index);
        });
    if (!connection.connected())
    {
        KLOG(Error) << "failure: the pass's notification";
        return false;
    }
    return true;
}

bool RegisterMonitor_Board_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_RegisterMonitor_Board::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure: the page's texts";
        return false;
    }
    if (!Initialize_Thread())
    {
        KLOG(Error) << "failure: the reading thread";
        return false;
    }
    m_tableView = new QTableView(this);
    m_tableView->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tableView->setStyleSheet("QTableView{selection-color: black; selection-background-color: rgb(144, 238, 144);}");
    m_model = new QStandardItemModel(this);
    m_tableView->setModel(m_model);
    update_tableView_model(0);

    m_button_Edit = StaticHelper_QT::button_create(m_displayData.buttonText1, this);
    m_button_ReadCurrentRow = StaticHelper_QT::button_create(m_displayData.buttonText2, this);
    m_button_ReadAll = StaticHelper_QT::button_create(m_displayData.buttonText3, this);
    m_button_Stop = StaticHelper_QT::button_create(m_displayData.buttonText4, this);
    connect(m_button_Edit, &QPushButton::clicked, this, &RegisterMonitor_Board_Control::m_button_Edit_clicked);
    connect(m_button_ReadCurrentRow, &QPushButton::clicked, this,
            &RegisterMonitor_Board_Control::m_button_ReadCurrentRow_clicked);
    connect(m_button_ReadAll, &QPushButton::clicked, this, &RegisterMonitor_Board_Control::m_button_ReadAll_clicked);
    connect(m_button_Stop, &QPushButton::clicked, this, &RegisterMonitor_Board_Control::m_button_Stop_clicked);
    return true;
}

bool RegisterMonitor_Board_Control::update_tableView_model(int selectedRowIndex)
{
    if (m_model == nullptr)
        return true;
    std::vector<SRegParam> registers;
    {
        const std::lock_guard<std::mutex> lock(m_regParam_Board_lock);
        registers = m_regParam_Board.regParam_list;
    }
    m_model->clear();
    m_model->setColumnCount(5);
    m_model->setHorizontalHeaderLabels({"Name", "Address", "Value(Dec)", "Value(Hex)", "Status"});
    for (size_t i = 0; i < registers.size(); ++i)
    {
        const SRegParam& reg = registers[i];
        const int row = static_cast<int>(i);
        m_model->setItem(
            row, 0,
            new QStandardItem(QString::fromStdWString(StringUtils::string_2_wstring(reg.name, CCharSetName::GBK))));
        m_model->setItem(row, 1, new QStandardItem(QString::asprintf("0x%04X", reg.address)));
        m_model->setItem(row, 2, new QStandardItem(QString::number(reg.value)));
        m_model->setItem(row, 3, new QStandardItem(QString::asprintf("0x%08X", reg.value)));
        m_model->setItem(row, 4, new QStandardItem(reg.readOk ? QStringLiteral("true") : QStringLiteral("false")));
    }
    m_tableView->resizeColumnsToContents();
    if (selectedRowIndex >= 0 && selectedRowIndex < m_model->rowCount())
    {
        m_tableView->selectRow(selectedRowIndex);
        m_tableView->scrollTo(m_tableView->currentIndex());
    }
    return true;
}

int RegisterMonitor_Board_Control::selectedRowIndex_get() const
{
    if (m_tableView == nullptr)
        return -1;
    const QModelIndex current = m_tableView->currentIndex();
    return current.isValid() && current.row() >= 0 ? current.row() : -1;
}

bool RegisterMonitor_Board_Control::ReadRegister_Thread_RunAction(ReadRegister_Thread::EActionType action, int index)
{
    if (action != ReadRegister_Thread::EActionType::Register_Read)
        return true;
    {
        const std::lock_guard<std::mutex> lock(m_regParam_Board_lock);
        m_regParam_Board = m_readRegister_Thread_running->regParam_Board();
    }
    emit signal_Update_tableView_model(index);
    return true;
}

bool RegisterMonitor_Board_Control::m_button_ReadAll_clicked()
{
    KLOG_SCOPE();
    SRegParam_Board board;
    {
        const std::lock_guard<std::mutex> lock(m_regParam_Board_lock);
        board = m_regParam_Board;
    }
    if (m_readRegister_Thread == nullptr || !m_readRegister_Thread->Create(board))
    {
        KLOG(Error) << "failure: the pass did not start";
        TolvUIHelper::MsgBox_Failure(this);
    }
    return true;
}

bool RegisterMonitor_Board_Control::m_button_ReadCurrentRow_clicked()
{
    KLOG_SCOPE();
    const int row = selectedRowIndex_get();
    SRegParam_Board board;
    {
        const std::lock_guard<std::mutex> lock(m_regParam_Board_lock);
        board = m_regParam_Board;
    }
    if (row < 0 || row >= static_cast<int>(board.regParam_list.size()))
    {
        KLOG(Error) << "failure: no register selected";
        TolvUIHelper::MsgBox_Failure(this);
        return false;
    }
    SRegParam& reg = board.regParam_list[static_cast<size_t>(row)];
    unsigned value = reg.value;
    const bool read =
        DDL_Helper::Reg_Read(board.deviceIndex, static_cast<EBoardType>(board.boardType), board.boardIndex, reg.address,
                             value, RegisterMonitor_Board_Control_ReadWait_ms);
    {
        const std::lock_guard<std::mutex> lock(m_regParam_Board_lock);
        if (static_cast<size_t>(row) < m_regParam_Board.regParam_list.size())
        {
            m_regParam_Board.regParam_list[static_cast<size_t>(row)].readOk = read;
            m_regParam_Board.regParam_list[static_cast<size_t>(row)].value = value;
        }
    }
    update_tableView_model(row);
    return true;
}

bool RegisterMonitor_Board_Control::m_button_Stop_clicked()
{
    KLOG_SCOPE();
    if (m_readRegister_Thread == nullptr ||
        !m_readRegister_Thread->StopAndWaitExit(RegisterMonitor_Board_Control_StopWait_ms))
    {
        KLOG(Error) << "failure: the pass did not stop";
        TolvUIHelper::MsgBox_Failure(this);
        return false;
    }
    return true;
}

bool RegisterMonitor_Board_Control::m_button_Edit_clicked()
{
    KLOG_SCOPE();
    SOpRegParam param;
    {
        const std::lock_guard<std::mutex> lock(m_regParam_Board_lock);
        param.deviceIndex = m_regParam_Board.deviceIndex;
        param.boardType = static_cast<uint8_t>(m_regParam_Board.boardType & 0xFF);
        param.boardIndex = static_cast<uint8_t>(m_regParam_Board.boardIndex & 0xFF);
        const int row = selectedRowIndex_get();
        if (row >= 0 && static_cast<size_t>(row) < m_regParam_Board.regParam_list.size())
        {
            param.address = m_regParam_Board.regParam_list[static_cast<size_t>(row)].address;
            param.value = m_regParam_Board.regParam_list[static_cast<size_t>(row)].value;
        }
    }
    OpRegValue_Control dialog(this);
    const boost::signals2::scoped_connection connection =
        dialog.connect_RunAction([this](OpRegValue_Control::EActionType action, SOpRegParam changed) {
            return OpRegValue_Control_RunAction(action, changed);
        });
    if (!dialog.opRegParam_Set(param))
    {
        KLOG(Error) << "failure: the dialog refused the register";
        return false;
    }
    dialog.exec();
    return true;
}

bool RegisterMonitor_Board_Control::OpRegValue_Control_RunAction(OpRegValue_Control::EActionType action,
                                                                 SOpRegParam param)
{
    if (action != OpRegValue_Control::EActionType::Register_ReadWrite)
        return true;
    int row = -1;
    {
        const std::lock_guard<std::mutex> lock(m_regParam_Board_lock);
        std::vector<SRegParam>& registers = m_regParam_Board.regParam_list;
        for (size_t i = 0; i < registers.size(); ++i)
        {
            if (registers[i].address == param.address)
            {
                registers[i].readOk = param.status;
                registers[i].value = param.value;
                row = static_cast<int>(i);
                break;
            }
        }
    }
    if (row >= 0)
        emit signal_Update_tableView_model(row);
    return true;
}
