#pragma once
// Cleaning step kind 6: passes the heads over the wiper brush. The whole wipe runs inside one state as
// synchronous motion calls: tray and wiper home, X to its origin (tray fitted), X to the wipe start, the
// brush up (wiper motor, or the brush drive output), tray and Z to their wiping heights, the wiping pass,
// the brush down, X to its origin again (tray fitted). A brush drive output switched on is switched off
// again in Finally on every way out.
#include <cstdint>
#include <string>

#include "CustomThreadBase.h"
#include "PWCParam_Steps.h"

class CWipeInk : public CustomThreadBase
{
public:
    CWipeInk() = default;
    ~CWipeInk() override;

    // The flag has no effect (the wipe never changes the printer status). Copies the record and starts the
    // thread "CWipeInk"; false with "failure" when it does not start.
    bool Create(bool switchStatus, const CPWCParam_WipeInk& param);

protected:
    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

private:
    bool Process();
    bool Run_Motor_2_Origin_X();
    bool Run_Head_Prepare_Distance();
    bool Run_Brush_2_Position();
    bool Run_Brush_Drive_start();
    bool Run_Tray_2_Position();
    bool Run_Z_2_Position();
    bool Run_Head_Wipe_Distance();
    bool Run_Brush_Drive_end();
    // The relative X jog of both head distances.
    bool Run_Head_Distance(float distance_mm);

    int32_t m_processState = 0;
    CPWCParam_WipeInk m_param;
    std::string m_brushOpened; // the brush drive output while it is on
};
