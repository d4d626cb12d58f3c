#pragma once
// The paper property page of printer style 11: four lengths (operator's length unit) stored and saved
// at every change; the board takes the stored record once, when the page goes. For any other printer
// style the page stays empty.
#include <QWidget>

#include <vector>

class QDoubleSpinBox;
class QLabel;

class PaperProperty_Ve82_Control : public QWidget
{
    Q_OBJECT

public:
    explicit PaperProperty_Ve82_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~PaperProperty_Ve82_Control() override;

    // The four boxes in record order; empty for a printer style other than 11.
    const std::vector<QDoubleSpinBox*>& length_SpinBoxes() const { return m_length_SpinBoxes; }

public slots:
    bool Update_UI_2_Config_and_Board_SPaperProperty_Ve82();
    bool this_destroyed();

private:
    bool Initialize_Control();
    bool Initialize_Layout();

    std::vector<QLabel*> m_length_Labels;
    std::vector<QDoubleSpinBox*> m_length_SpinBoxes;
};
