#pragma once
// What the unidirectional pages per unit and per head hold alike: their sub-type and the bar of
// Select all, Reset, Copy from the other direction and Apply/Print.
#include <QWidget>

#include <cstdint>

class ApplyPrintButtonControl;
class QCheckBox;
class QPushButton;
enum class ECaliHorizonSubType : int32_t;

class Cali_Horizon_Unidir_Page : public QWidget
{
public:
    QCheckBox* SelectAll_Box() const { return m_selectAll_CheckBox; }
    QPushButton* Reset_Button() const { return m_button_Reset; }
    QPushButton* Copy_Button() const { return m_button_CopyFromOtherDirection; }
    ApplyPrintButtonControl* ApplyPrint_Control() const { return m_applyPrintButtonControl; }

    // The corrections on the page added to the stored values, written.
    virtual bool Update_UI_2_ConfigFile() = 0;
    // The stored values shown, the corrections back at 0.
    virtual bool Update_ConfigFile_2_UI() = 0;
    // Stored, then reloaded; a failure of either is logged and returned.
    bool Apply();
    // Apply pressed.
    void m_applyPrintButtonControl_clicked_Apply();

protected:
    using QWidget::QWidget;

    ECaliHorizonSubType m_type{};
    QCheckBox* m_selectAll_CheckBox = nullptr;
    QPushButton* m_button_Reset = nullptr;
    QPushButton* m_button_CopyFromOtherDirection = nullptr;
    ApplyPrintButtonControl* m_applyPrintButtonControl = nullptr;
};
