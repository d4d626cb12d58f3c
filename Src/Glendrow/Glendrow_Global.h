#pragma once
// The process-wide state of the RIP library wrapper: the holder with its loader, and the asynchronous
// jobs. The holder is made by Glendrow::Initialize or at the first use that needs the loader, and
// destroyed by Glendrow::UnInitialize; the holder and the loader are created under one mutex.
//
// Asynchronous jobs run on threads the library holds (no detached thread): Jobs_Join, called by
// UnInitialize before the loader goes and when the library is unloaded, returns once every held
// job has ended.
#include <memory>

class CustomThreadBase;
class DLL_STVRip;

class Glendrow_Global
{
public:
    // Creates the holder when there is none.
    static void Create();
    // Destroys the holder, and with it the loader (a use in progress keeps its loader until it ends).
    static void Destroy();
    // The holder's loader; the first call makes it and runs its one load attempt ("failure" logged
    // when that fails). Later calls give the same loader, usable or not.
    static std::shared_ptr<::DLL_STVRip> DLL_STVRip();

    // Runs the started job's CustomThreadBaseHelper::ThreadProc on a thread the library holds. A
    // thread that cannot be created raises std::system_error.
    static void Job_Hold(const std::shared_ptr<CustomThreadBase>& job);
    static void Jobs_Join();

private:
    std::shared_ptr<::DLL_STVRip> m_dllStvRip;
};
