#pragma once
// Automatic cleaning while a job prints, after every so many passes: on or off, the interval, and a spit or a cleaning
// procedure.
#include "AutoClean_Page_Base.h"
#include "Info_AutoClean_WhenPrint.h"

class AutoClean_WhenPrint_Control : public AutoClean_Page_Base
{
    Q_OBJECT

public:
    explicit AutoClean_WhenPrint_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    bool CommonData_get(Info_AutoClean_WhenPrint::SCommonData& data);

protected:
    bool Values_Load(AutoClean_PageValues& values) override;
    bool Values_Store(const AutoClean_PageValues& values) override;

private:
    Info_AutoClean_WhenPrint::SDisplayData m_displayData;
};
