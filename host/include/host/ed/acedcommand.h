#pragma once
// Running commands from code: host commands and registered module commands, with their
// answers given as (type, value) pairs.
#include "host/db/resbuf.h"

// Pairs end with 0 or RTNONE. The first value is the command name; an empty string answers
// Enter. RTNORM when the command was found and run, RTERROR otherwise.
int acedCommand(int rtype, ...);
int acedCmd(const resbuf* rbp);
