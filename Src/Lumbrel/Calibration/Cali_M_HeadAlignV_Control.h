#pragma once
// The vertical head-alignment pattern: the base head of each head line (every head offered), the
// overlap percent and the loop count, each stored at once; the job width follows the sizes.
#include <QWidget>

#include <vector>

#include "Info_Cali_M_HeadAlignV.h"

class ApplyPrintButtonControl;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;

class Cali_M_HeadAlignV_Control : public QWidget
{
    Q_OBJECT

public:
    struct SLineRow
    {
        QLabel* label = nullptr;
        QComboBox* comboBox = nullptr;
        int lineIndex = 0;
    };

    explicit Cali_M_HeadAlignV_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Cali_M_HeadAlignV_Control() override;

    const std::vector<SLineRow>& LineRows() const { return m_lineRows; }
    QSpinBox* Overlap_Box() const { return m_overlapPercent_Control; }
    QSpinBox* LoopCount_Box() const { return m_loopCount_Control; }
    QDoubleSpinBox* JobWidth_Box() const { return m_jobWidth_Control; }
    ApplyPrintButtonControl* ApplyPrint_Control() const { return m_applyPrintButtonControl; }

public slots:
    void lineControl_currentTextChanged();
    void m_overlapPercent_Control_valueChanged();
    void m_loopCount_Control_valueChanged();
    void m_applyPrintButtonControl_clicked_Print();

private:
    bool Initialize_Control();

    Info_Cali_M_HeadAlignV::SDisplayData m_displayData;
    std::vector<SLineRow> m_lineRows;
    QLabel* m_overlapPercent_Label = nullptr;
    QSpinBox* m_overlapPercent_Control = nullptr;
    QLabel* m_loopCount_Label = nullptr;
    QSpinBox* m_loopCount_Control = nullptr;
    QLabel* m_jobWidth_Label = nullptr;
    QDoubleSpinBox* m_jobWidth_Control = nullptr;
    ApplyPrintButtonControl* m_applyPrintButtonControl = nullptr;
};
