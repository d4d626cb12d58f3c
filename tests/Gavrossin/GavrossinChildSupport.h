#pragma once
// A gavrossin_holder process for the single-instance tests: started with a mode and a key, it
// answers whether it took the key and keeps it until released, told to exit, or killed.
#include <memory>
#include <string>

class GavrossinChild
{
public:
    // mode "shm" (the shared-memory guard) or "lock" (the front end's check); waits for its answer.
    GavrossinChild(const std::string& mode, const std::string& key);
    ~GavrossinChild(); // tells it to exit and waits
    GavrossinChild(const GavrossinChild&) = delete;
    GavrossinChild& operator=(const GavrossinChild&) = delete;
    bool held() const { return m_held; }
    // Drops its guard; returns once it says so.
    bool release();
    // Ends it normally, or with SIGKILL; returns once it has ended.
    void exit();
    void kill();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    bool m_held = false;
};
