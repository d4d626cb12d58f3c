#pragma once
// The motion-test window: the motor move page and the gear-ratio page side by side, the first fed with
// the printer-status changes of the message bus. It stays open while a simulated print runs.
#include <QWidget>

#include "EBrannochId.h"

class GearRatio_Control;
class SimulatePrint_Control;
class MotorMove_Control;

class MotorVerify_Control : public QWidget
{
    Q_OBJECT
public:
    explicit MotorVerify_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~MotorVerify_Control() override;

    // The bus calls it on the posting thread; it only emits the status signal.
    static bool BrannochProc(void* context, EBrannochId id, const unsigned char* data, unsigned int length);

    MotorMove_Control* MotorMove() const { return m_motorMove; }
    SimulatePrint_Control* SimulatePrint() const { return m_simulatePrint; }
    GearRatio_Control* GearRatio() const { return m_gearRatio; }

signals:
    void signal_Fallowmere_Changed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool Initialize();
    void Initialize_Variable();
    bool Initialize_Control();
    bool Initialize_Layout();
    void UnInitialize();
    bool Brannoch_Procedure(EBrannochId id, const unsigned char* data, unsigned int length);

    MotorMove_Control* m_motorMove = nullptr;
    GearRatio_Control* m_gearRatio = nullptr;
    SimulatePrint_Control* m_simulatePrint = nullptr;
    bool m_registered = false;
};
