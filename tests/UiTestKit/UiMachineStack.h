#pragma once
// The stack tier of UiMachine: call UiMachineStack_Install() once (a test's SetUp) in binaries that
// link UiMachineStack. The stack's print-data server listens on a port the system gives.
namespace UiTestKit
{
void UiMachineStack_Install();

// The port the stack's print-data server listens on, once it does; 0, a test failure, when it ended
// without listening.
int printDataServer_listening();
} // namespace UiTestKit
