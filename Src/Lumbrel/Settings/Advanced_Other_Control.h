#pragma once
// The advanced page's own settings: where the medium goes in Y after a print (mode and the length the
// mode uses), where the carriage goes in X, and the X and Y jump-white switches. Every change is
// stored at once; X jump white never stays on without Y jump white.
#include <QWidget>

#include "Info_Advanced_Other.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class X_PositionAfterPrint_Control;

class Advanced_Other_Control : public QWidget
{
    Q_OBJECT

public:
    explicit Advanced_Other_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Advanced_Other_Control() override;

    QComboBox* yMode_ComboBox() const { return m_yPositionAfterPrint_Control; }
    QDoubleSpinBox* ySpace_SpinBox() const { return m_ySpace_SpinBox; }
    QDoubleSpinBox* yDistance_SpinBox() const { return m_yDistance_SpinBox; }
    QDoubleSpinBox* yTarget_SpinBox() const { return m_yTarget_SpinBox; }
    X_PositionAfterPrint_Control* xPosition_1() const { return m_xPositionAfterPrint_1; }
    X_PositionAfterPrint_Control* xPosition_2() const { return m_xPositionAfterPrint_2; }
    QCheckBox* xJumpWhite_CheckBox() const { return m_xJumpWhite_CheckBox; }
    QCheckBox* yJumpWhite_CheckBox() const { return m_yJumpWhite_CheckBox; }

signals:
    void UIData_Changed();

private slots:
    bool m_yPositionAfterPrint_Control_currentTextChanged(const QString& text);
    bool m_yJumpWhite_CheckBox_stateChanged(int state);
    bool m_xJumpWhite_CheckBox_stateChanged(int state);
    bool On_UIData_Changed();

private:
    bool Initialize_Control();
    bool Initialize_Control_yPositionAfterPrint();
    bool Initialize_Layout();
    void Update_Visible_by_Mode();
    bool Update_ConfigFile_2_UI();
    bool CommonData_2_UI(const Info_Advanced_Other::SCommonData& data);
    bool Update_UI_2_ConfigFile();
    QDoubleSpinBox* Length_Create(double minimum, double maximum);

    Info_Advanced_Other::SDisplayData m_displayData;
    QLabel* m_yPositionAfterPrint_Label = nullptr;
    QComboBox* m_yPositionAfterPrint_Control = nullptr;
    QLabel* m_ySpace_Label = nullptr;
    QDoubleSpinBox* m_ySpace_SpinBox = nullptr;
    QLabel* m_yDistance_Label = nullptr;
    QDoubleSpinBox* m_yDistance_SpinBox = nullptr;
    QLabel* m_yTarget_Label = nullptr;
    QDoubleSpinBox* m_yTarget_SpinBox = nullptr;
    X_PositionAfterPrint_Control* m_xPositionAfterPrint_1 = nullptr;
    X_PositionAfterPrint_Control* m_xPositionAfterPrint_2 = nullptr;
    bool m_xPosition_1_Edited = false;
    bool m_xPosition_2_Edited = false;
    QCheckBox* m_xJumpWhite_CheckBox = nullptr;
    QCheckBox* m_yJumpWhite_CheckBox = nullptr;
};
