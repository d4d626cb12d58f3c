#include "OpRegValue_Control.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <boost/signals2/signal.hpp>

#include <algorithm>
#include <cctype>
#include <limits>

#include "CCustomBoostLog.h"
#include "DDL_Helper.h"
#include "StaticHelper_QT.h"
#include "TolvUIHelper.h"

namespace
{
constexpr unsigned OpRegValue_Control_ReadWait_ms = 2000;
constexpr uint32_t OpRegValue_Control_Rejected = 0xFFFFFFFFu;
} // namespace

struct OpRegValue_Control::SSignal
{
    boost::signals2::signal<bool(EActionType, SOpRegParam)> signal;
};

OpRegValue_Control::OpRegValue_Control(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    Initialize();
}

OpRegValue_Control::~OpRegValue_Control() = default;

bool OpRegValue_Control::Initialize()
{
    KLOG_SCOPE();
    setModal(true);
    setWindowFlags(windowFlags() | Qt::Window);
    m_RunAction = std::make_unique<SSignal>();
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the dialog's controls";
        return false;
    }
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_address.container, 0, 0);
    grid->addWidget(m_value.container, 1, 0);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(m_button_Read);
    buttons->addWidget(m_button_Set);
    grid->addLayout(buttons, 2, 0, Qt::AlignRight);
    return true;
}

bool OpRegValue_Control::Group_Create(const std::wstring& caption, SGroup& group)
{
    group.container = new QWidget(this);
    auto* grid = new QGridLayout(group.container);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(StaticHelper_QT::label_create(caption, group.container), 0, 0, 1, 2);
    group.dec = StaticHelper_QT::RadioButton_Create(L"Dec", group.container);
    group.decControl = StaticHelper_QT::spinBox_create(group.container);
    group.decControl->setAlignment(Qt::AlignCenter);
    group.decControl->setRange(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    group.hex = StaticHelper_QT::RadioButton_Create(L"Hex", group.container);
    group.hexControl = new QLineEdit(group.container);
    group.hexControl->setAlignment(Qt::AlignCenter);
    group.dec->setChecked(true);
    group.hexControl->setEnabled(false);
    connect(group.dec, &QRadioButton::toggled, group.decControl, &QWidget::setEnabled);
    connect(group.hex, &QRadioButton::toggled, group.hexControl, &QWidget::setEnabled);
    grid->addWidget(group.dec, 1, 0);
    grid->addWidget(group.decControl, 1, 1);
    grid->addWidget(group.hex, 2, 0);
    grid->addWidget(group.hexControl, 2, 1);
    return true;
}

bool OpRegValue_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_OpRegValue::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure: the dialog's texts";
        return false;
    }
    setWindowTitle(QString::fromStdWString(m_displayData.title));
    if (!Group_Create(m_displayData.labelText1, m_address) || !Group_Create(L"Value", m_value))
    {
        KLOG(Error) << "failure: an input group";
        return false;
    }
    connect(m_address.decControl, qOverload<int>(&QSpinBox::valueChanged), this,
            &OpRegValue_Control::m_address_dec_Control_valueChanged);
    connect(m_address.hexControl, &QLineEdit::textChanged, this,
            &OpRegValue_Control::m_address_hex_Control_textChanged);
    connect(m_value.decControl, qOverload<int>(&QSpinBox::valueChanged), this,
            &OpRegValue_Control::m_value_dec_Control_valueChanged);
    connect(m_value.hexControl, &QLineEdit::textChanged, this, &OpRegValue_Control::m_value_hex_Control_textChanged);
    m_button_Read = StaticHelper_QT::button_create(m_displayData.buttonText1, this);
    m_button_Set = StaticHelper_QT::button_create(m_displayData.buttonText2, this);
    connect(m_button_Read, &QPushButton::clicked, this, &OpRegValue_Control::m_button_Read_clicked);
    connect(m_button_Set, &QPushButton::clicked, this, &OpRegValue_Control::m_button_Set_clicked);
    return true;
}

boost::signals2::connection OpRegValue_Control::connect_RunAction(const RunAction_Slot& slot)
{
    return m_RunAction->signal.connect(slot);
}

bool OpRegValue_Control::invoke_RunAction(EActionType action)
{
    SOpRegParam param = m_opRegParam;
    param.address = static_cast<uint32_t>(m_address.decControl->value());
    param.value = static_cast<uint32_t>(m_value.decControl->value());
    m_RunAction->signal(action, param);
    return true;
}

