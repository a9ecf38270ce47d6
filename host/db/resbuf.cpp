/*
 * Builds and frees chains of typed result buffers. resbufKind turns a type or group code into the
 * kind of value a node holds, and both sides depend on it: acutBuildList uses it to choose the
 * argument to read, acutRelRb and releaseValue to choose what to free. Changing a code's kind
 * there therefore changes reading and freeing together. Nodes and string copies come from the C
 * allocator and must go back through free.
 */
#include "host/db/resbuf.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>

// Named codes are matched before the numeric ranges. A code that falls in a gap, such as 85, ends
// as None and carries no value.
ResbufKind resbufKind(int t) {
  switch (t) {
    case RTREAL: case RTANG: return ResbufKind::Real;
    case RTPOINT: case RT3DPOINT: return ResbufKind::Point;
    case RTSHORT: return ResbufKind::Short;
    case RTLONG: return ResbufKind::Long;
    case RTSTR: return ResbufKind::String;
    case RTENAME: case RTPICKS: return ResbufKind::Name;
    case RTDXF0: return ResbufKind::String;  // the entity-type group of a filter
    case RTNONE: case RTVOID: case RTLB: case RTLE: case RTDOTE: case RTNIL: case RTT:
      return ResbufKind::None;
    default: break;
  }
  // Group codes, by the ranges of the drawing exchange format.
  if (t < 0) return ResbufKind::Name;  // -1 entity name, -2 ...
  if (t <= 9) return ResbufKind::String;
  if (t >= 10 && t <= 17) return ResbufKind::Point;
  if (t >= 18 && t <= 59) return ResbufKind::Real;
  if (t >= 60 && t <= 79) return ResbufKind::Short;
  if (t >= 90 && t <= 99) return ResbufKind::Long;
  if (t == 100 || t == 101 || t == 102) return ResbufKind::String;
  if (t == 105) return ResbufKind::String;
  if (t >= 110 && t <= 112) return ResbufKind::Point;
  if (t >= 113 && t <= 149) return ResbufKind::Real;
  if (t >= 160 && t <= 169) return ResbufKind::Int64;
  if (t >= 170 && t <= 179) return ResbufKind::Short;
  if (t >= 210 && t <= 219) return ResbufKind::Point;
  if (t >= 220 && t <= 239) return ResbufKind::Real;
  if (t >= 270 && t <= 289) return ResbufKind::Short;
  if (t >= 290 && t <= 299) return ResbufKind::Short;
  if (t >= 300 && t <= 309) return ResbufKind::String;
  if (t >= 310 && t <= 319) return ResbufKind::Binary;
  if (t >= 320 && t <= 329) return ResbufKind::String;
  if (t >= 330 && t <= 369) return ResbufKind::Name;
  if (t >= 370 && t <= 389) return ResbufKind::Short;
  if (t >= 390 && t <= 399) return ResbufKind::Name;
  if (t >= 400 && t <= 409) return ResbufKind::Short;
  if (t >= 410 && t <= 419) return ResbufKind::String;
  if (t >= 420 && t <= 429) return ResbufKind::Long;
  if (t >= 430 && t <= 439) return ResbufKind::String;
  if (t >= 440 && t <= 459) return ResbufKind::Long;
  if (t >= 460 && t <= 469) return ResbufKind::Real;
  if (t >= 470 && t <= 479) return ResbufKind::String;
  if (t >= 480 && t <= 481) return ResbufKind::Name;
  if (t == 999) return ResbufKind::String;
  if (t >= 1000 && t <= 1009) return ResbufKind::String;
  if (t >= 1010 && t <= 1013) return ResbufKind::Point;
  if (t >= 1014 && t <= 1059) return ResbufKind::Real;
  if (t >= 1060 && t <= 1070) return ResbufKind::Short;
  if (t == 1071) return ResbufKind::Long;
  return ResbufKind::None;
}

// calloc leaves the link and any pointer in the value null, so a node can be released before its
// value is filled in. Returns null when memory runs out.
resbuf* acutNewRb(int restype) {
  auto* rb = static_cast<resbuf*>(std::calloc(1, sizeof(resbuf)));
  if (rb) rb->restype = static_cast<short>(restype);
  return rb;
}

int acutRelRb(resbuf* rb) {
  while (rb) {
    // The link has to be read before the node holding it is freed.
    resbuf* next = rb->rbnext;
    switch (resbufKind(rb->restype)) {
      case ResbufKind::String: std::free(rb->resval.rstring); break;
      case ResbufKind::Binary: std::free(rb->resval.rbinary.buf); break;
      default: break;
    }
    std::free(rb);
    rb = next;
  }
  return RTNORM;
}

// Frees what the value owns but keeps the node and its link, which suits a node on the stack that
// is filled again and again.
void host::db::releaseValue(resbuf& rb) {
  switch (resbufKind(rb.restype)) {
    case ResbufKind::String: std::free(rb.resval.rstring); break;
    case ResbufKind::Binary: std::free(rb.resval.rbinary.buf); break;
    default: return;
  }
  // Clearing the union drops the freed pointer, so a second call frees null, which does nothing.
  rb.resval = ads_u_val{};
}

char* acutNewString(const char* text) {
  if (!text) return nullptr;
  size_t n = std::strlen(text) + 1;
  char* s = static_cast<char*>(std::malloc(n));
  if (s) std::memcpy(s, text, n);
  return s;
}

void acutDelString(char*& text) {
  std::free(text);
  text = nullptr;
}

// Takes type codes, each followed by its value, up to a 0 or RTNONE. For example (RTDXF0, "LINE",
// 62, 1, 0) gives a String node and a Short node. Since 0 ends the list, an entity type has to be
// passed as RTDXF0.
resbuf* acutBuildList(int restype, ...) {
  va_list ap;
  va_start(ap, restype);
  resbuf* head = nullptr;
  // Points at the link to fill next, at first the head itself, so the first node needs no special
  // case.
  resbuf** tail = &head;
  for (int t = restype; t != 0 && t != RTNONE; t = va_arg(ap, int)) {
    resbuf* rb = acutNewRb(t);
    switch (resbufKind(t)) {
      case ResbufKind::Real: rb->resval.rreal = va_arg(ap, double); break;
      case ResbufKind::Point: {
        const double* p = va_arg(ap, const double*);
        for (int i = 0; i < 3; ++i) rb->resval.rpoint[i] = p ? p[i] : 0.0;
        break;
      }
      // A short is promoted to int when passed through the ellipsis, so it must be fetched as int.
      case ResbufKind::Short: rb->resval.rint = static_cast<short>(va_arg(ap, int)); break;
      case ResbufKind::Long: rb->resval.rlong = va_arg(ap, Adesk::Int32); break;
      case ResbufKind::Int64: rb->resval.mnInt64 = va_arg(ap, Adesk::Int64); break;
      // The list owns a copy, and the caller's text may go away afterwards.
      case ResbufKind::String: rb->resval.rstring = acutNewString(va_arg(ap, const char*)); break;
      case ResbufKind::Name: {
        const Adesk::IntPtr* n = va_arg(ap, const Adesk::IntPtr*);
        rb->resval.rlname[0] = n ? n[0] : 0;
        rb->resval.rlname[1] = n ? n[1] : 0;
        break;
      }
      // These kinds take no argument: the next type code follows at once.
      case ResbufKind::Binary: case ResbufKind::Handle: case ResbufKind::None: break;
    }
    *tail = rb;
    tail = &rb->rbnext;
  }
  va_end(ap);
  return head;
}
