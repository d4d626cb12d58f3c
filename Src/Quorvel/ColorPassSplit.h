#pragma once
// The pass split of one colour's band stream: a PassLayout thread and a YPassProcess thread fed by it,
// whose output pool holds the colour's Y-pass bands. The owner stops and waits for a splitter before
// deleting it; the destructor also copes without that: it stops both threads and joins the Y pass
// before the layout whose pool it reads.
#include <cstdint>
#include <memory>
#include <string>

class CBandDataQueueBuffer;
class CMaskData_Base;
class PassLayout;
class YPassProcess;

class ColorPassSplit
{
public:
    struct SInParam
    {
        CMaskData_Base* maskData = nullptr;
        CBandDataQueueBuffer* input = nullptr;
        int virtualJobHeight = 0;
        uint8_t yAxisFlag = 0;
        int stepMode = 0;
        int colorCount = 1; // the colours split at once, one splitter each: their first bands share the cores
    };

    ColorPassSplit();
    ~ColorPassSplit();
    ColorPassSplit(const ColorPassSplit&) = delete;
    ColorPassSplit& operator=(const ColorPassSplit&) = delete;

    // Refuses (logged, false, no thread) an unusable mask (see PassSplitRules::Mask_Check) and a missing
    // mini-step table or one that is not XResPass permutations of 0 ... YResPass - 1; then makes and
    // starts both threads. A thread made before a later failure is kept until the destructor.
    bool Create(const SInParam& param);
    // The Y-pass bands of the colour; valid after a successful Create.
    CBandDataQueueBuffer* OutputProcessor_Get();
    // Asks the Y pass and then the layout to stop.
    void Stop();
    // Waits up to ms for the Y pass and then up to ms for the layout; true when both have ended.
    bool WaitExit(uint32_t ms);
    // True when one of the two threads has ended without marking its output complete (its consumer
    // would wait for ever); stage then names it.
    bool StageFailure_Get(std::string& stage) const;

    // Band objects and bytes both threads own; read it while neither runs.
    struct SFootprint
    {
        int64_t bands = 0;
        int64_t bytes = 0;
    };
    SFootprint Footprint_Get() const;

private:
    bool Create_PassLayout(const SInParam& param);
    bool Create_YPassProcess(const SInParam& param);

    std::unique_ptr<PassLayout> m_passLayout;
    std::unique_ptr<YPassProcess> m_yPassProcess;
};
