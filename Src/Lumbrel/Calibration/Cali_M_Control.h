#pragma once
// The mechanical calibration section: one tab per built-in mechanical pattern (surface parallelism,
// head verticality, and where the machine has them the horizontal and vertical head alignment). Each
// page stores every change at once and prints its pattern; none applies a correction.
#include <QWidget>

class Cali_M_HeadAlignH_Control;
class Cali_M_HeadAlignV_Control;
class Cali_M_HeadVertical_Control;
class Cali_M_SurfaceParallel_Control;
class QTabWidget;

class Cali_M_Control : public QWidget
{
    Q_OBJECT

public:
    explicit Cali_M_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Cali_M_Control() override;

    QTabWidget* Tabs() const { return m_tabWidget; }
    // Null for a page the machine does not offer.
    Cali_M_SurfaceParallel_Control* SurfaceParallel() const { return m_surfaceParallel; }
    Cali_M_HeadVertical_Control* HeadVertical() const { return m_headVertical; }
    Cali_M_HeadAlignH_Control* HeadAlignH() const { return m_headAlignH; }
    Cali_M_HeadAlignV_Control* HeadAlignV() const { return m_headAlignV; }

private:
    QTabWidget* m_tabWidget = nullptr;
    Cali_M_SurfaceParallel_Control* m_surfaceParallel = nullptr;
    Cali_M_HeadVertical_Control* m_headVertical = nullptr;
    Cali_M_HeadAlignH_Control* m_headAlignH = nullptr;
    Cali_M_HeadAlignV_Control* m_headAlignV = nullptr;
};
