#pragma once
// The user input functions of the platform. Each prints its prompt on the command line, takes
// its answer from the session's input queue and echoes it after the prompt. Results: RTNORM
// (a value), RTNONE (Enter alone), RTCAN (Esc, or no answer left), RTKWORD (a keyword of
// the pending acedInitGet list, or any text under RSG_OTHER: acedGetInput returns it),
// RTERROR (a missing result pointer or base point). An answer of the wrong kind prints the
// platform's message and the prompt again, and the next answer is taken.
//
// Points are in the current coordinate system (the world system until one is set): "x,y",
// "x,y,z", "@dx,dy[,dz]" from the last point, "d<a" and "@d<a" polar with degrees. Every
// point given becomes the last point.
#include "host/db/resbuf.h"

// Control bits of acedInitGet; they and the keywords apply to the next input call only.
constexpr int RSG_NONULL = 1;   // Enter alone is refused
constexpr int RSG_NOZERO = 2;   // zero is refused
constexpr int RSG_NONEG = 4;    // negative values are refused
constexpr int RSG_NOLIM = 8;    // points outside the limits are allowed (always, here)
constexpr int RSG_GETZ = 16;    // a Z coordinate is asked too (points always carry one here)
constexpr int RSG_DASH = 32;    // rubber band drawn dashed (no display here)
constexpr int RSG_2D = 64;      // acedGetDist ignores Z
constexpr int RSG_OTHER = 128;  // any text is taken and returned as a keyword

// Keywords are separated by blanks; the capital letters of a keyword are its abbreviation
// ("Arc Line": "a", "A", "ar" and "arc" select "Arc"), or a comma gives it ("LTYPE,LT").
int acedInitGet(int val, const char* kwl);

int acedGetPoint(const ads_point base, const char* prompt, ads_point result);  // base may be null
int acedGetCorner(const ads_point base, const char* prompt, ads_point result);  // base required
int acedGetReal(const char* prompt, ads_real* result);
int acedGetInt(const char* prompt, int* result);  // -32768..32767
// A typed distance, or a point: the distance from base to it (base null: a second point is
// asked and the distance between the two is taken).
int acedGetDist(const ads_point base, const char* prompt, ads_real* result);
// Degrees typed, or the direction from base to a point (base null: two points); the result
// in radians, 0 up to 2 pi.
int acedGetAngle(const ads_point base, const char* prompt, ads_real* result);
// A string: cronly zero takes one word (a blank ends it), non-zero the whole line with its
// blanks. result must hold 133 bytes; a longer answer is cut to 132 bytes (never inside a
// double-byte character) and the call still answers RTNORM. Enter alone gives RTNORM and an
// empty string, as the platform documents; acedInitGet does not apply.
int acedGetString(int cronly, const char* prompt, char* result);
// A keyword of the pending list, returned in full in result (133 bytes). Enter alone: RTNONE
// and an empty string. Other text is refused and asked again (under RSG_OTHER: RTKWORD).
int acedGetKword(const char* prompt, char* result);
// The keyword (or other text) of the input call that just answered RTKWORD, at most 132
// bytes into str (133 bytes); RTERROR when that call did not answer RTKWORD.
int acedGetInput(char* str);

namespace host::ed {
// The last point given, in the current coordinate system.
void lastPoint(ads_point out);
void setLastPoint(const ads_point p);
}  // namespace host::ed
