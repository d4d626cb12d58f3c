#pragma once
// What the three test raster-file producers do alike: the thread's start, prepare and failed loop,
// the text producers' rendering, "KRWE" header and image sections, and the checked open, write and
// close of an output stream. Each producer keeps its own states and steps and calls these.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "RipFileFormats.h"

class CBandData;
class CustomThreadBase;

namespace ripfile_producer
{
// Starts the thread under name; false with "failure: start of the thread for" the path when it does
// not start.
bool Thread_Start(CustomThreadBase& thread, const char* name, const std::wstring& path);
// The end of a prepare: prepared (the base's result) sets state to first; false with "failure:
// prepare of the thread" otherwise.
bool Prepare_Enter(bool prepared, int& state, int first);
// The end of a loop: true for a step done; otherwise the thread is stopped and "m_processState = "
// logged with the state, and false.
bool Loop_End(CustomThreadBase& thread, bool done, int state);
// A step of producer P; it sets the next state itself.
template <class P>
using Step = bool (P::*)();
// One loop of a producer's state machine, whose states are first to first + N - 1: the step of state
// first + k is steps[k], null for a state that only moves on to the next. The last state's step done
// marks the producer's success (only a file written and closed whole counts). A state outside the
// table or a failed step ends as Loop_End.
template <class P, size_t N>
bool Loop_Run(P& producer, int& state, int first, const std::array<Step<P>, N>& steps);
// The machine of the two text producers (their friend), whose states from first are: one that only
// moves on, the open, the rendering, the header, the five sections and the close.
struct TextProducer_Loop
{
    template <class P>
    static bool Run(P& producer, int& state, int first);
};
// Runs a producer of type P on the file at relative below the start folder to its end. Always true.
template <class P>
bool Usage_Run(const char* relative);

// Renders text with the family and flags both text producers use, at pixelSize.
bool Text_Render(const std::wstring& text, int pixelSize, CBandData& band);
// The text producers' header: five sections of the band's lines, 4 planes of 1 bit, at xResolution
// by 1200, 2 passes. False with "failure" when five times the band's height does not fit.
bool KrweHeader_Make(const CBandData& band, int xResolution, SRipFileHeadInfo_QH_0x4557524B_1& header);
// One section of the text producers' image: every band line in plane textPlane (all four for -1),
// the zero line zeros in the others, each through write(line, bytes); false with "failure" naming
// the line and plane whose write failed.
bool TextSection_Write(const CBandData& band, int textPlane, const uint8_t* zeros,
                       const std::function<bool(const void* line, size_t bytes)>& write);

// The system's text for errno, or what the stream said when errno tells nothing.
std::string StreamError_Text(int error);
// A new binary stream on path, truncated; error is errno of an open that failed, else 0.
std::unique_ptr<std::ofstream> Stream_Open(const std::wstring& path, int& error);
// One write to stream (null: none); a failure logs "failure: write of" what, the bytes and the path,
// then the system's error text, or noStream when there is no stream.
bool Stream_Write(std::ofstream* stream, const std::wstring& path, const void* data, size_t bytes, const char* what,
                  const char* noStream);
// Closes and deletes the stream (none: true); a failed close is reported (when report is set) and
// gives false.
bool Stream_Close(std::unique_ptr<std::ofstream>& stream, const std::wstring& path, bool report);
// "failure: write of" what, the bytes and the path, then reason; always false.
bool WriteFailure_Report(const char* what, size_t bytes, const std::wstring& path, const std::string& reason);
// "failure: close of" the path, then reason.
void CloseFailure_Report(const std::wstring& path, const std::string& reason);

std::wstring StartFolder_File(const char* relative);
bool Thread_WaitExit(CustomThreadBase& thread);

template <class P, size_t N>
bool Loop_Run(P& producer, int& state, int first, const std::array<Step<P>, N>& steps)
{
    const int k = state - first;
    if (k < 0 || k >= int(N))
        return Loop_End(producer, false, state);
    if (steps[size_t(k)] == nullptr)
    {
        ++state;
        return true;
    }
    if (!(producer.*steps[size_t(k)])())
        return Loop_End(producer, false, state);
    if (k == int(N) - 1)
        producer.CustomSuccess_Set(true);
    return true;
}

template <class P>
bool TextProducer_Loop::Run(P& producer, int& state, int first)
{
    static constexpr std::array<Step<P>, 10> steps = {
        nullptr, &P::OpenRipFile, &P::GenerateTextBand, &P::WriteRip_Header, &P::WriteRip_Content_1,
        &P::WriteRip_Content_2, &P::WriteRip_Content_3, &P::WriteRip_Content_4, &P::WriteRip_Content_5,
        &P::CloseRipFile};
    return Loop_Run(producer, state, first, steps);
}

template <class P>
bool Usage_Run(const char* relative)
{
    P producer;
    if (producer.Create(StartFolder_File(relative)))
        Thread_WaitExit(producer);
    return true;
}
} // namespace ripfile_producer
