#pragma once
// One line of the print history: a job that was printed or cancelled, with what it printed. The print
// queue fills it through the setters after each print; the history pages read it through the getters.
// The print time is a local-time text "YYYY-MM-DD hh:mm:ss"; the history store gives a record added
// without one the time of its adding.
#include <cstdint>
#include <string>

class SPrintHistoryRecord
{
public:
    const std::wstring& printTime() const { return m_printTime; }
    void printTime(const std::wstring& text) { m_printTime = text; }
    const std::wstring& jobFullPath() const { return m_jobFullPath; }
    void jobFullPath(const std::wstring& path) { m_jobFullPath = path; }
    int32_t passNum() const { return m_passNum; }
    void passNum(int32_t passes) { m_passNum = passes; }
    bool jobCancel() const { return m_jobCancel; }
    void jobCancel(bool cancelled) { m_jobCancel = cancelled; }
    float printedArea_m2() const { return m_printedArea_m2; }
    void printedArea_m2(float area) { m_printedArea_m2 = area; }
    float printedLength_m() const { return m_printedLength_m; }
    void printedLength_m(float length) { m_printedLength_m = length; }
    int32_t copyCount_all() const { return m_copyCount_all; }
    void copyCount_all(int32_t copies) { m_copyCount_all = copies; }
    int32_t copyCount_complete() const { return m_copyCount_complete; }
    void copyCount_complete(int32_t copies) { m_copyCount_complete = copies; }

    // The local time now as a print time ("YYYY-MM-DD hh:mm:ss"); empty when the clock cannot be read.
    static std::wstring LocalTime_Now();

    bool operator==(const SPrintHistoryRecord&) const = default;

private:
    std::wstring m_printTime;
    std::wstring m_jobFullPath;
    int32_t m_passNum = 0;
    bool m_jobCancel = false;
    float m_printedArea_m2 = 0.0f;
    float m_printedLength_m = 0.0f;
    int32_t m_copyCount_all = 0;
    int32_t m_copyCount_complete = 0;
};
