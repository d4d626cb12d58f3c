#pragma once
// What the RIP service client keeps running beyond a call, and its end with the process: procedures
// started in the background (a job monitor or an automatic RIP run with detach) are held here until
// they have ended, and at the end of the process the holder of the automatic RIP is released and the
// procedures still running are stopped and joined.
#include <memory>

class CustomThreadBase;

namespace stelvar_lifetime
{
// Makes the objects of other libraries that the end-of-process work uses (the message bus, the
// settings read), then registers that work, once: it runs before those objects end.
void ExitWork_Ensure();
// Keeps the started procedure until it has ended; procedures that have ended are let go (joined) at
// the next call.
void Background_Hold(const std::shared_ptr<CustomThreadBase>& procedure);
} // namespace stelvar_lifetime
