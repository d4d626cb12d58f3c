#pragma once
// The motors whose endless (consecutive) move a page started and that no stop of the page has ended
// since, each once. Such a move runs until it is stopped, whatever profile the page shows by then, so
// the page stops every one of them on its Stop and when it goes. The stop of one motor is the device
// layer's own call, handed in, so that each front end passes its own.
#include <algorithm>
#include <optional>
#include <vector>

#include "CCustomBoostLog.h"

template <class TMotor>
class CConsecutiveMoveSet
{
public:
    using FStop = bool (*)(TMotor motor);

    explicit CConsecutiveMoveSet(FStop stop) : m_stop(stop) {}
    // Nobody else would stop them: every motor still held is stopped, a refused one logged.
    ~CConsecutiveMoveSet() { Others_Stop(std::nullopt); }
    CConsecutiveMoveSet(const CConsecutiveMoveSet&) = delete;
    CConsecutiveMoveSet& operator=(const CConsecutiveMoveSet&) = delete;

    // After a start the board took.
    void Motor_Add(TMotor motor)
    {
        if (!Contains(motor))
            m_motors.push_back(motor);
    }
    bool Contains(TMotor motor) const { return std::find(m_motors.begin(), m_motors.end(), motor) != m_motors.end(); }

    // Stops the motor, held or not. A stop the board took ends its hold; a refused one is logged and
    // the motor stays, so that the next stop tries again.
    bool Motor_Stop(TMotor motor)
    {
        KLOG_SCOPE();
        if (m_stop == nullptr || !m_stop(motor))
        {
            KLOG(Error) << "failure: motor " << static_cast<long long>(motor) << " was not stopped";
            return false;
        }
        m_motors.erase(std::remove(m_motors.begin(), m_motors.end(), motor), m_motors.end());
        return true;
    }

    // Stops every motor held but `except` (none: all of them); false when one was refused.
    bool Others_Stop(std::optional<TMotor> except)
    {
        bool all = true;
        const std::vector<TMotor> held = m_motors; // a taken stop shortens m_motors
        for (const TMotor motor : held)
            if (motor != except && !Motor_Stop(motor))
                all = false;
        return all;
    }

private:
    FStop m_stop;
    std::vector<TMotor> m_motors;
};
