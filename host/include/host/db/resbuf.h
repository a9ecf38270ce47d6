#pragma once
// Result buffers: the typed value chains of user input, system variables and xrecords.
#include "host/adesk.h"

using ads_real = double;
using ads_point = ads_real[3];
using ads_name = Adesk::IntPtr[2];
using ads_matrix = ads_real[4][4];
using ads_pointp = ads_real*;
using ads_namep = Adesk::IntPtr*;

struct ads_binary {
  short clen;
  char* buf;
};

union ads_u_val {
  ads_real rreal;
  ads_real rpoint[3];
  short rint;
  char* rstring;
  Adesk::IntPtr rlname[2];
  Adesk::Int32 rlong;
  Adesk::Int64 mnInt64;
  ads_binary rbinary;
};

struct resbuf {
  resbuf* rbnext;
  short restype;
  ads_u_val resval;
};

// Value types of a result buffer (restype) and the results of the input functions.
constexpr short RTNONE = 5000;
constexpr short RTREAL = 5001;
constexpr short RTPOINT = 5002;
constexpr short RTSHORT = 5003;
constexpr short RTANG = 5004;
constexpr short RTSTR = 5005;
constexpr short RTENAME = 5006;
constexpr short RTPICKS = 5007;
constexpr short RTORINT = 5008;
constexpr short RT3DPOINT = 5009;
constexpr short RTLONG = 5010;
constexpr short RTVOID = 5014;
constexpr short RTLB = 5016;
constexpr short RTLE = 5017;
constexpr short RTDOTE = 5018;
constexpr short RTNIL = 5019;
constexpr short RTDXF0 = 5020;
constexpr short RTT = 5021;
constexpr short RTRESBUF = 5023;

constexpr int RTNORM = 5100;
constexpr int RTERROR = -5001;
constexpr int RTCAN = -5002;
constexpr int RTREJ = -5003;
constexpr int RTFAIL = -5004;
constexpr int RTKWORD = -5005;
constexpr int RTINPUTTRUNCATED = -5008;

// Storage kind of a restype: a result type (RT...) or a group code.
enum class ResbufKind { None, Real, Point, Short, Long, Int64, String, Name, Binary, Handle };
ResbufKind resbufKind(int restype);

// A new buffer of that type with a zeroed value; strings start null.
resbuf* acutNewRb(int restype);
// Frees a whole chain, strings and binary chunks included.
int acutRelRb(resbuf* rb);
// Builds a chain from (type, value) pairs ending with 0 or RTNONE.
resbuf* acutBuildList(int restype, ...);
// Frees what one buffer's value owns (a text or a binary chunk) and clears it; the buffer
// itself stays (filers fill buffers on the stack).
namespace host::db {
void releaseValue(resbuf& rb);
}
// Copies of texts owned by result buffers (released with acutDelString).
char* acutNewString(const char* text);
void acutDelString(char*& text);
