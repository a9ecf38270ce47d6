#pragma once
// Small makers of control templates, for the dialog templates of the module.
#include "host/mfc/resources.h"

inline ControlTemplate controlTemplate(UINT id, ControlKind kind, const char* caption, DWORD style = 0,
                                       bool groupStart = false) {
  ControlTemplate c;
  c.id = id;
  c.kind = kind;
  c.caption = caption;
  c.style = style;
  c.groupStart = groupStart;
  return c;
}

// Not shown (and so not reached by the keyboard either).
inline ControlTemplate hiddenControl(ControlTemplate c) {
  c.visible = false;
  return c;
}

inline ControlTemplate disabledControl(ControlTemplate c) {
  c.enabled = false;
  return c;
}
