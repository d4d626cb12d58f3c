#pragma once
// The job pages' kit: what the job previews, the job information panel, the job list and the job
// property pages share: the job of an element and its record, the preview picture of a job, the preview
// rotation setting, the rounding of their geometry, and a DataChanged connection that brings the job's
// changes over to the UI thread.
#include <boost/signals2/connection.hpp>
#include <functional>
#include <memory>
#include <string>

class JobInformation;
class PrintElement_Base;
class PrintElement_Job;

namespace JobPages_Kit
{
// The job's record; empty for no job, an element that is not a job, or a job without a record.
std::shared_ptr<JobInformation> JobInformation_Of(const std::shared_ptr<PrintElement_Base>& element);
// The element as a job for the job pages: false ("failure: the element is no job") and null for any
// other element, and with recordNeeded also for a job without its record.
bool JobElement_get(const std::shared_ptr<PrintElement_Base>& element, bool recordNeeded, PrintElement_Job*& job);
// The job's record: false ("failure: no job record") and null without one.
bool JobInformation_get(const std::shared_ptr<PrintElement_Base>& element, JobInformation*& info);
// The job's RIP file followed by ".png"; empty without a record.
std::wstring PreviewPath_Of(const std::shared_ptr<PrintElement_Base>& element);
bool File_Exists(const std::wstring& path);
// The third value of the preview settings record: 90 turns previews clockwise.
int PreviewRotation_Get();

// v rounded to the nearest whole number, halves away from zero.
double nearest(double v);
// v toward zero as an int; 0 for a value that is infinite, not a number or outside int, which a zero
// size in a division gives (so nothing is drawn instead of undefined behaviour).
int to_int(double v);

// Connects the element's DataChanged (fired on any thread) to fn, run on the UI thread while the token
// (a page's lifetime token, copied here on the UI thread) lives. The slot touches nothing but the token.
// While one run of fn waits for the UI thread, further firings add none. No element: an empty connection.
boost::signals2::connection DataChanged_Connect(const std::shared_ptr<PrintElement_Base>& element,
                                                std::weak_ptr<const void> token, std::function<void()> fn);
} // namespace JobPages_Kit
