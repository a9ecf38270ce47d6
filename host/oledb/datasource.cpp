#include "host/oledb/datasource.h"

#include <string>

#include "host/oledb/initstring.h"
#include "host/win/gbkchars.h"
#include "host/win/pathmap.h"

HRESULT CDataSource::OpenFromInitializationString(LPCOLESTR initString, bool) {
  Close();
  if (!initString) return E_INVALIDARG;
  int room = WideCharToMultiByte(CP_ACP, 0, initString, -1, nullptr, 0, nullptr, nullptr);
  if (room <= 0) return E_FAIL;
  std::string text(static_cast<size_t>(room), '\0');
  WideCharToMultiByte(CP_ACP, 0, initString, -1, text.data(), room, nullptr, nullptr);
  text.resize(static_cast<size_t>(room - 1));
  auto props = host::oledb::parseInitString(text);
  if (!props) return E_FAIL;
  auto provider = host::oledb::initValue(*props, "Provider");
  if (!provider || !host::gbkEqualNoCase(*provider, "SQLite")) return REGDB_E_CLASSNOTREG;
  auto file = host::oledb::initValue(*props, "Data Source");
  if (!file || file->empty()) return E_FAIL;
  // Mode=Read opens for reading only; any other mode (or none) for reading and writing.
  auto mode = host::oledb::initValue(*props, "Mode");
  bool readOnly = mode && host::gbkEqualNoCase(*mode, "Read");
  return host::oledb::Connection::open(host::nativePath(*file), readOnly, m_conn);
}

HRESULT CSession::Open(const CDataSource& source) {
  Close();
  if (!source.isOpen()) return E_FAIL;
  m_conn = source.connection();
  return S_OK;
}
