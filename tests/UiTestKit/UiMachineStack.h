#pragma once
// The stack tier of UiMachine: call UiMachineStack_Install() once (a test's SetUp) in binaries that
// link UiMachineStack.
namespace UiTestKit
{
void UiMachineStack_Install();
} // namespace UiTestKit
