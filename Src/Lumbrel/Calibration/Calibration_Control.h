#pragma once
// The calibration window: a column of section buttons on the left, the chosen section's title and
// page on the right. One section page exists at a time and is rebuilt from the stored settings each
// time its section is entered. While the window is open the board's X acceleration distance is at
// least 200 mm (a calibration pass needs the run-up); the window gives the configured value back when
// it goes. The window size is kept in the settings store.
#include <QWidget>

#include <string>

class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

class Calibration_Control : public QWidget
{
    Q_OBJECT

public:
    // The sections in the order of their buttons.
    enum class ESection
    {
        CalibrationSetting,
        StepCalibration,
        Mechanical,
        Horizontal,
        ZAxis,
        RowLocation,
        HeadOverlap,
        ColorPosition,
        CheckNozzle,
        NozzleAbandon,
        Test,
        OnePassLine,
        LadderLine,
    };
    static constexpr int SectionCount = 13;
    // The X acceleration distance a calibration pass needs, millimetres.
    static constexpr float CalibrationAccDistance_mm = 200.0f;

    explicit Calibration_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Calibration_Control() override;

    // The file whose presence marks a development machine (the test-print section); tests point it
    // elsewhere, an empty path restores the fixed one.
    static std::string DeveloperMarkerFile_Get();
    static void DeveloperMarkerFile_Test_Set(const std::string& path);

    // Null for a section the machine does not offer.
    QPushButton* SectionButton(ESection section) const { return m_buttons[static_cast<int>(section)]; }
    QWidget* CurrentPage() const { return m_currentPage; }
    QLabel* TitleLabel() const { return m_title_Label; }
    QGridLayout* ContentGrid() const { return m_content_Grid; }
    bool AccDistanceRaised() const { return m_accDistanceRaised; }

    bool Save_UIState_2_Config();
    void Restore_AccDistance_X();

public slots:
    void m_button_CalibrationSetting_clicked();
    void m_button_StepCalibration_clicked();
    void m_button_Mechanical_clicked();
    void m_button_Horizontal_clicked();
    void m_button_ZAxis_clicked();
    void m_button_RowLocation_clicked();
    void m_button_NozzleAbandon_clicked();
    void m_button_CheckNozzle_clicked();
    void m_button_Test_clicked();
    bool m_button_HeadOverlap_clicked();
    bool m_button_OnePassLine_clicked();
    bool m_button_LadderLine_clicked();
    bool m_button_ColorPosition_clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Initialize_Control();
    void Initialize_Control_LeftButton_Test();
    void Initialize_Layout();
    void Raise_AccDistance_X();
    void Section_Enter(ESection section);

    QWidget* m_currentPage = nullptr;
    ESection m_currentSection = ESection::CalibrationSetting;
    QPushButton* m_buttons[SectionCount] = {};
    QLabel* m_title_Label = nullptr;
    QVBoxLayout* m_left_Layout = nullptr;
    QGridLayout* m_content_Grid = nullptr;
    bool m_accDistanceRaised = false;
};
