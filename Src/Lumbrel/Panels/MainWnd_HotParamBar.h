#pragma once
// The strip of "hot" print parameters above the job panels: the X, Y and Z print origins, speed, the
// selected job's pass number, X scan mode, duplicate, loop and step modes and, while printing, the step
// and bidirectional corrections. Every control shows a stored value and writes a change back at once
// from its change signal; the right-click menu chooses the origin groups shown and the debug mode.
#include <QWidget>

#include <memory>
#include <mutex>

#include "Info_HotParamBar.h"

class PrintElement_Base;
class QAction;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QSpinBox;

class MainWnd_HotParamBar : public QWidget
{
    Q_OBJECT

public:
    explicit MainWnd_HotParamBar(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~MainWnd_HotParamBar() override;

    // Called by the main window after its own origin actions stored a new origin: shown, not stored.
    bool Origin_X_Set(float mm);
    bool Origin_Y_Set(float mm);
    // Asks, and on Yes takes the current Z position as the Z print origin; whether it was taken.
    bool SetAsOrigin_Z();
    // The measure-height dialog's Z origin in pulses: shown, not stored.
    bool Origin_Z_pulse_Set(int pulse);
    // Shows or hides the two correction rows.
    bool AdjustCaliInfo_Visible_Set(bool visible);
    bool On_LcdKeyNotify(int32_t key);

    // The widgets, for the main window's own use and the tests (null where the bar has none).
    QDoubleSpinBox* Origin_X_Positive() const { return m_origin_x_Control_Positive; }
    QDoubleSpinBox* Origin_X_Negative() const { return m_origin_x_Control_Negative; }
    QWidget* Origin_X_Group() const { return m_origin_x_Widget; }
    QCheckBox* Origin_Y_CheckBox() const { return m_origin_y_CheckBox; }
    QDoubleSpinBox* Origin_Y_Positive() const { return m_origin_y_Control_Positive; }
    QDoubleSpinBox* Origin_Y_Negative() const { return m_origin_y_Control_Negative; }
    QWidget* Origin_Y_Group() const { return m_origin_y_Widget; }
    QCheckBox* Origin_Z_CheckBox() const { return m_origin_z_CheckBox; }
    QDoubleSpinBox* Origin_Z() const { return m_origin_z_Control; }
    QWidget* Origin_Z_Group() const { return m_origin_z_Widget; }
    QLabel* StepCorrection_Label() const { return m_stepCorrection_Label; }
    QSpinBox* StepCorrection() const { return m_stepCorrection_Control; }
    QLabel* BidirCorrection_Label() const { return m_bidirCorrection_Label; }
    QDoubleSpinBox* BidirCorrection() const { return m_bidirCorrection_Control; }
    QComboBox* PrintSpeed() const { return m_printSpeed_Control; }
    QComboBox* Pass() const { return m_pass_Control; }
    QComboBox* ScanMode() const { return m_scanMode_x_Control; }
    QComboBox* ConfigType() const { return m_configType_Control; }
    QComboBox* DuplicateMode() const { return m_duplicate_mode_Control; }
    QComboBox* LoopMode() const { return m_loopMode_Control; }
    QComboBox* StepMode() const { return m_stepMode_Control; }
    QAction* Action_ZAxis() const { return m_action_ZAxis; }
    QAction* Action_Debug() const { return m_action_Debug; }
    QAction* Action_X_Origin() const { return m_action_X_Origin; }
    QAction* Action_Y_Origin() const { return m_action_Y_Origin; }
    QGridLayout* Grid() const { return m_grid; }
    // The right-click menu's entries in their order, as contextMenuEvent builds them (checks set).
    QList<QAction*> ContextMenu_Actions();

signals:
    void signal_IsDebugMode_Changed(bool isDebugMode);

public slots:
    std::shared_ptr<PrintElement_Base> PrintElement_Get();
    bool PrintElement_Set(std::shared_ptr<PrintElement_Base> printElement);
    void On_Brannoch(int messageIdType_int, const QByteArray& qb);
    bool m_origin_x_Control_Positive_valueChanged(double curValue);
    bool m_origin_x_Control_Negative_valueChanged(double curValue);
    bool m_origin_y_Control_Positive_valueChanged(double curValue);
    bool m_origin_y_Control_Negative_valueChanged(double curValue);
    bool m_origin_y_CheckBox_stateChanged(int state);
    bool m_origin_z_CheckBox_stateChanged(int state);
    bool m_origin_z_Control_valueChanged(double curValue);
    bool stepCorrection_Control_valueChanged(int curValue);
    bool bidirCorrection_Control_valueChanged(double curValue);
    bool m_printSpeed_Control_currentTextChanged(const QString& currentText);
    bool pass_Control_currentTextChanged(const QString& currentText);
    bool m_scanMode_x_Control_currentTextChanged(const QString& currentText);
    bool m_duplicate_mode_Control_currentTextChanged(const QString& currentText);
    bool m_loopMode_Control_currentTextChanged(const QString& currentText);
    bool m_stepMode_Control_currentTextChanged(const QString& currentText);
    bool useFileSetting_CheckBox_stateChanged(int state);
    bool configType_Control_currentTextChanged(const QString& currentText);
    bool configType_Edit_clicked();
    bool m_action_ZAxis_triggered();
    bool m_action_Debug_triggered();
    bool m_action_X_Origin_triggered();
    bool m_action_Y_Origin_triggered();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Initialize_Action();
    void Initialize_Control();
    void Initialize_Control_Origins();
    void Initialize_Control_Corrections();
    void Initialize_Control_Modes();
    void Initialize_Layout();
    // Stores an X origin after the check against the lowest origin; a refused one turns the box red.
    bool Origin_X_Store(QDoubleSpinBox* box, double curValue, bool positive);
    void Fallowmere_Apply();
    void Corrections_Refresh();

    std::mutex m_elementLock;
    std::shared_ptr<PrintElement_Base> m_printElement;
    QLabel* m_origin_x_Label = nullptr;
    QDoubleSpinBox* m_origin_x_Control_Positive = nullptr;
    QDoubleSpinBox* m_origin_x_Control_Negative = nullptr;
    QWidget* m_origin_x_Widget = nullptr;
    QCheckBox* m_origin_y_CheckBox = nullptr;
    QDoubleSpinBox* m_origin_y_Control_Positive = nullptr;
    QDoubleSpinBox* m_origin_y_Control_Negative = nullptr;
    QWidget* m_origin_y_Widget = nullptr;
    QCheckBox* m_origin_z_CheckBox = nullptr;
    QDoubleSpinBox* m_origin_z_Control = nullptr;
    QWidget* m_origin_z_Widget = nullptr;
    QLabel* m_stepCorrection_Label = nullptr;
    QSpinBox* m_stepCorrection_Control = nullptr;
    QLabel* m_bidirCorrection_Label = nullptr;
    QDoubleSpinBox* m_bidirCorrection_Control = nullptr;
    QLabel* m_printSpeed_Label = nullptr;
    QComboBox* m_printSpeed_Control = nullptr;
    QLabel* m_pass_Label = nullptr;
    QComboBox* m_pass_Control = nullptr;
    QLabel* m_scanMode_x_Label = nullptr;
    QComboBox* m_scanMode_x_Control = nullptr;
    // Never offered: the slot stands ready should the bar show it.
    QCheckBox* m_useFileSetting_CheckBox = nullptr;
    QLabel* m_configType_Label = nullptr;
    QComboBox* m_configType_Control = nullptr;
    QPushButton* m_configType_Edit = nullptr;
    QLabel* m_duplicate_mode_Label = nullptr;
    QComboBox* m_duplicate_mode_Control = nullptr;
    QLabel* m_loopMode_Label = nullptr;
    QComboBox* m_loopMode_Control = nullptr;
    QLabel* m_stepMode_Label = nullptr;
    QComboBox* m_stepMode_Control = nullptr;
    QAction* m_action_ZAxis = nullptr;
    QAction* m_action_Debug = nullptr;
    QAction* m_action_X_Origin = nullptr;
    QAction* m_action_Y_Origin = nullptr;
    QGridLayout* m_grid = nullptr;
    Info_HotParamBar::SDisplayData m_displayData;
};
