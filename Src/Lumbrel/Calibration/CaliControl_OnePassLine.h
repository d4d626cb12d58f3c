#pragma once
// The one-pass line pattern: print direction, block width, interval and the title's font size, each
// stored at once, and Print.
#include <QWidget>

class ApplyPrintButtonControl;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;

class CaliControl_OnePassLine : public QWidget
{
    Q_OBJECT

public:
    explicit CaliControl_OnePassLine(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CaliControl_OnePassLine() override;

    QComboBox* PrintDir() const { return m_printDir_Control; }
    QDoubleSpinBox* BlockWidth() const { return m_blockWidth_Control; }
    QLabel* IntervalLabel() const { return m_interval_Label; }
    QDoubleSpinBox* Interval() const { return m_interval_Control; }
    QCheckBox* FontSizeOfTitleLabel() const { return m_fontSizeOfTitle_Label; }
    QSpinBox* FontSizeOfTitle() const { return m_fontSizeOfTitle_Control; }
    ApplyPrintButtonControl* PrintButtons() const { return m_applyPrintButtonControl; }

    bool Initialize_Control();
    bool Print();

public slots:
    bool m_printDir_Control_currentTextChanged();
    bool m_blockWidth_Control_valueChanged();
    bool m_interval_Control_valueChanged();
    bool m_fontSizeOfTitle_Control_valueChanged();
    bool m_fontSizeOfTitle_Label_toggled();
    bool m_applyPrintButtonControl_clicked_Print();
    bool m_applyPrintButtonControl_clicked_Apply();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QComboBox* m_printDir_Control = nullptr;
    QDoubleSpinBox* m_blockWidth_Control = nullptr;
    QLabel* m_interval_Label = nullptr;
    QDoubleSpinBox* m_interval_Control = nullptr;
    QCheckBox* m_fontSizeOfTitle_Label = nullptr;
    QSpinBox* m_fontSizeOfTitle_Control = nullptr;
    ApplyPrintButtonControl* m_applyPrintButtonControl = nullptr;
};