uint32_t OpRegValue_Control::Hex_Get(QLineEdit* edit)
{
    KLOG_SCOPE();
    const std::string text = edit->text().toStdString();
    const std::optional<uint32_t> number = TolvUIHelper::TypedNumber_Read(text, TolvUIHelper::ETypedNumber::Hex);
    if (!number)
    {
        // Half-typed and other texts go quietly; a "0x" text of a register's length is a typing error.
        if (text.size() >= 3 && text.size() <= 10 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
            KLOG(Error) << "failure: \"" << text << "\" is no hexadecimal number";
        return OpRegValue_Control_Rejected;
    }
    return *number;
}

void OpRegValue_Control::Hex_Set(int value, QLineEdit* edit)
{
    const QSignalBlocker blocker(edit);
    edit->setText(QString::asprintf("0x%08X", static_cast<uint32_t>(value)));
}

uint32_t OpRegValue_Control::address_hex_get()
{
    return Hex_Get(m_address.hexControl);
}

uint32_t OpRegValue_Control::value_hex_get()
{
    return Hex_Get(m_value.hexControl);
}

void OpRegValue_Control::address_hex_set(int value)
{
    Hex_Set(value, m_address.hexControl);
}

void OpRegValue_Control::value_hex_set(int value)
{
    Hex_Set(value, m_value.hexControl);
}

bool OpRegValue_Control::m_address_dec_Control_valueChanged()
{
    address_hex_set(m_address.decControl->value());
    return true;
}

bool OpRegValue_Control::m_value_dec_Control_valueChanged()
{
    value_hex_set(m_value.decControl->value());
    return true;
}

bool OpRegValue_Control::m_address_hex_Control_textChanged()
{
    return StaticHelper_QT::int32_2_spinBox(static_cast<int32_t>(address_hex_get()), m_address.decControl);
}

bool OpRegValue_Control::m_value_hex_Control_textChanged()
{
    return StaticHelper_QT::int32_2_spinBox(static_cast<int32_t>(value_hex_get()), m_value.decControl);
}

bool OpRegValue_Control::opRegParam_Set(const SOpRegParam& param)
{
    m_opRegParam = param;
    StaticHelper_QT::int32_2_spinBox(static_cast<int32_t>(param.value), m_value.decControl);
    value_hex_set(static_cast<int32_t>(param.value));
    StaticHelper_QT::int32_2_spinBox(static_cast<int32_t>(param.address), m_address.decControl);
    address_hex_set(static_cast<int32_t>(param.address));
    return true;
}

bool OpRegValue_Control::m_button_Read_clicked()
{
    KLOG_SCOPE();
    const auto address = static_cast<uint32_t>(m_address.decControl->value());
    unsigned value = static_cast<uint32_t>(m_value.decControl->value());
    const bool read = DDL_Helper::Reg_Read(m_opRegParam.deviceIndex, static_cast<EBoardType>(m_opRegParam.boardType),
                                           m_opRegParam.boardIndex, address, value, OpRegValue_Control_ReadWait_ms);
    if (read)
    {
        StaticHelper_QT::int32_2_spinBox(static_cast<int32_t>(value), m_value.decControl);
        value_hex_set(static_cast<int32_t>(value));
    }
    else
    {
        KLOG(Error) << "failure: register read";
        TolvUIHelper::MsgBox_Failure(this);
    }
    m_opRegParam.status = read;
    invoke_RunAction(EActionType::Register_ReadWrite);
    return true;
}

bool OpRegValue_Control::m_button_Set_clicked()
{
    KLOG_SCOPE();
    const bool written = DDL_Helper::Reg_Write(
        m_opRegParam.deviceIndex, static_cast<EBoardType>(m_opRegParam.boardType), m_opRegParam.boardIndex,
        static_cast<unsigned>(static_cast<uint32_t>(m_address.decControl->value())),
        static_cast<unsigned>(static_cast<uint32_t>(m_value.decControl->value())));
    if (!written)
    {
        KLOG(Error) << "failure: register write";
        TolvUIHelper::MsgBox_Failure(this);
    }
    m_opRegParam.status = written;
    invoke_RunAction(EActionType::Register_ReadWrite);
    return true;
}
