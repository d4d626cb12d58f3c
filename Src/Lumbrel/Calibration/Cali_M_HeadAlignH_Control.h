#pragma once
// The horizontal head-alignment pattern: the base head of each head line (heads of discarded colours
// are not offered) and the loop count, each stored at once; the job width follows the loop count.
#include "Cali_M_Page_Common.h"
#include "Info_Cali_M_HeadAlignH.h"

class Cali_M_HeadAlignH_Control : public Cali_M_HeadAlign_Page
{
    Q_OBJECT

public:
    explicit Cali_M_HeadAlignH_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Cali_M_HeadAlignH_Control() override;

public slots:
    void lineControl_currentTextChanged();
    void m_loopCount_Control_valueChanged();
    void m_applyPrintButtonControl_clicked_Print();

private:
    bool Initialize_Control();

    Info_Cali_M_HeadAlignH::SDisplayData m_displayData;
};
