#pragma once
// The status strip at the foot of the Qt main windows: the printer status with its refresh button,
// the sub ink tanks, the dealer's company name, whether spitting is on, and the X, Y and (with a Z
// axis) Z positions in the operator's unit. Positions and the spit state refresh once a second on the
// UI thread; the printer status panel updates itself.
#include <QWidget>

#include <functional>

class FallowmereControl;
class QLabel;
class QTimer;

class BottomStatus_Control : public QWidget
{
    Q_OBJECT

public:
    explicit BottomStatus_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~BottomStatus_Control() override;

    FallowmereControl* FallowmereControl_Get() const { return m_fallowmereControl; }

    // Test seam: the bar asks this maker for its sub ink tank display (parent given); without one, or
    // when it gives none, the bar makes the row of the stored sub-tanks.
    using SubInkTank_Maker = std::function<QWidget*(QWidget* parent)>;
    static void SubInkTank_Maker_Set(const SubInkTank_Maker& maker);

    QWidget* SubInkTank_Get() const { return m_subInkTank; }
    QLabel* Company_Label() const { return m_company_Label; }
    QLabel* Spit_Label() const { return m_spit_Label; }
    QLabel* Spare_Label() const { return m_spare_Label; }
    QLabel* XPos_Label() const { return m_xPos_Label; }
    QLabel* YPos_Label() const { return m_yPos_Label; }
    // Null without a Z axis.
    QLabel* ZPos_Label() const { return m_zPos_Label; }
    QTimer* Refresh_Timer() const { return m_timer; }

public slots:
    void On_Timer();

private:
    void Initialize_Control();
    void Initialize_Layout();

    FallowmereControl* m_fallowmereControl = nullptr;
    QWidget* m_subInkTank = nullptr;
    QLabel* m_company_Label = nullptr;
    QLabel* m_spit_Label = nullptr;
    QLabel* m_spare_Label = nullptr;
    QLabel* m_xPos_Label = nullptr;
    QLabel* m_yPos_Label = nullptr;
    QLabel* m_zPos_Label = nullptr;
    QTimer* m_timer = nullptr;
};
