#pragma once
// The dialog of one cleaning step: the editor page of the step's type (none for the homing steps),
// a record shown in it, and after OK a new record of the type's class filled from it.
#include <QDialog>

#include <cstdint>
#include <memory>

class IPwcBase_Control;
class PWCParam_Base;
class QPushButton;
enum class EPwcOperationType : int32_t;

class PwcOperationSingle_Control : public QDialog
{
    Q_OBJECT

public:
    // Builds nothing; Initialize follows.
    explicit PwcOperationSingle_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~PwcOperationSingle_Control() override;
    PwcOperationSingle_Control(const PwcOperationSingle_Control&) = delete;
    PwcOperationSingle_Control& operator=(const PwcOperationSingle_Control&) = delete;

    // Builds the dialog for the type; false ("failure") for a type without a record class (the
    // dialog then has only its buttons).
    bool Initialize(EPwcOperationType type);
    // Shows the record in the editor; false for a null record.
    bool PWCParam_Set(const PWCParam_Base* record);
    // A new record of the type's class filled from the editor, starting from a copy of the record
    // shown (the defaults of the class when none was); the caller owns it (also when the editor
    // refused it). False without a record class or when the editor refuses.
    bool PWCParam_Get(PWCParam_Base*& out);
    // The editor page; null for a type without one.
    IPwcBase_Control* Editor_Get() const { return m_pwcBase_Control; }

private:
    bool PwcOperationControl_Create();

    EPwcOperationType m_operationType;
    IPwcBase_Control* m_pwcBase_Control = nullptr;
    std::unique_ptr<PWCParam_Base> m_shown;
    QPushButton* m_button_OK = nullptr;
    QPushButton* m_button_Cancel = nullptr;
};
