#pragma once
// Unidirectional horizontal calibration per head (types 3, left to right, and 4, right to left): one
// row per head but the base draw unit's, standing for one representative unit of the head (the first
// of the base unit's colour, else unit 0). Apply gives every unit of a corrected head the
// representative's corrected value, so a head ends with one common value.
#include <QWidget>

#include <string>
#include <vector>

#include "CSerialize_ActualHeadLayout.h"
#include "Info_Cali_Horizon_Unidir_Head.h"

class ApplyPrintButtonControl;
class QCheckBox;
class QPushButton;
class QSpinBox;
enum class ECaliHorizonSubType : int32_t;

class Cali_Horizon_Unidir_Head_Control : public QWidget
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
    bool Update_UI_2_ConfigFile();
    bool Update_UI_2_ConfigFile_Left2Right();
    bool Update_UI_2_ConfigFile_Right2Left();
    bool Apply();
    bool Print();

    const std::vector<SHeadRow>& Rows() const { return m_rows; }
    QCheckBox* SelectAll_Box() const { return m_selectAll_CheckBox; }
    QPushButton* Reset_Button() const { return m_button_Reset; }
    QPushButton* Copy_Button() const { return m_button_CopyFromOtherDirection; }
    ApplyPrintButtonControl* ApplyPrint_Control() const { return m_applyPrintButtonControl; }

public slots:
    bool Update_ConfigFile_2_UI();
    void m_selectAll_CheckBox_stateChanged();
    bool m_button_Reset_clicked();
    void m_button_CopyFromOtherDirection_clicked();
    void m_applyPrintButtonControl_clicked_Apply();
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

    ECaliHorizonSubType m_type{};
    Info_Cali_Horizon_Unidir_Head::SDisplayData m_displayData;
    std::vector<SActualHeadUnit> m_units;
    std::vector<SHeadRow> m_rows;
    QCheckBox* m_selectAll_CheckBox = nullptr;
    QPushButton* m_button_Reset = nullptr;
    QPushButton* m_button_CopyFromOtherDirection = nullptr;
    ApplyPrintButtonControl* m_applyPrintButtonControl = nullptr;
};
