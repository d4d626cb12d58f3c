#pragma once
// Automatic cleaning before a job, after every so many jobs: on or off, the interval, and a spit or a cleaning
// procedure.
#include "AutoClean_Page_Base.h"
#include "Info_AutoClean_BeforePrint.h"

class AutoClean_BeforePrint_Control : public AutoClean_Page_Base
{
    Q_OBJECT

public:
    explicit AutoClean_BeforePrint_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    bool CommonData_get(Info_AutoClean_BeforePrint::SCommonData& data);

protected:
    bool Values_Load(AutoClean_PageValues& values) override;
    bool Values_Store(const AutoClean_PageValues& values) override;

private:
    Info_AutoClean_BeforePrint::SDisplayData m_displayData;
};
