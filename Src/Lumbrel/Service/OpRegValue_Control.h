#pragma once
// The register value dialog: reads or sets one 32-bit register of one board on the packet link, the
// address and the value each typed in decimal or as "0x" hexadecimal text. Every Read or Set raises
// the dialog's notification with the board, address, value and outcome.
#include <QDialog>

#include <boost/signals2/connection.hpp>

#include <cstdint>
#include <functional>
#include <memory>

#include "Info_OpRegValue.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// One register access of the dialog, passed by value in its notification.
struct SOpRegParam
{
    int32_t deviceIndex = 0; // the packet link's channel
    uint8_t boardType = 0;   // EBoardType: 1 main, 3 head, 4 motion board
    uint8_t boardIndex = 0;
    uint32_t address = 0;
    uint32_t value = 0;
    bool status = false; // the outcome of the access that raised the notification
    bool operator==(const SOpRegParam&) const = default;
};

class OpRegValue_Control : public QDialog
{
    Q_OBJECT

public:
    enum class EActionType : int32_t
    {
        None = 0,
        Register_ReadWrite = 1, // a register was read or written
    };
    using RunAction_Slot = std::function<bool(EActionType, SOpRegParam)>;

    explicit OpRegValue_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~OpRegValue_Control() override;

    boost::signals2::connection connect_RunAction(const RunAction_Slot& slot);
    bool opRegParam_Set(const SOpRegParam& param);
    bool invoke_RunAction(EActionType action);

    // The hexadecimal texts: "0x" and 1 to 8 hexadecimal digits, 0xFFFFFFFF for any other text.
    uint32_t address_hex_get();
    uint32_t value_hex_get();
    void address_hex_set(int value);
    void value_hex_set(int value);

public slots:
    bool m_address_dec_Control_valueChanged();
    bool m_address_hex_Control_textChanged();
    bool m_value_dec_Control_valueChanged();
    bool m_value_hex_Control_textChanged();
    bool m_button_Read_clicked();
    bool m_button_Set_clicked();

private:
    struct SGroup
    {
        QWidget* container = nullptr;
        QRadioButton* dec = nullptr;
        QRadioButton* hex = nullptr;
        QSpinBox* decControl = nullptr;
        QLineEdit* hexControl = nullptr;
    };
    struct SSignal;

    bool Initialize();
    bool Initialize_Control();
    bool Group_Create(const std::wstring& caption, SGroup& group);
    static uint32_t Hex_Get(QLineEdit* edit);
    static void Hex_Set(int value, QLineEdit* edit);

    SOpRegParam m_opRegParam;
    Info_OpRegValue::SDisplayData m_displayData;
    SGroup m_address;
    SGroup m_value;
    QPushButton* m_button_Read = nullptr;
    QPushButton* m_button_Set = nullptr;
    std::unique_ptr<SSignal> m_RunAction;
};
