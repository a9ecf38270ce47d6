#pragma once
// The database consumer classes in one include: data source, session, property sets,
// column maps, accessor and command with its rowset, and their results and status words.
#include "host/oledb/bindings.h"
#include "host/oledb/command.h"
#include "host/oledb/datasource.h"
#include "host/oledb/dbtypes.h"
#include "host/oledb/propset.h"
