/*
 * Declares one widget whose slots react to edits and button clicks and whose public methods do the
 * work behind them. An edit leads to Update_UI_2_ConfigFile and then Update_ConfigFile_2_UI; a
 * click leads to Apply, followed for printing by Print. The controls are children of the widget,
 * which frees them, so the pointers given out are valid only while it lives.
 */
#pragma once
// The colour-position page: the pattern's options and widths (stored as they change), two read-only
// results of the calibration colour, and a calibration value in nozzles that Apply hands to the page
// procedure; Print applies first and queues the pattern only when that succeeded.
#include <QWidget>

#include "Info_Cali_ColorPosition.h"

class ApplyPrintButtonControl;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;

class Cali_ColorPosition_Control : public QWidget
{
    Q_OBJECT

public:
    explicit Cali_ColorPosition_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Cali_ColorPosition_Control() override;

    // False after showing the user a message; on success the calibration value returns to 0.
    bool Apply();
    bool Print();
    bool Update_ConfigFile_2_UI();
    bool Update_UI_2_ConfigFile();

    // The constructor creates every control, so these are not null afterwards.
    QComboBox* option1_Control() const { return m_option1_Control; }
    QComboBox* option2_Control() const { return m_option2_Control; }
    QComboBox* option3_Control() const { return m_option3_Control; }
    QDoubleSpinBox* colorWidth_Control() const { return m_colorWidth_Control; }
    QDoubleSpinBox* intersectionWidth_Control() const { return m_intersectionWidth_Control; }
    QDoubleSpinBox* thirdLength_Control() const { return m_thirdLength_Control; }
    QDoubleSpinBox* result1_Control() const { return m_result1_Control; }
    QDoubleSpinBox* result2_Control() const { return m_result2_Control; }
    QSpinBox* caliValue_Control() const { return m_caliValue_Control; }
    ApplyPrintButtonControl* buttons() const { return m_applyPrintButtonControl; }

public slots:
    // The slots return bool for direct callers; Qt drops the value when a signal calls them.
    bool On_UIData_Changed();
    bool m_applyPrintButtonControl_clicked_Print();
    bool m_applyPrintButtonControl_clicked_Apply();
    bool m_colorWidth_Control_valueChanged();
    bool m_intersectionWidth_Control_valueChanged();

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    QComboBox* Option_Create(const Info_OptionList& list);
    QDoubleSpinBox* Value_Create(double minimum, int decimals);
    // Takes the box just edited, one of the two width boxes, so that the mark lands on it.
    bool Widths_Check(QDoubleSpinBox* changed);

    // Filled before the controls are made, since captions and lists come from it.
    Info_Cali_ColorPosition::SDisplayData m_displayData;
    QLabel* m_option1_Label = nullptr;
    QComboBox* m_option1_Control = nullptr;
    QLabel* m_option2_Label = nullptr;
    QComboBox* m_option2_Control = nullptr;
    QLabel* m_option3_Label = nullptr;
    QComboBox* m_option3_Control = nullptr;
    QLabel* m_colorWidth_Label = nullptr;
    QDoubleSpinBox* m_colorWidth_Control = nullptr;
    QLabel* m_intersectionWidth_Label = nullptr;
    QDoubleSpinBox* m_intersectionWidth_Control = nullptr;
    QLabel* m_thirdLength_Label = nullptr;
    QDoubleSpinBox* m_thirdLength_Control = nullptr;
    QLabel* m_result1_Label = nullptr;
    QDoubleSpinBox* m_result1_Control = nullptr;
    QLabel* m_result2_Label = nullptr;
    QDoubleSpinBox* m_result2_Control = nullptr;
    QLabel* m_caliValue_Label = nullptr;
    QSpinBox* m_caliValue_Control = nullptr;
    ApplyPrintButtonControl* m_applyPrintButtonControl = nullptr;
};
