#include "host/ed/sysvars.h"

#include <cctype>

#include "host/ed/editor.h"

namespace host::ed {
namespace {
std::string upper(const char* s) {
  std::string out;
  for (; s && *s; ++s) out += static_cast<char>(std::toupper(static_cast<unsigned char>(*s)));
  return out;
}
}  // namespace

SystemVariables::SystemVariables() {
  auto sh = [&](const char* n, short v, short lo, short hi) {
    Var var;
    var.type = RTSHORT;
    var.shortValue = v;
    var.minShort = lo;
    var.maxShort = hi;
    m_vars[n] = var;
  };
  auto re = [&](const char* n, double v) {
    Var var;
    var.type = RTREAL;
    var.realValue = v;
    m_vars[n] = var;
  };
  auto st = [&](const char* n, const char* v) {
    Var var;
    var.type = RTSTR;
    var.stringValue = v;
    m_vars[n] = var;
  };
  sh("OSMODE", 4133, 0, 16383);
  sh("SDI", 0, 0, 3);
  sh("OSNAPCOORD", 1, 0, 2);
  sh("ORTHOMODE", 0, 0, 1);
  sh("CMDECHO", 1, 0, 1);
  sh("FILEDIA", 1, 0, 1);
  sh("ERRNO", 0, 0, 32767);
  sh("CMDACTIVE", 0, 0, 255);
  sh("MEASUREMENT", 1, 0, 1);  // metric, as the drawings the host writes say
  sh("MIRRTEXT", 0, 0, 1);     // 0: MIRROR keeps texts readable
  m_vars["CMDACTIVE"].readOnly = true;
  re("PLINEWID", 0.0);
  re("TEXTSIZE", 2.5);
  re("CIRCLERAD", 0.0);
  re("HPSCALE", 1.0);
  re("HPANG", 0.0);
  st("CECOLOR", "BYLAYER");
  st("HPNAME", "ANSI31");
  st("DWGNAME", "Drawing1.dwg");
  st("DWGPREFIX", "");
}

const SystemVariables::Var* SystemVariables::find(const char* name) const {
  auto it = m_vars.find(upper(name));
  return it == m_vars.end() ? nullptr : &it->second;
}

SystemVariables::Var* SystemVariables::find(const char* name) {
  auto it = m_vars.find(upper(name));
  return it == m_vars.end() ? nullptr : &it->second;
}

int SystemVariables::get(const char* name, resbuf* result) const {
  const Var* v = find(name);
  if (!v || !result) return RTERROR;
  result->restype = v->type;
  switch (v->type) {
    case RTSHORT: result->resval.rint = v->shortValue; break;
    case RTREAL: result->resval.rreal = v->realValue; break;
    default: result->resval.rstring = acutNewString(v->stringValue.c_str()); break;
  }
  return RTNORM;
}

int SystemVariables::set(const char* name, const resbuf* value) {
  Var* v = find(name);
  if (!v || !value || v->readOnly) return RTERROR;
  switch (v->type) {
    case RTSHORT: {
      long n;
      if (value->restype == RTSHORT) n = value->resval.rint;
      else if (value->restype == RTLONG) n = value->resval.rlong;
      else return RTERROR;
      if (n < v->minShort || n > v->maxShort) return RTERROR;
      v->shortValue = static_cast<short>(n);
      return RTNORM;
    }
    case RTREAL:
      if (value->restype == RTREAL || value->restype == RTANG) v->realValue = value->resval.rreal;
      else if (value->restype == RTSHORT) v->realValue = value->resval.rint;
      else return RTERROR;
      return RTNORM;
    default:
      if (value->restype != RTSTR || !value->resval.rstring) return RTERROR;
      v->stringValue = value->resval.rstring;
      return RTNORM;
  }
}

void SystemVariables::setShort(const char* name, short v) {
  if (Var* var = find(name)) var->shortValue = v;
}
void SystemVariables::setReal(const char* name, double v) {
  if (Var* var = find(name)) var->realValue = v;
}
void SystemVariables::setString(const char* name, const std::string& v) {
  if (Var* var = find(name)) var->stringValue = v;
}
short SystemVariables::getShort(const char* name) const {
  const Var* v = find(name);
  return v ? v->shortValue : 0;
}
double SystemVariables::getReal(const char* name) const {
  const Var* v = find(name);
  return v ? v->realValue : 0.0;
}
std::string SystemVariables::getString(const char* name) const {
  const Var* v = find(name);
  return v ? v->stringValue : std::string();
}

}  // namespace host::ed

int acedGetVar(const char* sym, resbuf* result) { return host::ed::editor().sysvars.get(sym, result); }
int acedSetVar(const char* sym, const resbuf* val) { return host::ed::editor().sysvars.set(sym, val); }
