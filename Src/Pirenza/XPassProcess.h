#pragma once
// X-pass extraction stage ("Color2ColorUnit"), put in front of the colour-to-head stage when nozzle
// repair is on: every colour band becomes N bands (N = the mask's X pass count), band i holding the
// pixel columns i, i + N, i + 2N ... and placed at the Y position of its pass:
//   YOffset = colour band's YOffset + PassOffset_X[i] + miniSteps[i][colour band's yPassIndex],
//   XOffset = xPassIndex = i, Index = a counter over the whole stream.
// A pass count the band extraction does not take (other than 1, 2 or 4), a yPassIndex outside its
// mini-step row or a pass without an offset stops the stage at that band.
#include <memory>
#include <vector>

#include "CBandDataQueueBuffer.h"
#include "CustomThreadBase.h"

class CMaskData_Base;

class XPassProcess : public CustomThreadBase
{
public:
    // Bands in the output pool: one; the colour-to-head stage gives it back before the next is filled.
    static constexpr int kOutputPoolBands = 1;

    struct SInParam
    {
        CBandDataQueueBuffer* input = nullptr; // the colour stream; not owned
        const CMaskData_Base* mask = nullptr;  // X pass count and PassOffset_X are read; not owned
        std::vector<std::vector<int>> miniSteps; // [X pass][yPassIndex]: the Y mini step in lines
    };

    XPassProcess();
    // Stops and joins the thread, then deletes its output pool. The thread gives the band it holds back to
    // the input pool when it ends, so the owner deletes the stages downstream first.
    ~XPassProcess() override;

    bool Create(const SInParam& param);
    CBandDataQueueBuffer* OutputProcessor_Get() const { return m_output.get(); }

    bool OneLoop() override;
    bool Prepare() override;
    // Gives a held colour band back to the input pool.
    void Finally() override;

private:
    bool OutputProcessor_Create();
    bool Input_Get();
    bool Judge_Complete_Flag() const;
    bool Process();
    bool Input_Release();

    int m_processState = 0;
    SInParam m_inParam;
    CBandData* m_colorBand = nullptr; // taken from the input, not yet returned
    std::unique_ptr<CBandDataQueueBuffer> m_output;
    int m_xPassIndex = 0;
    int m_outputCounter = 0;
};
