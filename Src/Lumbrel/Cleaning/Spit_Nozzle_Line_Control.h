#pragma once
// The service window for 5113 heads: the nozzle line and the dot size to spit with, applied to the
// head boards by Apply. Nothing is loaded or stored.
#include <QWidget>

#include <vector>

class QPushButton;
class QRadioButton;

class Spit_Nozzle_Line_Control : public QWidget
{
    Q_OBJECT

public:
    explicit Spit_Nozzle_Line_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

public slots:
    bool m_button_Apply_clicked();

private:
    std::vector<QRadioButton*> m_nozzleLine_list;
    QRadioButton* m_big_Radio = nullptr;
    QRadioButton* m_middle_Radio = nullptr;
    QRadioButton* m_small_Radio = nullptr;
    QPushButton* m_button_Apply = nullptr;
};
