#pragma once
// Start-up and unload of the module.
void InitApplication();
void UnloadApplication();
