#pragma once
// A control of a dialog template, as the templates of the module list them.
#include "host/mfc/resources.h"

inline ControlTemplate templateControl(UINT id, ControlKind kind, const char* caption,
                                       bool groupStart = false) {
  ControlTemplate c;
  c.id = id;
  c.kind = kind;
  c.caption = caption;
  c.groupStart = groupStart;
  return c;
}
