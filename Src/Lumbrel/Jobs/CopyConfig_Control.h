#pragma once
// The copy settings of one print job: copies side by side in X and one after another in Y, and the
// gaps between them. Every change goes into the job's record, is announced and saves the job list.
#include <QWidget>

#include "Info_CopyConfig.h"

class PrintElement_Job;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;

class CopyConfig_Control : public QWidget
{
    Q_OBJECT

public:
    // Builds nothing: the owner calls Initialize with the job next.
    explicit CopyConfig_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CopyConfig_Control() override;

    bool Initialize(PrintElement_Job* job);
    QSpinBox* xCount_SpinBox() const { return m_xCopyCount_SpinBox; }
    QSpinBox* yCount_SpinBox() const { return m_yCopyCount_SpinBox; }
    QDoubleSpinBox* xSpace_SpinBox() const { return m_xCopySpace_SpinBox; }
    QDoubleSpinBox* ySpace_SpinBox() const { return m_yCopySpace_SpinBox; }

public slots:
    bool On_UIData_Changed();

private:
    bool Initialize_Control();
    QSpinBox* Count_Create();
    QDoubleSpinBox* Space_Create();

    PrintElement_Job* m_job = nullptr;
    Info_CopyConfig::SDisplayData m_displayData;
    QLabel* m_xCopyCount_Label = nullptr;
    QSpinBox* m_xCopyCount_SpinBox = nullptr;
    QLabel* m_yCopyCount_Label = nullptr;
    QSpinBox* m_yCopyCount_SpinBox = nullptr;
    QLabel* m_xCopySpace_Label = nullptr;
    QDoubleSpinBox* m_xCopySpace_SpinBox = nullptr;
    QLabel* m_yCopySpace_Label = nullptr;
    QDoubleSpinBox* m_yCopySpace_SpinBox = nullptr;
};
