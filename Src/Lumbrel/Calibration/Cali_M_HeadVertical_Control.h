/*
 * Declares a page widget whose constructor builds its controls and whose slots save them as they
 * change. The accessors lend out the same controls that the slots read. Image_Store is the shared
 * end of the four value slots, while On_UIData_Changed saves through Update_UI_2_ConfigFile
 * instead.
 */
#pragma once
// The head-verticality pattern: scan direction, overlap percent, line width (operator's unit) and loop
// count, each stored at once; the job width follows the sizes.
#include <QWidget>

#include "Info_Cali_M_HeadVertical.h"

class ApplyPrintButtonControl;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;
// Used here only by reference, so the declaration is enough.
struct SHeadVertical_Image;

class Cali_M_HeadVertical_Control : public QWidget
{
    Q_OBJECT

public:
    explicit Cali_M_HeadVertical_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Cali_M_HeadVertical_Control() override;

    bool Update_UI_2_ConfigFile();

    // The page keeps ownership of the boxes it lends out. Changing the value of one of the four
    // inputs through its pointer emits the same signal as an operator's edit and so stores it.
    QComboBox* ScanDir_Box() const { return m_scanDir_x_Control; }
    QSpinBox* Overlap_Box() const { return m_overlapPercent_Control; }
    QDoubleSpinBox* LineWidth_Box() const { return m_lineWidth_cur_Control; }
    QSpinBox* LoopCount_Box() const { return m_loopCount_Control; }
    QDoubleSpinBox* JobWidth_Box() const { return m_jobWidth_Control; }
    ApplyPrintButtonControl* ApplyPrint_Control() const { return m_applyPrintButtonControl; }

signals:
    bool signal_UIData_Changed();

public slots:
    bool m_scanDir_x_Control_currentTextChanged();
    void m_overlapPercent_Control_valueChanged();
    void m_lineWidth_cur_Control_valueChanged();
    void m_loopCount_Control_valueChanged();
    void m_applyPrintButtonControl_clicked_Print();
    bool On_UIData_Changed();

private:
    bool Initialize_Control();
    // Stores the record; a kept size refreshes the job width.
    bool Image_Store(const SHeadVertical_Image& image, bool sizeChanged);

    // Captions and the scan-direction list, filled before the widgets that are made from them.
    Info_Cali_M_HeadVertical::SDisplayData m_displayData;
    // Null only until Initialize_Control has run. The widgets are children of the page and are
    // deleted with it, so the destructor has nothing to free.
    QLabel* m_scanDir_x_Label = nullptr;
    QComboBox* m_scanDir_x_Control = nullptr;
    QLabel* m_overlapPercent_Label = nullptr;
    QSpinBox* m_overlapPercent_Control = nullptr;
    QLabel* m_lineWidth_Label = nullptr;
    QDoubleSpinBox* m_lineWidth_cur_Control = nullptr;
    QLabel* m_loopCount_Label = nullptr;
    QSpinBox* m_loopCount_Control = nullptr;
    QLabel* m_jobWidth_Label = nullptr;
    QDoubleSpinBox* m_jobWidth_Control = nullptr;
    ApplyPrintButtonControl* m_applyPrintButtonControl = nullptr;
};
