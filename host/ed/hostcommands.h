#pragma once
// The host's own commands: ZOOM and REGEN (the view requests are kept per document, so what
// was zoomed can be checked).
namespace host::ed {
void registerStandardCommands();
}
