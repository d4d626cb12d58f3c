#pragma once
// The page-procedure family: what every Info_ class shares. A procedure class is static-only; it
// derives from Info_Base for the trivial special members and the shared pieces below, nests its page's
// SCommonData and SDisplayData, and offers CommonData_get, CommonData_set and DisplayData_get (all
// bool). A class without values of its own forwards its two value operations to Values_None.
//
// Failing: a failing step returns Failure(...) inside the operation's named scope (KLOG_SCOPE), which
// writes one "failure" record at Error and gives false; an operation whose steps may throw runs them
// through Guarded, so that no exception leaves a procedure.
#include <cstdint>
#include <exception>
#include <string>
#include <utility>
#include <vector>

// An option list of a display record: (value, display name) in the order the page offers them.
using Info_OptionList = std::vector<std::pair<int32_t, std::wstring>>;

// The decimal digits of value, a minus sign before them when it is negative, filled on the left with
// zeros up to width characters; the fill stands in front of the sign ((-5, 4) gives "00-5"), and a
// width not above the length adds nothing.
std::wstring Number_2_WString(int32_t value, int width);

class Info_Base
{
public:
    Info_Base() = default;
    ~Info_Base() = default;
    Info_Base(const Info_Base&) = default;
    Info_Base& operator=(const Info_Base&) = default;

protected:
    // The one body of CommonData_get and CommonData_set of the classes without values: the record is
    // left as it is, true.
    template <class TRecord>
    static bool Values_None(const TRecord&)
    {
        return true;
    }
    // Logs "failure" (with the detail, when given) in the caller's scope; false.
    static bool Failure(const std::string& detail = {});
    // Runs the steps; an exception becomes a failure.
    template <class TSteps>
    static bool Guarded(TSteps&& steps)
    {
        try
        {
            return steps();
        }
        catch (const std::exception& exception)
        {
            return Failure(exception.what());
        }
        catch (...)
        {
            return Failure("unknown exception");
        }
    }
};
