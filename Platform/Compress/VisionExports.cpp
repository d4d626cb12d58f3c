// The module's C exports: the one server object it hands out, and the test export of its port.
#include <mutex>
#include <new>
#include <type_traits>

#include "CVisionServer.h"

namespace
{
std::mutex g_mutex;
CVisionServer* g_vision = nullptr;
} // namespace

extern "C" VisionInterface* CreateVision()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_vision)
        g_vision = new (std::nothrow) CVisionServer();
    return g_vision;
}

extern "C" void ReleaseVision()
{
    CVisionServer* vision = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        vision = g_vision;
        g_vision = nullptr;
    }
    delete vision;
}

extern "C" int VisionTest_BoundPort()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_vision ? g_vision->BoundPort_Get() : 0;
}

static_assert(std::is_same_v<decltype(CreateVision), VisionCreate_Function>);
static_assert(std::is_same_v<decltype(ReleaseVision), VisionRelease_Function>);
static_assert(std::is_same_v<decltype(VisionTest_BoundPort), VisionTestBoundPort_Function>);
