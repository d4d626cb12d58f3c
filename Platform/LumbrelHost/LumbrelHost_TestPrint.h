#pragma once
// Test-only (LUMBREL_HOST_TEST_PRINT names a folder): a desktop test prints the start folder's sample
// job through the window's tool bar on a real X server.
class MainWnd_Base;

void LumbrelHost_TestPrint_Start(MainWnd_Base* window);
