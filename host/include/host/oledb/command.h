#pragma once
// A command with its accessor and rowset: the record class T declares its members and its
// column map; CCommand<CAccessor<T>> opens an SQL text on a session, binds T's columns and
// moves through the rows. Destroying the command closes it.
#include <string_view>

#include "host/oledb/bindings.h"
#include "host/oledb/datasource.h"
#include "host/oledb/propset.h"
#include "host/oledb/rowset.h"

template <class T>
class CAccessor : public T {
 public:
  // One column map makes one accessor.
  ULONG GetNumAccessors() const { return 1; }

 protected:
  void collectBindings(host::oledb::Bindings& bindings) { T::_BindColumns(bindings); }
};

template <class TAccessor>
class CCommand : public TAccessor {
 public:
  CCommand() = default;
  ~CCommand() { Close(); }
  CCommand(const CCommand&) = delete;
  CCommand& operator=(const CCommand&) = delete;

  // The property sets given are propSets of them (one when 0 and a set is given).
  HRESULT Open(const CSession& session, LPCTSTR command, CDBPropSet* propSet = nullptr,
               DBROWCOUNT* rowsAffected = nullptr, REFGUID guidCommand = DBGUID_DEFAULT,
               bool bind = true, ULONG propSets = 0) {
    Close();
    if (!command) return E_INVALIDARG;
    if (!(guidCommand == DBGUID_DEFAULT) && !(guidCommand == DBGUID_SQL)) return DB_E_NOTSUPPORTED;
    host::oledb::Bindings bindings;
    if (bind) this->collectBindings(bindings);
    if (propSet && propSets == 0) propSets = 1;
    return m_rowset.open(session.connection(), std::string_view(command), propSet, propSets,
                         rowsAffected, bind ? &bindings : nullptr);
  }
  void Close() { m_rowset.close(); }
  void ReleaseCommand() {}

  HRESULT MoveFirst() { return m_rowset.moveFirst(); }
  HRESULT MoveNext() { return m_rowset.moveNext(); }
  HRESULT MovePrev() { return m_rowset.movePrev(); }
  HRESULT MoveLast() { return m_rowset.moveLast(); }
  // Writes the current row's changed columns (the open transaction holds them).
  HRESULT SetData() { return m_rowset.setData(); }
  HRESULT SetData(int accessor) {
    return accessor == 0 ? m_rowset.setData() : DB_E_BADACCESSORHANDLE;
  }
  // Commits what SetData wrote.
  HRESULT Update() { return m_rowset.update(); }

  bool isOpen() const { return m_rowset.isOpen(); }
  const host::oledb::Rowset& rowset() const { return m_rowset; }

 private:
  host::oledb::Rowset m_rowset;
};
