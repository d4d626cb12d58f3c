#pragma once
// How one colour of one colour group of a job is produced: an operation, the dot size of the first
// operation, and the RIP colours the others combine. Edits a copy; OK writes it into the job and saves
// the job list, Cancel leaves the job as it was.
#include <QDialog>

#include <string>
#include <vector>

#include "EColorCode.h"
#include "Info_CustomColorConfig.h"
#include "JobInformation.h"

class PrintElement_Job;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

class CustomColorConfig_Control : public QDialog
{
    Q_OBJECT

public:
    explicit CustomColorConfig_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CustomColorConfig_Control() override;

    bool Initialize(PrintElement_Job* job, const std::wstring& colorGroupKey, EColorCode colorCode);
    // The print-way page's dialog: runs it modally; 1 when accepted.
    static int Run(QWidget* parent, PrintElement_Job* job, const std::wstring& colorGroupKey, EColorCode colorCode);

    // Operation 1 to 4; null for another.
    QRadioButton* Operation(int operation) const;
    QComboBox* DotSize() const { return m_dotSize_ComboBox; }
    QGroupBox* RipColor_Group() const { return m_ripColor_GroupBox; }
    const std::vector<QCheckBox*>& RipColors() const { return m_ripColor_CheckBoxes; }
    QPushButton* OK() const { return m_button_OK; }
    QPushButton* Cancel() const { return m_button_Cancel; }

public slots:
    bool m_button_OK_clicked();
    bool m_button_Cancel_clicked();
    bool radioButton_toggled(bool checked);

private:
    bool Initialize_Variable(PrintElement_Job* job, const std::wstring& colorGroupKey, EColorCode colorCode);
    bool Initialize_Control();
    bool Initialize_Control_RipColor_list();
    void Initialize_Layout();

    PrintElement_Job* m_job = nullptr;
    std::wstring m_colorGroupKey;
    EColorCode m_colorCode = EColorCode::None;
    SCustomColorParam m_param{EColorCode::None, ECustomColorOperation::None, EDotSizeMode::None, {}};
    Info_CustomColorConfig::SDisplayData m_displayData;
    QRadioButton* m_radio_FF = nullptr;
    QRadioButton* m_radio_Or = nullptr;
    QRadioButton* m_radio_Not = nullptr;
    QRadioButton* m_radio_And = nullptr;
    QComboBox* m_dotSize_ComboBox = nullptr;
    QGroupBox* m_ripColor_GroupBox = nullptr;
    std::vector<QCheckBox*> m_ripColor_CheckBoxes;
    QPushButton* m_button_OK = nullptr;
    QPushButton* m_button_Cancel = nullptr;
};
