#include "host/ed/acedcommand.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "host/base/transcript.h"
#include "host/ed/editor.h"

namespace {

std::string realText(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

host::ed::InputItem answerOf(const resbuf& rb) {
  host::ed::InputItem item;
  item.single = true;
  item.fromCall = true;
  switch (rb.restype) {
    case RTSTR:
      item.text = rb.resval.rstring ? rb.resval.rstring : "";
      if (item.text.empty()) item.kind = host::ed::InputItem::Kind::kEnter;
      break;
    case RTREAL: case RTANG: item.text = realText(rb.resval.rreal); break;
    case RTSHORT: item.text = std::to_string(rb.resval.rint); break;
    case RTLONG: item.text = std::to_string(rb.resval.rlong); break;
    case RTPOINT:
      item.text = realText(rb.resval.rpoint[0]) + "," + realText(rb.resval.rpoint[1]);
      break;
    case RT3DPOINT:
      item.text = realText(rb.resval.rpoint[0]) + "," + realText(rb.resval.rpoint[1]) + "," +
                  realText(rb.resval.rpoint[2]);
      break;
    case RTENAME:
      // An entity given by name: the host's own answer form, understood by selections.
      item.text = "#ename:" + std::to_string(rb.resval.rlname[0]);
      break;
    default: item.kind = host::ed::InputItem::Kind::kEnter; break;
  }
  return item;
}

int runCall(const std::vector<host::ed::InputItem>& items) {
  if (items.empty() || items[0].kind != host::ed::InputItem::Kind::kText) return RTERROR;
  auto& ed = host::ed::editor();
  std::vector<host::ed::InputItem> answers(items.begin() + 1, items.end());
  ed.input.pushFront(answers);
  bool ran = host::ed::runCommand(items[0].text);
  size_t left = ed.input.dropCallItems();
  if (left)
    host::transcript().note(std::to_string(left) + " answer(s) given to " + items[0].text +
                            " were not asked for");
  return ran ? RTNORM : RTERROR;
}

}  // namespace

int acedCommand(int rtype, ...) {
  va_list ap;
  va_start(ap, rtype);
  std::vector<host::ed::InputItem> items;
  for (int t = rtype; t != 0 && t != RTNONE; t = va_arg(ap, int)) {
    resbuf rb{};
    rb.restype = static_cast<short>(t);
    switch (t) {
      case RTSTR: rb.resval.rstring = const_cast<char*>(va_arg(ap, const char*)); break;
      case RTREAL: case RTANG: rb.resval.rreal = va_arg(ap, double); break;
      case RTSHORT: rb.resval.rint = static_cast<short>(va_arg(ap, int)); break;
      case RTLONG: rb.resval.rlong = va_arg(ap, Adesk::Int32); break;
      case RTPOINT: case RT3DPOINT: {
        const double* p = va_arg(ap, const double*);
        for (int i = 0; i < 3; ++i) rb.resval.rpoint[i] = p ? p[i] : 0.0;
        break;
      }
      case RTENAME: {
        const Adesk::IntPtr* n = va_arg(ap, const Adesk::IntPtr*);
        rb.resval.rlname[0] = n ? n[0] : 0;
        rb.resval.rlname[1] = n ? n[1] : 0;
        break;
      }
      default:
        va_end(ap);
        host::transcript().note("acedCommand: value type " + std::to_string(t) + " not understood");
        return RTERROR;
    }
    items.push_back(answerOf(rb));
  }
  va_end(ap);
  return runCall(items);
}

int acedCmd(const resbuf* rbp) {
  std::vector<host::ed::InputItem> items;
  for (; rbp; rbp = rbp->rbnext) items.push_back(answerOf(*rbp));
  return runCall(items);
}
