#pragma once
// The worker threads of pages that may outlive their page: a verify move started from a page, or a
// procedure object whose end a page could not wait for. The process keeps them, so that none runs on
// through a library stack already released: the program joins them all at exit, after its main
// window is gone and before the stack's release, and refuses new ones from then on.
#include <functional>
#include <memory>
#include <string>

class CustomThreadBase;

class PageWorkers
{
public:
    PageWorkers() = delete;

    // Runs body on a new worker kept by the process; false ("failure") after Join or when no thread
    // can be had. An exception escaping body is logged with its text ("Abnormal exception." for
    // another kind).
    static bool Start(const std::string& name, std::function<void()> body);
    // Takes a procedure object whose thread may still run and deletes it once that thread ended.
    // After Join the object is stopped and waited for here, and the result is false ("failure").
    static bool Keep(std::unique_ptr<CustomThreadBase> worker);
    // Waits for every worker to end (kept procedures are asked to stop first); Start and Keep refuse
    // from then on.
    static void Join();
    // Workers not yet ended (ended ones are joined here).
    static int Running();

    // Tests of one process that join more than once: Start and Keep accepted again.
    static void Join_Test_Reset();
};
