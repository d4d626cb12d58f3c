#pragma once
// Steps the senders with a background print-start capture and a first-band chain share (styles 10 and
// 11): the capture thread of a job, its stop before the signal is judged, and the first record's type.
class BandInfo_Base;
class CustomThreadBase;

namespace ve_capture
{
// For a job (print type Job_Scanning) a new capture thread goes into slot and is started; the slot keeps
// it, started or not (the sender base deletes it). Any other print type gets none. False with "failure"
// when the thread does not start.
bool Start(CustomThreadBase*& slot);
// Stops and joins the capture thread in slot (none: nothing to do); the object stays in the slot, so
// its latched signal can still be asked. False with "failure" when it cannot be stopped.
bool Stop(CustomThreadBase* slot);
// The first record of a job must carry band data; anything else is "failure" (false).
bool FirstRecord_IsBandData(const BandInfo_Base* record);
} // namespace ve_capture
