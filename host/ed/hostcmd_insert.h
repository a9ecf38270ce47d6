#pragma once
// -INSERT: a block reference of a block of the drawing or of a drawing file.
//   Enter block name or [?]:  a block of the drawing; else a drawing file (NAME, NAME.dwg or
//                             a path, found on the support path) inserted as block NAME;
//                             "NAME=FILE" takes the file under that block name.
//   Specify insertion point or [Basepoint/Scale/X/Y/Z/Rotate]:
//   Enter X scale factor, specify opposite corner, or [Corner/XYZ] <1>:
//   Enter Y scale factor <use X scale factor>:
//   Specify rotation angle <0>:
// The reference goes on the current layer of the current space.
namespace host::ed {
void registerInsertCommand();
}
