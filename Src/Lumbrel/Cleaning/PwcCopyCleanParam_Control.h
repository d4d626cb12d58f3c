#pragma once
// The small dialog that chooses the clean type a procedure is copied into.
#include <QDialog>

#include <cstdint>

class QComboBox;
class QLabel;
class QPushButton;
enum class EPwcCleanType : int32_t;

class PwcCopyCleanParam_Control : public QDialog
{
    Q_OBJECT

public:
    explicit PwcCopyCleanParam_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // Makes the item of that type current (by its display name); another type leaves the selection.
    void CleanType_Set(EPwcCleanType type);
    // The current item's type (0 when nothing is selected).
    EPwcCleanType CleanType_Get() const;

private:
    QLabel* m_label = nullptr;
    QComboBox* m_cleanType_Control = nullptr;
    QPushButton* m_button_OK = nullptr;
    QPushButton* m_button_Cancel = nullptr;
};
