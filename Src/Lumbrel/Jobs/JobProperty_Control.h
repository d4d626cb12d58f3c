#pragma once
// The modal dialog in which the operator edits one queued job: its basic, copy, region and print way
// pages one below the other, each writing its changes into the job at once (no apply or cancel).
#include <QDialog>

#include <memory>

#include "Info_JobProperty.h"

class CopyConfig_Control;
class JobBasicConfig_Control;
class PrintElement_Job;
class PrintWayConfig_Control;

class JobProperty_Control : public QDialog
{
    Q_OBJECT

public:
    explicit JobProperty_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~JobProperty_Control() override;

    // Keeps the job (not owned) and builds the four pages bound to it; false ("failure") without
    // the dialog's texts, then with no pages.
    bool Initialize(PrintElement_Job* job);

    JobBasicConfig_Control* jobBasic() const { return m_jobBasic; }
    CopyConfig_Control* copyConfig() const { return m_copyConfig; }
    QWidget* regionConfig() const { return m_regionConfig; }
    PrintWayConfig_Control* printWayConfig() const { return m_printWayConfig; }

private:
    bool Initialize_Control();

    PrintElement_Job* m_job = nullptr;
    JobBasicConfig_Control* m_jobBasic = nullptr;
    CopyConfig_Control* m_copyConfig = nullptr;
    QWidget* m_regionConfig = nullptr;
    PrintWayConfig_Control* m_printWayConfig = nullptr;
    Info_JobProperty::SDisplayData m_displayData;
};
