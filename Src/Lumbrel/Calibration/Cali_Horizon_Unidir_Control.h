#pragma once
// Unidirectional horizontal calibration per unit (types 1, left to right, and 2, right to left): one
// row per unit with its stored value and a correction, Apply adding the corrections to the stored
// values of the current calibration key, Print queuing the horizontal pattern for the ticked units,
// Reset, Copy from the other direction, a one-pass vertical line print and the spreading of one
// unit's result over the units of its head. The base draw unit is the pattern's reference: its row
// can be neither ticked nor corrected.
#include <cstdint>
#include <vector>

#include "CaliHorizonData_Unit.h"
#include "Cali_Horizon_Unidir_Page.h"
#include "Info_Cali_Horizon_Unidir.h"

class QCheckBox;
class QGridLayout;
class QPushButton;
class QSpinBox;
struct SUnidir_CaliInfo;

class Cali_Horizon_Unidir_Control : public Cali_Horizon_Unidir_Page
{
    Q_OBJECT

public:
    struct SUnitRow
    {
        CaliHorizonData_Unit unit;
        QCheckBox* checkBox = nullptr;
        QSpinBox* spinBox = nullptr;
        QPushButton* wholeHead_Button = nullptr;
    };

    explicit Cali_Horizon_Unidir_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Cali_Horizon_Unidir_Control() override;

    bool Initialize(ECaliHorizonSubType type);
    bool Update_UI_2_ConfigFile() override;
    bool Print();
    bool Can_ApplyValue2WholeHead(const CaliHorizonData_Unit& unit);

    const std::vector<SUnitRow>& Rows() const { return m_rows; }
    // Null when the one-pass line settings have no file.
    QPushButton* VerticalLine_Button() const { return m_button_VerticalLine; }
    QCheckBox* WholeHead_Box() const { return m_applyValue2WholeHead_CheckBox; }

public slots:
    bool Update_ConfigFile_2_UI() override;
    void m_selectAll_CheckBox_stateChanged();
    bool m_button_Reset_clicked();
    void m_button_CopyFromOtherDirection_clicked();
    void m_button_VerticalLine_clicked();
    void m_applyPrintButtonControl_clicked_Print();
    bool button_ApplyValue2WholeHead_clicked();
    void m_applyValue2WholeHead_CheckBox_stateChanged();

private:
    bool Initialize_Control();
    bool CreateControl_Unit_list();
    void Initialize_Control_button();
    void Initialize_Layout_main();
    void UnitGrid_Fill();
    bool PrepareParam();
    bool SelectedUnitId_UI_2_Memory();
    bool LeftToRight() const;
    int PageValue(const SUnidir_CaliInfo& value) const;

    int m_baseDrawUnitId = -1;
    Info_Cali_Horizon_Unidir::SDisplayData m_displayData;
    std::vector<SUnitRow> m_rows;
    std::vector<int32_t> m_selectedUnitIds;
    QGridLayout* m_unit_Layout = nullptr;
    QPushButton* m_button_VerticalLine = nullptr;
    QCheckBox* m_applyValue2WholeHead_CheckBox = nullptr;
};
