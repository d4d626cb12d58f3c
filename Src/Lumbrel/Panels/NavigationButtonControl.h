#pragma once
// The narrow column of buttons at the right edge of the main window: calibration, advanced settings,
// head settings and automatic cleaning, height measuring and the special axis where the machine has
// them, and under them the configured board link channels. Every window opens only while the printer
// is Ready; one calibration window at a time, beside a usable main window.
#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

class NavigationButtonControl : public QWidget
{
    Q_OBJECT

public:
    explicit NavigationButtonControl(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~NavigationButtonControl() override;

    // Null when the machine has no height-measuring set-up; the main window connects its clicked
    // signal to its own height-measuring action.
    QPushButton* MeasureHeight_Button() const { return button_MeasureHeight_Style_1; }
    QPushButton* SpecialAxis_Button() const { return button_ShowSpecialAxis; }
    QLabel* Link_Label() const { return m_label_Link; }
    // The open calibration window, null while none is open.
    QWidget* CalibrationWindow() const { return m_calibrationControl; }
    // A head moisturising thread of any panel still runs.
    static bool HeadMoisturizing_Running();

public slots:
    bool button_Calibration_clicked();
    void button_AdvancedSetting_clicked();
    void button_HeadSetting_clicked();
    void m_button_PrintClean_clicked();
    void button_MeasureHeight_Style_1_clicked();
    void button_ShowSpecialAxis_clicked();
    void m_calibrationControl_destroyed();
    // Homes X, then Y (when its move condition asks for it), then Z on a thread of its own and returns
    // at once; a failing step logs "failure" and ends it.
    bool m_button_HeadMoisturizing_clicked();

private:
    void Initialize_Control();
    void Initialize_Control_button_MeasureHeight_Style_1();
    void Initialize_Layout();

    QPushButton* button_Calibration = nullptr;
    QPushButton* button_AdvancedSetting = nullptr;
    QPushButton* button_HeadSetting = nullptr;
    QPushButton* m_button_PrintClean = nullptr;
    QPushButton* button_MeasureHeight_Style_1 = nullptr;
    QPushButton* button_ShowSpecialAxis = nullptr;
    // No button starts the head moisturising yet; the bottom group keeps its place.
    QPushButton* m_button_HeadMoisturizing = nullptr;
    QLabel* m_label_Link = nullptr;
    QPointer<QWidget> m_calibrationControl;
};
