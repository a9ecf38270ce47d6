#pragma once
// Layers and linetypes from the command line:
//   -LAYER     "Current layer:  "NAME"", then options until Enter:
//              "[?/Make/Set/New/ON/OFF/Color/Ltype/LWeight/MATerial/Plot/Freeze/Thaw/LOck/Unlock/stAte]"
//              Make (made when missing, and current), Set, New (a name list), ON, OFF,
//              Color (a number 1-255 or a colour name), Ltype (a loaded linetype), LOck and
//              Unlock; name lists are separated by commas, "*" stands for every layer;
//   -LINETYPE  "[?/Create/Load/Set]": Load asks the names (comma list or "*") and the .lin
//              file, found on the support path; Set makes a linetype current.
namespace host::ed {
void registerLayerCommands();
}
