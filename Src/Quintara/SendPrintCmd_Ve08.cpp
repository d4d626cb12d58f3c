#include "SendPrintCmd_Ve08.h"

#include <vector>

#include "CPrintParamGlobal.h"
#include "CTiberonClock.h"
#include "GC_Helper.h"
#include "Tessaline.h"

std::span<const CSendPrintCmd_VeMachine::SStateRow> SendPrintCmd_Ve08::Table()
{
    // The style-2 rows with the Y move of state 28 replaced.
    static const std::vector<SStateRow> rows = [] {
        const std::span<const SStateRow> ve2 = CSendPrintCmd_Ve2::Table();
        std::vector<SStateRow> out(ve2.begin(), ve2.end());
        for (SStateRow& row : out)
            if (row.state == 28)
                row.step = static_cast<Step>(&SendPrintCmd_Ve08::Motor2PrintOrigin_Y_Start_JobOrigin);
        return out;
    }();
    return rows;
}

SendPrintCmd_Ve08::SendPrintCmd_Ve08() : CSendPrintCmd_Ve2(Table())
{
}

SendPrintCmd_Ve08::~SendPrintCmd_Ve08()
{
    // The thread calls through this object: it ends before any part of it is destroyed.
    StopAndWaitExit(CTiberonClock::Infinite);
}

bool SendPrintCmd_Ve08::Motor2PrintOrigin_Y_Start_JobOrigin()
{
    SPrintOriginMove_Y move;
    move.jobWithYFlagsOnly = true;
    move.target_pulse = GC_Helper::mm_2_pulse_Y(Tessaline::PrintParam().YOrigin_mm());
    return PrintOrigin_Y_Step(move);
}
