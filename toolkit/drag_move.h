#pragma once
// Dragging finished symbols into place, the object-snap switch used around it, and the
// drag-lock state through which a symbol command keeps its symbol at a fixed height.
#include "host/db/entity.h"
#include "host/db/resbuf.h"

extern int g_DragKind;      // 0 cavern symbol, 1 elevation symbol
extern int g_FkdFixY;       // the cavern symbol moves horizontally only
extern double g_FkdFixedY;  // its vertical translation then
extern int g_GcFixY;        // the elevation symbol moves horizontally only
extern double g_GcFixedY;   // its vertical translation then

int setOsmode(short mode);
void setIdentityMatrix(ads_matrix m);
int dragMoveSampler(ads_point cursor, ads_matrix m);
void dragMoveEntities(const AcDbObjectIdArray& ids, double point[2]);
void eraseEntitiesOnLayer(const char* layer);
