#pragma once
// The vertical head-alignment pattern: the base head of each head line (every head offered), the
// overlap percent and the loop count, each stored at once; the job width follows the sizes.
#include "Cali_M_Page_Common.h"
#include "Info_Cali_M_HeadAlignV.h"

class QLabel;
class QSpinBox;

class Cali_M_HeadAlignV_Control : public Cali_M_HeadAlign_Page
{
    Q_OBJECT

public:
    explicit Cali_M_HeadAlignV_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Cali_M_HeadAlignV_Control() override;

    QSpinBox* Overlap_Box() const { return m_overlapPercent_Control; }

public slots:
    void lineControl_currentTextChanged();
    void m_overlapPercent_Control_valueChanged();
    void m_loopCount_Control_valueChanged();
    void m_applyPrintButtonControl_clicked_Print();

private:
    bool Initialize_Control();

    Info_Cali_M_HeadAlignV::SDisplayData m_displayData;
    QLabel* m_overlapPercent_Label = nullptr;
    QSpinBox* m_overlapPercent_Control = nullptr;
};
