#pragma once
// System variables from the command line:
//   LTSCALE    "Enter new linetype scale factor <current>:" (the drawing's LTSCALE);
//   CELTSCALE  "Enter new value for CELTSCALE <current>:" (the scale new entities get);
//   SETVAR     "Enter variable name or [?]:", then "Enter new value for NAME <current>:".
// SETVAR reaches the editor's variables (OSMODE, PLINEWID, TEXTSIZE, ...) and those kept
// by the drawing (LTSCALE, CELTSCALE, CLAYER, CELTYPE, ORTHOMODE).
namespace host::ed {
void registerSetvarCommands();
}
