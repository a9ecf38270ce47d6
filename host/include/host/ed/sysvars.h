#pragma once
// System variables: typed values read and set with result buffers.
#include <map>
#include <string>

#include "host/db/resbuf.h"

namespace host::ed {

class SystemVariables {
 public:
  SystemVariables();
  // RTNORM and a copy of the value (strings allocated for the caller), or RTERROR.
  int get(const char* name, resbuf* result) const;
  // RTNORM, or RTERROR for an unknown name, a read-only variable, a value of the wrong
  // type or out of the variable's range.
  int set(const char* name, const resbuf* value);
  // Host side, without the checks.
  void setShort(const char* name, short v);
  void setReal(const char* name, double v);
  void setString(const char* name, const std::string& v);
  short getShort(const char* name) const;
  double getReal(const char* name) const;
  std::string getString(const char* name) const;

 private:
  struct Var {
    short type = RTSHORT;  // RTSHORT, RTREAL or RTSTR
    short shortValue = 0;
    double realValue = 0.0;
    std::string stringValue;
    short minShort = -32768, maxShort = 32767;
    bool readOnly = false;
  };
  const Var* find(const char* name) const;
  Var* find(const char* name);
  std::map<std::string, Var> m_vars;  // upper-case names
};

}  // namespace host::ed

int acedGetVar(const char* sym, resbuf* result);
int acedSetVar(const char* sym, const resbuf* val);
