#pragma once
// A job's print way: the print way among those the settings allow for the job, the X and Y mirror of
// each of its colour groups, and one button per custom colour of the chosen colour group, which opens
// the custom-colour dialog. Every change goes into the job's record and saves the job list.
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "Info_PrintWayConfig.h"

enum class EColorCode : int32_t;
class PrintElement_Job;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;

class PrintWayConfig_Control : public QWidget
{
    Q_OBJECT

public:
    // Runs the custom-colour dialog of one colour of a colour group of the job, modally, and gives its
    // result (1 accepted). The custom-colour page puts its own in place.
    using CustomColorDialog_t =
        std::function<int(QWidget* parent, PrintElement_Job* job, const std::wstring& colorGroupKey, EColorCode code)>;
    static void CustomColorDialog_Set(CustomColorDialog_t dialog);

    // Builds nothing: the owner calls JobElement_set with the job next.
    explicit PrintWayConfig_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~PrintWayConfig_Control() override;

    // Builds the page and shows the job's print way (storing nothing); without a job ("failure") the
    // lists stay empty. True.
    bool JobElement_set(PrintElement_Job* job);

    QComboBox* printWay_Control() const { return m_printWay_Control; }
    QComboBox* colorGroup_Control() const { return m_colorGroup_Control; }
    QCheckBox* xMirror_CheckBox() const { return m_xMirror_CheckBox; }
    QCheckBox* yMirror_CheckBox() const { return m_yMirror_CheckBox; }
    QGroupBox* colorCode_GroupBox() const { return m_colorCode_GroupBox; }
    const std::vector<QPushButton*>& colorCode_Buttons() const { return m_colorCode_Buttons; }

public slots:
    bool m_printWay_Control_currentTextChanged();
    bool m_colorGroup_Control_currentTextChanged();
    bool m_xMirror_CheckBox_stateChanged(int state);
    bool m_yMirror_CheckBox_stateChanged(int state);
    bool button_ColorCode_clicked();

private:
    bool Initialize_Control();
    bool Reload_PrintWay();
    bool Reload_ColorGroup_by_PrintWay();
    bool Update_Mirror_By_ColorGroup();
    bool SubControl_Create();
    bool SubControl_Reload();
    std::wstring ColorGroupKey_Current() const;

    PrintElement_Job* m_job = nullptr;
    Info_PrintWayConfig::SDisplayData m_displayData;
    QLabel* m_printWay_Label = nullptr;
    QComboBox* m_printWay_Control = nullptr;
    QLabel* m_colorGroup_Label = nullptr;
    QComboBox* m_colorGroup_Control = nullptr;
    QCheckBox* m_xMirror_CheckBox = nullptr;
    QCheckBox* m_yMirror_CheckBox = nullptr;
    QGroupBox* m_colorCode_GroupBox = nullptr;
    QGridLayout* m_colorCode_Grid = nullptr;
    std::vector<QPushButton*> m_colorCode_Buttons;
};
