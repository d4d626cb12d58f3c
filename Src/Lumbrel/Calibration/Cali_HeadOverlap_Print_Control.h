#pragma once
// The head-overlap print page: for one base colour, one row per pair of neighbouring heads with the
// pair's overlap nozzle count (and a correction to apply to it) and its overlap ink percent, and the
// pattern's parameters. Corrections and percents take effect through Apply (or Print); the base
// colour and the parameters are stored as they change.
#include <QWidget>

#include <vector>

#include "Info_Cali_HeadOverlap_Print.h"

class ApplyPrintButtonControl;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QSpinBox;

class Cali_HeadOverlap_Print_Control : public QWidget
{
    Q_OBJECT

public:
    // One pair of neighbouring heads; every widget carries the first head's index as "HeadIndex".
    struct SOverlapRow
    {
        QLabel* overlap_Label = nullptr;
        QSpinBox* correction_Control = nullptr;
        QLabel* inkPercent_Label = nullptr;
        QSpinBox* inkPercent_Control = nullptr;
    };

    explicit Cali_HeadOverlap_Print_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Cali_HeadOverlap_Print_Control() override;

    bool Apply();
    bool Print();
    bool Initialize_Control_OverlapRows();
    bool Update_OverlapProperty_2_UI();
    bool Update_UI_2_OverlapProperty();
    bool NozzleOverlap_Label_Text_Set(QLabel* label, int head, int nextHead);
    bool InkPercent_Label_Text_Set(QLabel* label, int percent);

    QComboBox* baseColor_Control() const { return m_baseColor_Control; }
    QGroupBox* overlap_GroupBox() const { return m_overlap_GroupBox; }
    const std::vector<SOverlapRow>& overlapRows() const { return m_overlapRows; }
    QWidget* parameter_Panel() const { return m_container_2; }
    QDoubleSpinBox* lineWidth_Control() const { return m_lineWidth_Control; }
    QDoubleSpinBox* intersection_Control() const { return m_intersection_Control; }
    QDoubleSpinBox* thirdLength_Control() const { return m_thirdLength_Control; }
    QSpinBox* fontSize_Control() const { return m_fontSize_Control; }
    ApplyPrintButtonControl* buttons() const { return m_applyPrintButtonControl; }

public slots:
    bool m_baseColor_Control_currentTextChanged();
    bool m_applyPrintButtonControl_clicked_Print();
    bool m_applyPrintButtonControl_clicked_Apply();
    bool m_lineWidth_Control_valueChanged();
    bool m_intersection_Control_valueChanged();
    bool Update_ConfigFile_2_UI();
    bool Update_UI_2_ConfigFile();
    bool CommonData_get(Info_Cali_HeadOverlap_Print::SCommonData& param);
    bool CommonData_set(const Info_Cali_HeadOverlap_Print::SCommonData& param);
    bool On_UIData_Changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool Initialize_Control();
    bool Initialize_Control_container_1();
    bool Initialize_Control_container_2();
    bool Update_UI_2_OverlapProperty_overlapNozzles();
    bool Update_UI_2_OverlapProperty_inkPercent();
    bool Widths_Check(QDoubleSpinBox* changed);

    Info_Cali_HeadOverlap_Print::SDisplayData m_displayData;
    QWidget* m_container_1 = nullptr;
    QLabel* m_baseColor_Label = nullptr;
    QComboBox* m_baseColor_Control = nullptr;
    QGroupBox* m_overlap_GroupBox = nullptr;
    QGridLayout* m_overlap_Grid = nullptr;
    std::vector<SOverlapRow> m_overlapRows;
    QWidget* m_container_2 = nullptr;
    QLabel* m_lineWidth_Label = nullptr;
    QDoubleSpinBox* m_lineWidth_Control = nullptr;
    QLabel* m_intersection_Label = nullptr;
    QDoubleSpinBox* m_intersection_Control = nullptr;
    QLabel* m_thirdLength_Label = nullptr;
    QDoubleSpinBox* m_thirdLength_Control = nullptr;
    QLabel* m_fontSize_Label = nullptr;
    QSpinBox* m_fontSize_Control = nullptr;
    ApplyPrintButtonControl* m_applyPrintButtonControl = nullptr;
};
