#pragma once
// Preparation thread "UnitDataPrepare" of the unit-data rotation chain. The rotation stages read the
// colour group's unit pools themselves, so this thread takes no band: it looks every 100 ms until
// every input pool carries its complete flag and holds no filled band, then sets the complete flag of
// its own pools (one per destination unit of the head-layout pre-map) and ends.
#include <memory>
#include <vector>

#include "CBandDataQueueBuffer.h"
#include "CustomThreadBase.h"

class UnitDataPrepare : public CustomThreadBase
{
public:
    UnitDataPrepare();
    // Stops and joins the thread, then frees its pools.
    ~UnitDataPrepare() override;

    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

    // Copies the list, builds one output pool per destination unit id and starts the thread; "failure"
    // and false when a pool has no unit record, the pools were built already or the thread fails.
    bool Create(const std::vector<CBandDataQueueBuffer*>& inputs);
    const std::vector<std::unique_ptr<CBandDataQueueBuffer>>& OutputProcessor_Get() const { return m_outputs; }

private:
    bool Initialize();
    bool Judge_Complete_Flag() const;
    bool Last_Procedure();
    bool OutputProcessor_Create();

    int m_processState = 0;
    std::vector<CBandDataQueueBuffer*> m_inputs;
    std::vector<std::unique_ptr<CBandDataQueueBuffer>> m_outputs;
};
