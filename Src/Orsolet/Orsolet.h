#pragma once

// Entry points a host calls when it loads and unloads the library; nothing needs setting up.
bool Orsolet_Initialize();
bool Orsolet_UnInitialize();
