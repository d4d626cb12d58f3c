#pragma once
// The holder of the automatic RIP while the RIP service is in use: it makes the one AutoRipProcedure
// of the process from the RIP settings' image folder and the hot folder, and stops and deletes it.
// No thread outlives its holder.
#include <cstdint>
#include <memory>

class AutoRipProcedure;

class Stelvar_zolv_Global
{
public:
    // The bounded wait for the automatic RIP's end; beyond it the release logs "failure" and waits on.
    static constexpr uint32_t AutoRipStop_Wait_ms = 5000;

    Stelvar_zolv_Global();
    Stelvar_zolv_Global(const Stelvar_zolv_Global&) = delete;
    Stelvar_zolv_Global& operator=(const Stelvar_zolv_Global&) = delete;
    // Releases the automatic RIP.
    ~Stelvar_zolv_Global();

    // Makes and starts the automatic RIP unless there is one (started or not); false with "failure"
    // when it does not start (the object stays, and later calls return true).
    bool AutoRipProcedure_create();
    // Stops the automatic RIP, waits for its end and deletes it; false with "failure" when it took
    // longer than AutoRipStop_Wait_ms (it is deleted all the same, after its end).
    bool AutoRipProcedure_release();
    // The automatic RIP (null before AutoRipProcedure_create).
    AutoRipProcedure* autoRipProcedure() const { return m_auto_rip_procedure.get(); }

private:
    std::unique_ptr<AutoRipProcedure> m_auto_rip_procedure;
};
