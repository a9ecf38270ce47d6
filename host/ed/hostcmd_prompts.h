#pragma once
// What the host's own commands share: their options, taken also in the global form that
// scripts use ("_" before the keyword: "_frame", "_yes"), the selection prompt of the editing
// commands, and adding what they make to the drawing.
#include <functional>
#include <string>
#include <vector>

#include "host/db/resbuf.h"
#include "host/ge/matrix3d.h"
#include "host/objectid.h"

class AcDbEntity;

namespace host::ed {

// A point or one of the blank-separated keywords (see acedInitGet): RTNORM with the point,
// RTKWORD with the keyword as listed in option, RTNONE for Enter, RTCAN for Esc. Other text
// is refused and asked again. base, when given, is where the rubber band starts.
int getPointOrOption(const ads_point base, const char* prompt, const char* keywords,
                     ads_point point, std::string& option);
// One of the keywords: RTNORM with it in option, RTNONE for Enter, RTCAN for Esc; other text
// is refused and asked again.
int getOption(const char* prompt, const char* keywords, std::string& option);
// A real, or a keyword: as getPointOrOption, RTNORM with the value.
int getRealOrOption(const char* prompt, const char* keywords, double& value, std::string& option);
// Any input call under acedInitGet(bits | RSG_OTHER, keywords): ask makes the call; an answer
// of RTKWORD that is no keyword is refused with the message and asked again.
int askWithOptions(int bits, const char* keywords, const char* refusal, std::string& option,
                   const std::function<int()>& ask);

// Prints the message for an answer the command cannot use (a name it does not find, a value
// it cannot take) and keeps it as the input's refusal, so a script that meets one fails;
// unless another command runs this one: that caller deals with the refusal.
void refuseAnswer(const std::string& message);

// The selection prompt of the editing commands ("Select objects:" with picks, windows, Last,
// Previous, ALL and Remove): false when nothing was selected or the user cancelled (then
// cancelled is set).
bool selectObjects(std::vector<AcDbObjectId>& ids, bool* cancelled = nullptr);
// True when the entity is on a locked layer (which keeps it from being changed).
bool onLockedLayer(AcDbObjectId id);
// The same as selectObjects for commands that change what they select: entities on locked layers are taken
// out, and "1 was on a locked layer." (or "N were ...") says how many.
bool selectObjectsToChange(std::vector<AcDbObjectId>& ids, bool* cancelled = nullptr);

// Appends the entity to the block and closes it; the new id, or null when the block refused
// (the entity is then deleted).
AcDbObjectId appendEntity(AcDbObjectId blockId, AcDbEntity* entity);
// Gives the block reference `to` (in a drawing) copies of the attributes of `from` under the
// matrix: a copy of a reference carries none of its own, but the user's copy (COPY, MIRROR,
// a reference exploded out of another) keeps its texts.
void copyAttributes(AcDbObjectId from, AcDbObjectId to, const AcGeMatrix3d& m);
// Model space of the working drawing (the space commands draw in).
AcDbObjectId currentSpaceId();

// A number as the command line shows it ("12.5", "0", "1.0e+20").
std::string numberText(double v);
// "x,y" (and ",z" when z is not 0) in the style of numberText.
std::string pointText(const double p[3]);

}  // namespace host::ed
