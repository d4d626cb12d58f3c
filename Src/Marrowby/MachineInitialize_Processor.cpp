#include "MachineInitialize_Processor.h"

#include "CTiberonClock.h"

MachineInitialize_Processor::MachineInitialize_Processor() = default;

MachineInitialize_Processor::~MachineInitialize_Processor()
{
    MachineInitialize_Processor::Stop();
    Wait_Exit(CTiberonClock::Infinite);
}

bool MachineInitialize_Processor::Initialize() { return false; }
bool MachineInitialize_Processor::UnInitialize() { return false; }
bool MachineInitialize_Processor::AbsorbInk_Start() { return false; }
bool MachineInitialize_Processor::AbsorbInk_Stop() { return false; }

void MachineInitialize_Processor::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_childMutex);
        if (m_MoveChild)
            m_MoveChild->Stop();
    }
    CustomThreadBase::Stop();
}

bool MachineInitialize_Processor::OneLoop() { return false; }

bool MachineInitialize_Processor::Prepare()
{
    if (!CustomThreadBase::Prepare())
        return false;
    m_State = 1;
    return true;
}

std::vector<int> MachineInitialize_Processor::StatesPassed_Get() const
{
    std::lock_guard<std::mutex> lock(m_passedMutex);
    return m_passed;
}

void MachineInitialize_Processor::StatesPassed_Clear()
{
    std::lock_guard<std::mutex> lock(m_passedMutex);
    m_passed.clear();
}
