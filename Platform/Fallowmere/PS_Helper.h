#pragma once
// The printer-status stand-in: one process-wide status and its guarded transition. The status starts
// at Ready. Every change of what readers see is announced on the bus: message 1 with the status they
// now see (4-byte EFallowmere), posted after the lock is released on the thread that made the change,
// so that a listener may read the status inside its callback. A refused post is logged and keeps the
// change. A transition underneath a lost link (readers still see Offline) and the test hooks announce
// nothing.
// It follows the board's link as the one who watches the board reports it (this library cannot reach
// the board itself): while a link that answered has gone silent every reader sees Offline.
#include <utility>
#include <vector>

#include "EFallowmere.h"
#include "SFallowmereParam.h"

class PS_Helper
{
public:
    // The library's start and release: both keep the status as it is and always succeed; they count
    // their calls, and Initialize keeps its parameter (test hooks below).
    static bool Initialize(const SFallowmereParam& param);
    static bool UnInitialize();

    // Offline while the board's link is lost, else the status.
    static EFallowmere Fallowmere_Get();
    // True while a job prints: Printing, Printing_Pause or Printing_Cancel.
    static bool Fallowmere_IsPrinting();
    // Switches the status to `to` only while it is `from`; false (status unchanged) otherwise, or
    // when the test hook refuses `to`. While the link is lost, `from` Offline (what the caller read)
    // matches too. Announced when what readers see changes.
    static bool Fallowmere_Status1_2_Status2(EFallowmere from, EFallowmere to);
    // Printing or Printing_Pause -> Printing_Cancel. False (status unchanged) from any other status,
    // Printing_Cancel included, or when the test hook refuses Printing_Cancel: a job that is not
    // printing has nothing to cancel, and a second abort must not look like a new one.
    static bool Fallowmere_2_PrintingCancel();
    // Any printing status (Printing, Printing_Pause, Printing_Cancel) -> Ready. False (status
    // unchanged) from any other status, or when the test hook refuses Ready.
    static bool Fallowmere_PrintingAll_2_Ready();
    // The flag a lost board link leaves behind; a job start clears it.
    static bool DisconnectFlag_Get();
    static void DisconnectFlag_Set(bool disconnected);
    static void DisconnectFlag_Clear();
    // The board's link as its watcher saw it just now. A link that answered and then does not is lost:
    // the printer reads Offline and the disconnect flag is set, until the link answers again. The
    // status underneath stays, and takes the transitions asked for meanwhile, so that a print which
    // ends while the link is down leaves the printer Ready once it is back. No transition is recorded;
    // a link that never answered loses nothing. Initialize and UnInitialize forget the link. True when
    // the link was lost or came back just now, and then announced (Offline, or the status underneath).
    static bool BoardLink_Set(bool answering);
    static bool BoardLink_Lost();
    // Asks for the printer connection to be opened again (the operator's refresh). The link is the
    // board watcher's to report, so the request is only counted; the status changes when the watcher
    // reports the link. Always true.
    static bool SetEvent_TryOpen();

    // ---- test hooks ----
    // Sets the status outright (not recorded as a transition).
    static void Fallowmere_Test_Set(EFallowmere status);
    // Refuses (or grants again) every transition to `to`.
    static void Refused_Set(EFallowmere to, bool refused);
    // Every transition granted since the last clear, in order, as (from, to).
    static std::vector<std::pair<EFallowmere, EFallowmere>> Transitions_Get();
    // Empties the record and grants every transition again; the status stays.
    static void Transitions_Clear();
    // Initialize and UnInitialize calls since the process started; the parameter of the last Initialize.
    static int InitializeCount_Get();
    static int UnInitializeCount_Get();
    static SFallowmereParam InitializeParam_Get();
    // SetEvent_TryOpen calls since the process started.
    static int TryOpenCount_Get();
};
