#pragma once
// The dialog that chooses the type of a new cleaning step among the types the machine offers.
#include <QDialog>

#include <cstdint>

class QComboBox;
class QLabel;
class QPushButton;
enum class EPwcOperationType : int32_t;

class PwcOperationType_Control : public QDialog
{
    Q_OBJECT

public:
    explicit PwcOperationType_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // The current item's type (0 when nothing is selected).
    EPwcOperationType OperationType_Get() const;

private:
    QLabel* m_label = nullptr;
    QComboBox* m_operationType_Control = nullptr;
    QPushButton* m_button_OK = nullptr;
    QPushButton* m_button_Cancel = nullptr;
};
