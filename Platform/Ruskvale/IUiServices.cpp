#include "IUiServices.h"

#include <atomic>

namespace
{
std::atomic<IUiServices*> g_ruskvaleUiServices{nullptr};
} // namespace

void IUiServices::Install(IUiServices* services)
{
    g_ruskvaleUiServices.store(services);
}

IUiServices* IUiServices::Installed()
{
    return g_ruskvaleUiServices.load();
}
