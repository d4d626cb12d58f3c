#pragma once
// Unidirectional horizontal calibration per head (types 3, left to right, and 4, right to left): one
// row per head but the base draw unit's, standing for one representative unit of the head (the first
// of the base unit's colour, else unit 0). Apply gives every unit of a corrected head the
// representative's corrected value, so a head ends with one common value.
#include <string>
#include <vector>

#include "CSerialize_ActualHeadLayout.h"
#include "Cali_Horizon_Unidir_Page.h"
#include "Info_Cali_Horizon_Unidir_Head.h"

class QCheckBox;
class QSpinBox;

class Cali_Horizon_Unidir_Head_Control : public Cali_Horizon_Unidir_Page
{
    Q_OBJECT

public:
    struct SHeadRow
    {
        SActualHeadUnit unit;
        std::wstring label;
        QCheckBox* checkBox = nullptr;
        QSpinBox* spinBox = nullptr;
    };

    explicit Cali_Horizon_Unidir_Head_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Cali_Horizon_Unidir_Head_Control() override;

    bool Initialize(ECaliHorizonSubType type);
    bool Update_UI_2_ConfigFile() override;
    bool Update_UI_2_ConfigFile_Left2Right();
    bool Update_UI_2_ConfigFile_Right2Left();
    bool Print();

    const std::vector<SHeadRow>& Rows() const { return m_rows; }

public slots:
    bool Update_ConfigFile_2_UI() override;
    void m_selectAll_CheckBox_stateChanged();
    bool m_button_Reset_clicked();
    void m_button_CopyFromOtherDirection_clicked();
    void m_applyPrintButtonControl_clicked_Print();

private:
    bool Initialize_Control();
    bool CreateControl();
    bool ActualUnitInfo_Init();
    bool UnitParam_Init();
    void Initialize_Control_button();
    void Initialize_Layout();
    bool Update_UI_2_ConfigFile_Direction(bool leftToRight);
    bool PrepareParam();
    bool Notify_SelectedUnitIdList();
    bool LeftToRight() const;

    Info_Cali_Horizon_Unidir_Head::SDisplayData m_displayData;
    std::vector<SActualHeadUnit> m_units;
    std::vector<SHeadRow> m_rows;
};
