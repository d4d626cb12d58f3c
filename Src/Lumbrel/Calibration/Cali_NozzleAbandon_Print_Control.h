/*
 * A page with a single button, whose text comes from the display data and whose click slot
 * requests the pattern.
 */
#pragma once
// The nozzle-abandon pattern's print button.
#include <QWidget>

#include "Info_Cali_NozzleAbandon_Print.h"

class QPushButton;

class Cali_NozzleAbandon_Print_Control : public QWidget
{
    Q_OBJECT

public:
    explicit Cali_NozzleAbandon_Print_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Cali_NozzleAbandon_Print_Control() override;

    // Null when the display data could not be read, because the button is created after that read.
    QPushButton* PrintButton() const { return m_print_Button; }

public slots:
    void m_print_Button_clicked();

private:
    void Initialize_Control();

    Info_Cali_NozzleAbandon_Print::SDisplayData m_displayData;
    QPushButton* m_print_Button = nullptr;
};
