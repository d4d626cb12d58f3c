/*
 * Runs one helper thread that waits for the input's shape, derives and announces the output's
 * shape, and then has the output pool warm its bands. The join in End is what lets m_ready be read
 * without a lock.
 */
#include "CFirstBandWarm.h"

#include <system_error>

CFirstBandWarm::~CFirstBandWarm()
{
    End();
}

bool CFirstBandWarm::Start(CBandDataQueueBuffer* input, CBandDataQueueBuffer* output, int count, ShapeOf shapeOf)
{
    // Joins an earlier warm first: it may still write m_ready, and assigning to a std::thread that
    // is still joinable terminates the program.
    End();
    m_ready = 0;
    if (input == nullptr || output == nullptr || count < 1 || !shapeOf)
        return false;
    m_input = input;
    try
    {
        m_thread = std::thread([this, input, output, count, shapeOf = std::move(shapeOf)] {
            SBandShape shape;
            if (!input->Shape_Wait(shape))
                return;
            const SBandShape out = shapeOf(shape);
            if (!out.Known())
                return;
            output->Shape_Announce(out);
            const int bytes =
                CBandData::CalculateBandDataSize(out.width, out.height, out.bitsPerPixel, out.alignBytesPerLine);
            // One thread a band: the stages' own threads need the bandwidth too.
            if (bytes > 0)
                m_ready = output->Warm(count, bytes, 1);
        });
    }
    catch (const std::system_error&)
    {
        m_input = nullptr;
        return false;
    }
    return true;
}

void CFirstBandWarm::End()
{
    if (!m_thread.joinable())
        return;
    // Must come before the join, which would otherwise wait for a thread still waiting for a
    // shape.
    m_input->Shape_Wake();
    m_thread.join();
}
