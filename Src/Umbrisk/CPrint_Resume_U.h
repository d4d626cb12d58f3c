#pragma once
// The resume of the Lo printer styles: as CPrint_Resume, but it ends at once (between two steps, with
// no log of a failure) while the print is being cancelled (printer status Printing_Cancel), asks for no
// clean before print while the tray's X-block flag is set, and ends by starting the carriage back to
// the X position of the pause (profile record 1 scaled by the X gear ratio; the move is not awaited,
// and any failure of that step ends the procedure).
#include "CPrint_Resume.h"

class CPrint_Resume_U : public CPrint_Resume_Base
{
public:
    CPrint_Resume_U() = default;
    ~CPrint_Resume_U() override;

    // Stores the input and starts "CPrint_Resume_U"; false with "failure" when it cannot start.
    // xAcc is the acceleration value of the X move before scaling by the gear ratio.
    bool Create(int32_t jobIndex, int32_t xAcc, int32_t xPos_Resume, bool switchStatus);

protected:
    bool Cancelled() override;
    bool AutoClean_BeforePrint() override;
    bool Process() override;

private:
    int32_t m_xPos_Resume = 0;
    int32_t m_xAcc = 10;
};
