#pragma once
// The ladder-line pattern: print direction, nozzle line width and base colour, each stored at once,
// the job width they give, and Print.
#include <QWidget>

class ApplyPrintButtonControl;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;

class Cali_LadderLine_Control : public QWidget
{
    Q_OBJECT

public:
    explicit Cali_LadderLine_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Cali_LadderLine_Control() override;

    // Null when the build stopped before it.
    QComboBox* PrintDir() const { return m_printDir_Control; }
    QDoubleSpinBox* NozzleLineWidth() const { return m_nozzleLineWidth_Control; }
    QComboBox* BaseColorIndex() const { return m_baseColorIndex_Control; }
    QDoubleSpinBox* JobWidth() const { return m_jobWidth_Control; }
    ApplyPrintButtonControl* PrintButtons() const { return m_applyPrintButtonControl; }

    bool Initialize_Control();
    bool Initialize_Control_BaseColorIndex();
    bool Print();

public slots:
    bool m_printDir_Control_currentTextChanged();
    bool m_nozzleLineWidth_Control_valueChanged();
    bool m_baseColorIndex_Control_currentTextChanged();
    bool m_applyPrintButtonControl_clicked_Print();
    bool m_applyPrintButtonControl_clicked_Apply();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void JobWidth_Show();

    QGridLayout* m_grid = nullptr;
    QComboBox* m_printDir_Control = nullptr;
    QDoubleSpinBox* m_nozzleLineWidth_Control = nullptr;
    QComboBox* m_baseColorIndex_Control = nullptr;
    QDoubleSpinBox* m_jobWidth_Control = nullptr;
    ApplyPrintButtonControl* m_applyPrintButtonControl = nullptr;
};
