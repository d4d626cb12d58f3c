#pragma once
// The first print-parameter cell of the other settings: the largest X resolution, the print-data
// server's port and variant, the head and tail extra lengths (operator's length unit), what becomes of a
// printed job and where a print starts in X. Every change is stored at once; a new largest X resolution
// asks for a restart and closes the main windows.
#include <QWidget>

#include "Info_PrintParam_1.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;

class PrintParam_1_Control : public QWidget
{
    Q_OBJECT

public:
    explicit PrintParam_1_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~PrintParam_1_Control() override;

    bool Update_ConfigFile_2_UI();
    bool Update_UI_2_ConfigFile();

    QComboBox* xMaxResolution_Control() const { return m_xMaxResolution_Control; }
    QSpinBox* onlinePort_SpinBox() const { return m_onlinePort_SpinBox; }
    QComboBox* onlineRipMode_ComboBox() const { return m_onlineRipMode_ComboBox; }
    QDoubleSpinBox* basicLengthA_SpinBox() const { return m_basicLengthA_SpinBox; }
    QDoubleSpinBox* basicLengthB_SpinBox() const { return m_basicLengthB_SpinBox; }
    QComboBox* jobTaskRemove_ComboBox() const { return m_jobTaskRemove_ComboBox; }
    QComboBox* xStartPositionMode_ComboBox() const { return m_xStartPositionMode_ComboBox; }

public slots:
    bool On_UIData_Changed();
    bool m_xMaxResolution_Control_currentTextChanged();

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    QComboBox* Choice_Create(const Info_OptionList& items);
    QDoubleSpinBox* Length_Create();

    QLabel* m_xMaxResolution_Label = nullptr;
    QComboBox* m_xMaxResolution_Control = nullptr;
    QLabel* m_onlinePort_Label = nullptr;
    QSpinBox* m_onlinePort_SpinBox = nullptr;
    QLabel* m_onlineRipMode_Label = nullptr;
    QComboBox* m_onlineRipMode_ComboBox = nullptr;
    QLabel* m_basicLengthA_Label = nullptr;
    QDoubleSpinBox* m_basicLengthA_SpinBox = nullptr;
    QLabel* m_basicLengthB_Label = nullptr;
    QDoubleSpinBox* m_basicLengthB_SpinBox = nullptr;
    QLabel* m_jobTaskRemove_Label = nullptr;
    QComboBox* m_jobTaskRemove_ComboBox = nullptr;
    QLabel* m_xStartPositionMode_Label = nullptr;
    QComboBox* m_xStartPositionMode_ComboBox = nullptr;
    // Whether the last change reached the settings store: a resolution that was not stored must not
    // ask for a restart.
    bool m_lastStore_Ok = true;
    Info_PrintParam_1::SDisplayData m_displayData;
};
